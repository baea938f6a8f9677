#pragma once
// Model terms given by structure rather than by text: each term is the product of any number
// of factors, each a variable index (numeric, or categorical with the level it indicates). A
// term list that keeps its rows this way never reads a variable's name back out of a label,
// so a heading holding "*", "^" or ":" stays one variable, and a product of three or more
// factors stays whole.
#include "data/ModelClass.h"

#include <tuple>
#include <vector>

struct ModelFactor {
    int Variable = 0;         // 0: the constant factor 1
    bool Categorical = false; // Variable is a categorical index, else a numeric one
    int Code = 0;             // the level a categorical factor indicates
    auto operator<=>(const ModelFactor&) const = default;
};

// The factors of one term; the constant is the single factor with variable 0.
using ModelProduct = std::vector<ModelFactor>;

namespace ModelTerms {

// The model of the ticked rows (row r's term is rows[r]), with ModelClass::Index the rows.
ModelClass FromFactors(DataWindow& data, const std::vector<ModelProduct>& rows, const std::vector<bool>& ticked);

} // namespace ModelTerms
