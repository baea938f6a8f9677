#pragma once
// The frozen point sets of the least-squares demonstrations, with R's coef(lm(y ~ x)).
#include "TeachingHarness.h"

#include <string>
#include <vector>

namespace TeachingTest {

struct FrozenPoints {
    std::vector<double> X{0.0}, Y{0.0}; // used from index 1
    double Intercept = 0, Slope = 0;
};

inline FrozenPoints LeastSquaresPoints(const char* set)
{
    FrozenPoints points;
    for (const QStringList& f : FixtureRows("least-squares-points.txt")) {
        if (f[0] != QLatin1String(set)) continue;
        if (f[1] == u"coef") {
            points.Intercept = f[2].toDouble();
            points.Slope = f[3].toDouble();
            continue;
        }
        auto& target = f[1] == u"x" ? points.X : points.Y;
        for (qsizetype i = 2; i < f.size(); ++i) target.push_back(f[i].toDouble());
    }
    return points;
}

} // namespace TeachingTest
