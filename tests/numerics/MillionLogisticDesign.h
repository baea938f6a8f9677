#pragma once
// The logistic design of a million cases on 22 terms of tests/fixtures/numerics/
// make-logistic-million.R, made from the case number i as the script makes it: the constant,
// x, t and the indicators of levels 1 to 19 of a 20-level g; the response 1 where a draw
// from i falls below a line in x, t and g. (The test against R and the benchmark against
// R's glm.fit share it.)
#include "numerics/Matrix.h"

#include <vector>

namespace MillionLogistic {

constexpr int Cases = 1000000;
constexpr int Terms = 22;

inline Matrix Design(std::vector<double>& y)
{
    Matrix design(Terms, Cases);
    y.assign(1, 0.0);
    y.reserve(Cases + 1);
    for (int i = 1; i <= Cases; ++i) {
        const long long k = i;
        const double x = static_cast<double>(k * 37 % 1000) / 100, t = static_cast<double>(k * 13 % 997) / 97;
        const int g = static_cast<int>(k * 7 % 20);
        design.Cell(1, i) = 1;
        design.Cell(2, i) = x;
        design.Cell(3, i) = t;
        for (int level = 1; level < 20; ++level) design.Cell(3 + level, i) = g == level ? 1.0 : 0.0;
        y.push_back(static_cast<double>(k * 7919 % 1009) < 300 + 40 * x - 30 * t + 10 * g ? 1.0 : 0.0);
    }
    return design;
}

} // namespace MillionLogistic
