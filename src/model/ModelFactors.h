#pragma once
// The terms of a model given as structure rather than as text: each term is the product of
// its factors, and each factor is one column of the data window, numeric or one level of a
// categorical one. A factor keeps its column by position, the heading it had and the level
// by its label, so a heading holding "*", "^" or ":" stays one variable, a term of three or
// more factors multiplies them all, and a reclassification that renumbers the variables or
// their levels still finds the same column and level.
#include "model/ModelClass.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

class DataModel;

struct TermFactor {
    int Column = 0;           // the data window's column (from 1)
    QString Heading;          // the column's heading when the factor was made
    bool Categorical = false; // an indicator of one level of a categorical column
    QString Level;            // that level's label
    friend bool operator==(const TermFactor&, const TermFactor&) = default;
    friend bool operator<(const TermFactor& a, const TermFactor& b)
    {
        return std::tie(a.Column, a.Heading, a.Categorical, a.Level) < std::tie(b.Column, b.Heading, b.Categorical, b.Level);
    }
};

// A term and the terms-list row it came from; no factor is the constant.
struct FactorTerm {
    int Row = 0;
    std::vector<TermFactor> Factors;
};

namespace ModelTerms {

// The factors of a term in one order, so that a product is the same term whichever order
// its factors were multiplied in.
inline std::vector<TermFactor> Sorted(std::vector<TermFactor> factors)
{
    std::sort(factors.begin(), factors.end());
    return factors;
}

// The variable index a factor names now (numeric or categorical, by its kind) and the code of
// its level (0 for a numeric one); nullopt when its column no longer holds that heading as a
// variable of that kind, or the level is gone.
std::optional<std::pair<int, int>> Resolve(const DataModel& data, const TermFactor& factor);

// The model of the terms in order: none or one factor counts as a main term, two or more as
// an interaction. Nullopt when a factor no longer resolves: the terms list is out of date.
std::optional<ModelClass> FromFactors(const DataModel& data, const std::vector<FactorTerm>& terms);

} // namespace ModelTerms
