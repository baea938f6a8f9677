#pragma once
// The terms of a model given as structure rather than as text: each term is the product of
// its factors, and each factor names one variable ("Age") or one level of a categorical
// variable ("Sex:Male"). A variable whose name holds "*" or "^" stays one factor, and a
// term of three or more factors multiplies them all.
#include "data/ModelClass.h"

#include <QString>

#include <vector>

class DataWindow;

struct TermFactor {
    QString Name;             // a variable's name, or a categorical name, ":" and a level label
    bool Categorical = false; // Name is read as a categorical variable (and level)
    friend bool operator==(const TermFactor&, const TermFactor&) = default;
};

// A term and the terms-list row it came from; no factor is the constant.
struct FactorTerm {
    int Row = 0;
    std::vector<TermFactor> Factors;
};

namespace ModelTerms {

// The model of the terms in order: one factor counts as a main term, two or more as an
// interaction; a factor that names no variable of the data window acts as the constant 1.
ModelClass FromFactors(DataWindow& data, const std::vector<FactorTerm>& terms);

} // namespace ModelTerms
