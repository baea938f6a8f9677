#include "model/DataModel.h"

namespace {

// The entries of `from` named by `wanted` (1 .. size - 1), the others left as made.
template <class T>
std::vector<T> Named(const std::vector<T>& from, const std::vector<int>& wanted)
{
    std::vector<T> part(from.size());
    for (const int i : wanted)
        if (i >= 1 && static_cast<std::size_t>(i) < from.size()) part[static_cast<std::size_t>(i)] = from[static_cast<std::size_t>(i)];
    return part;
}

} // namespace

DataModel DataModel::Part(const std::vector<int>& numerics, const std::vector<int>& categoricals, bool observations) const
{
    DataModel part;
    part.ContinuousVariable = ContinuousVariable;
    part.CategoricalVariable = CategoricalVariable;
    part.Variable = Variable;
    part.Observations = Observations;
    part.Groups = Groups;
    part.ColumnID = ColumnID;
    part.Values = Values;
    part.OriginalVariables = OriginalVariables;
    part.NonIndexVariables = NonIndexVariables;
    part.IntegerValued = IntegerValued;
    part.ContinuousRange = ContinuousRange;
    part.BinaryVariables = BinaryVariables;
    part.PossiblyContinuous = PossiblyContinuous;
    part.TreatAsCategorical = TreatAsCategorical;
    part.TreatAsContinuous = TreatAsContinuous;
    part.Sliced = Sliced;
    part.ColourVariable = ColourVariable;
    part.Colour = Colour;
    part.Shading = Shading;
    part.Sheet = nullptr;
    part.categoricalOfColumn_ = categoricalOfColumn_;
    part.numericOfColumn_ = numericOfColumn_;
    part.columnOfCategorical_ = columnOfCategorical_;
    part.columnOfNumeric_ = columnOfNumeric_;

    part.Continuous = Named(Continuous, numerics);
    part.Present = Named(Present, numerics);
    part.Categorical = Named(Categorical, categoricals);
    part.Group = Named(Group, categoricals);
    part.Code = Named(Code, categoricals);

    if (observations) {
        Observation.Make();
        part.Observation = Observation;
    } else {
        part.Observation.Reset(0);
    }
    return part;
}
