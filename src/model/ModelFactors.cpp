/*
 * Turns structured terms into a ModelClass by looking each factor up in the data as it stands now.
 * FromFactors calls Resolve for each factor and gives up on the first failure, so no partly built
 * model gets out. Each term adds one entry to each of Variable, Code and Categorical, which must
 * stay in step because a term is read at the same position in all three.
 */
#include "model/ModelFactors.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"

namespace ModelTerms {

std::optional<std::pair<int, int>> Resolve(const DataModel& data, const TermFactor& factor)
{
    const int c = factor.Column;
    if (c < 1 || c > UBound(data.Variable()) || data.Variable()[Arrays::At(c)] != factor.Heading) return std::nullopt;
    if (!factor.Categorical) {
        const int id = data.NumericOfColumn(c);
        if (id < 1 || data.IsCategoricalColumn(c)) return std::nullopt;
        return std::pair{id, 0};
    }
    if (!data.IsCategoricalColumn(c)) return std::nullopt;
    const int id = data.CategoricalOfColumn(c);
    const int code = data.GroupID(id, factor.Level);
    if (code < 1) return std::nullopt;
    return std::pair{id, code};
}

std::optional<ModelClass> FromFactors(const DataModel& data, const std::vector<FactorTerm>& terms)
{
    ModelClass model;
    for (const FactorTerm& term : terms) {
        model.AddIndex(term.Row);
        IntegerVector ids, codes;
        BooleanVector flags;
        if (term.Factors.empty()) {
            // Id 0 stands for the constant, whose factor value is 1 for every observation.
            ids.Element.push_back(0);
            codes.Element.push_back(0);
            flags.Element.push_back(false);
        }
        for (const TermFactor& factor : term.Factors) {
            const auto found = Resolve(data, factor);
            if (!found) return std::nullopt;
            ids.Element.push_back(found->first);
            codes.Element.push_back(found->second);
            flags.Element.push_back(factor.Categorical);
        }
        model.Variable.push_back(ids);
        model.Code.push_back(codes);
        model.Categorical.push_back(flags);
        // A product of three factors counts as one interaction, not three.
        if (term.Factors.size() > 1)
            ++model.Interactions;
        else
            ++model.Mains;
    }
    return model;
}

} // namespace ModelTerms
