#include "data/ModelFactors.h"

#include "data/DataWindow.h"

namespace ModelTerms {

ModelClass FromFactors(DataWindow& data, const std::vector<FactorTerm>& terms)
{
    ModelClass model;
    model.DataSet = &data;
    for (const FactorTerm& term : terms) {
        model.AddIndex(term.Row);
        IntegerVector ids, codes;
        BooleanVector flags;
        if (term.Factors.empty()) {
            ids.Element.push_back(0);
            codes.Element.push_back(0);
            flags.Element.push_back(false);
        }
        for (const TermFactor& factor : term.Factors) {
            int id = 0, code = 0;
            model.GetID(factor.Name, factor.Categorical, id, code);
            ids.Element.push_back(id);
            codes.Element.push_back(code);
            flags.Element.push_back(factor.Categorical);
        }
        model.Variable.push_back(ids);
        model.Code.push_back(codes);
        model.Categorical.push_back(flags);
        if (term.Factors.size() > 1)
            ++model.Interactions;
        else
            ++model.Mains;
    }
    return model;
}

} // namespace ModelTerms
