/*
 * Makes a reduced copy of a data model that carries only the arrays of the variables asked for.
 * Metadata and column maps are copied whole, while Named keeps each array's length, so an index
 * valid in the full model means the same variable in the part. ColouredPart adds the colour
 * variable to the request and leaves the rest to Part.
 */
#include "model/DataModel.h"

namespace {

// The entries of `from` named by `wanted` (1 .. size - 1), the others left as made.
template <class T>
std::vector<T> Named(const std::vector<T>& from, const std::vector<int>& wanted)
{
    // Sized like the source, not packed: with 5 entries and wanted {3}, entry 3 is copied and 0,
    // 1, 2 and 4 stay default-made.
    std::vector<T> part(from.size());
    for (const int i : wanted)
        if (i >= 1 && static_cast<std::size_t>(i) < from.size()) part[static_cast<std::size_t>(i)] = from[static_cast<std::size_t>(i)];
    return part;
}

} // namespace

DataModel DataModel::Part(const std::vector<int>& numerics, const std::vector<int>& categoricals, bool observations) const
{
    DataModel part;
    part.f_ContinuousVariable = f_ContinuousVariable;
    part.f_CategoricalVariable = f_CategoricalVariable;
    part.f_Variable = f_Variable;
    part.f_Observations = f_Observations;
    part.f_Groups = f_Groups;
    part.f_ColumnID = f_ColumnID;
    part.f_Values = f_Values;
    part.f_OriginalVariables = f_OriginalVariables;
    part.f_NonIndexVariables = f_NonIndexVariables;
    part.f_IntegerValued = f_IntegerValued;
    part.f_ContinuousRange = f_ContinuousRange;
    part.f_BinaryVariables = f_BinaryVariables;
    part.f_PossiblyContinuous = f_PossiblyContinuous;
    part.f_TreatAsCategorical = f_TreatAsCategorical;
    part.f_TreatAsContinuous = f_TreatAsContinuous;
    part.f_Sliced = f_Sliced;
    part.f_ColourVariable = f_ColourVariable;
    part.f_Colour = f_Colour;
    part.f_Shading = f_Shading;
    part.f_ColourLevel = f_ColourLevel;
    part.f_Count = f_Count;
    // With no sheet behind it, SharedWithSheet finds no columns to compare on a part.
    part.f_Sheet = nullptr;
    part.categoricalOfColumn_ = categoricalOfColumn_;
    part.numericOfColumn_ = numericOfColumn_;
    part.columnOfCategorical_ = columnOfCategorical_;
    part.columnOfNumeric_ = columnOfNumeric_;

    part.f_Continuous = Named(f_Continuous, numerics);
    part.f_Present = Named(f_Present, numerics);
    part.f_Categorical = Named(f_Categorical, categoricals);
    part.f_Group = Named(f_Group, categoricals);
    part.f_Code = Named(f_Code, categoricals);

    if (observations) {
        part.f_Observation = f_Observation.Handed();
    } else {
        part.f_Observation.Reset(0);
    }
    return part;
}

DataModel DataModel::ColouredPart(std::vector<int> numerics, std::vector<int> categoricals, bool observations) const
{
    // The colour's column is looked up in both maps; Named skips an index below 1, and one already
    // listed just copies the same entry twice.
    if (const int c = ColourVariable(); c > 0) {
        numerics.push_back(NumericOfColumn(c));
        categoricals.push_back(CategoricalOfColumn(c));
    }
    return Part(numerics, categoricals, observations);
}
