/*
 * Turns the ticked rows of factors into a model, splitting each row into three parallel vectors in
 * which one index stands for one factor.
 */
#include "data/ModelFactors.h"

#include "data/DataWindow.h"

namespace ModelTerms {

ModelClass FromFactors(DataWindow& data, const std::vector<ModelProduct>& rows, const std::vector<bool>& ticked)
{
    ModelClass model;
    model.DataSet = &data;
    // Rows beyond the shorter of the two lists are left out.
    for (std::size_t r = 0; r < rows.size() && r < ticked.size(); ++r) {
        if (!ticked[r]) continue;
        model.AddIndex(static_cast<int>(r));
        IntegerVector variables, codes;
        BooleanVector categorical;
        for (const ModelFactor& factor : rows[r]) {
            variables.Element.push_back(factor.Variable);
            categorical.Element.push_back(factor.Categorical);
            codes.Element.push_back(factor.Code);
        }
        model.Variable.push_back(variables);
        model.Categorical.push_back(categorical);
        model.Code.push_back(codes);
        // A row of one factor counts as a main term, and so does an empty row.
        if (rows[r].size() > 1)
            ++model.Interactions;
        else
            ++model.Mains;
    }
    return model;
}

} // namespace ModelTerms
