#pragma once
// The untransformed values of many pairs of the same numeric variables (every pair of a
// correlation matrix): each variable's rows that count, inside the slice and present, are
// marked once, so that each pair is one plain pass. A pair holds what
// Extraction::NumericalBi(data, a, b, 0, 0, "", "") gives: the rows where both are present,
// in row order.
#include "model/Extraction.h"
#include "numerics/MarkedCorrelations.h"

#include <vector>

class DataModel;

namespace Extraction {

class PairSource {
public:
    // variables(1 ..): numeric variable ids; one that does not exist has no rows.
    PairSource(const DataModel& data, const std::vector<int>& variables);
    // The pair of variables(i) and variables(j), into storage that is kept between pairs.
    void Pair(int i, int j, Pairs& into) const;
    // The values and row marks of variables(i) as they lie, for sums over pairs that read
    // them in place (Numerics::MarkedCorrelations); no rows for a variable that does not exist.
    Numerics::MarkedValues Marked(int i) const;

private:
    struct Variable {
        const double* Values = nullptr;
        int Covered = 0; // the rows its arrays reach
        std::vector<unsigned char> Counts; // 1 for a row inside the slice where it is present
    };
    std::vector<Variable> variables_{Variable()};
    int rows_ = 0;
};

} // namespace Extraction
