/*
 * Picks from the model the variables that suit each kind of popup. The model's arrays are read
 * from index 1, and every call builds its list anew, so a list goes stale once a type or the data
 * change. Of maps a Kind to the function that builds its list.
 */
#include "document/VariableLists.h"

#include "numerics/Arrays.h"

#include <algorithm>

using Arrays::At;

namespace {

// Variable i of its kind is treated as that kind (false beyond the flags).
bool Treated(const std::vector<bool>& treatAs, int i) { return i >= 1 && i <= UBound(treatAs) && treatAs[At(i)]; }

} // namespace

namespace VariableLists {

// Position is the index in ContinuousVariable, not the place in the returned list; the column is
// looked up separately because the two numberings differ.
std::vector<ListedVariable> Continuous(const DataModel& model)
{
    std::vector<ListedVariable> listed;
    for (int i = 1; i <= UBound(model.ContinuousVariable()); ++i)
        if (Treated(model.TreatAsContinuous(), i)) listed.push_back({model.ContinuousVariable()[At(i)], i, model.ColumnOfNumeric(i)});
    return listed;
}

std::vector<ListedVariable> NonIndex(const DataModel& model)
{
    std::vector<ListedVariable> listed;
    // Skipped variables leave gaps in Position. If variable 1 is an index and 2 and 3 are not, the
    // list holds positions 2 and 3, which still address the model's categorical arrays directly.
    for (int i = 1; i <= UBound(model.CategoricalVariable()); ++i)
        if (Treated(model.TreatAsCategorical(), i) && !model.IndexVariable(i))
            listed.push_back({model.CategoricalVariable()[At(i)], i, model.ColumnOfCategorical(i)});
    return listed;
}

std::vector<ListedVariable> Categorical(const DataModel& model)
{
    std::vector<ListedVariable> listed;
    for (int i = 1; i <= UBound(model.CategoricalVariable()); ++i)
        if (Treated(model.TreatAsCategorical(), i)) listed.push_back({model.CategoricalVariable()[At(i)], i, model.ColumnOfCategorical(i)});
    return listed;
}

std::vector<ListedVariable> Binary(const DataModel& model)
{
    std::vector<ListedVariable> listed;
    // Groups may be shorter than the names, so its bound is tested before it is read; a variable
    // without a count there is left out, as is one with 1 or 3 levels.
    for (int i = 1; i <= UBound(model.CategoricalVariable()); ++i)
        if (Treated(model.TreatAsCategorical(), i) && i <= UBound(model.Groups()) && model.Groups()[At(i)] == 2)
            listed.push_back({model.CategoricalVariable()[At(i)], i, model.ColumnOfCategorical(i)});
    return listed;
}

std::vector<ListedVariable> All(const DataModel& model, int first)
{
    std::vector<ListedVariable> listed;
    // A first below 1 is raised to 1, and one past the end gives an empty list. With five
    // variables, first = 4 lists 4 and 5. Variable goes by sheet column, so position and column
    // are the same number.
    for (int i = std::max(first, 1); i <= UBound(model.Variable()); ++i) listed.push_back({model.Variable()[At(i)], i, i});
    return listed;
}

std::vector<ListedVariable> Of(const DataModel& model, Kind kind)
{
    switch (kind) {
    case Kind::Continuous: return Continuous(model);
    case Kind::NonIndex: return NonIndex(model);
    case Kind::Binary: return Binary(model);
    case Kind::All: return All(model);
    case Kind::Categorical: return Categorical(model);
    }
    // Reached only by a value cast to Kind that matches no enumerator.
    return {};
}

bool RowNames(const DataModel& model, int c)
{
    // The bound is tested before the name is read, so a model without variables gives false. The
    // match is exact, case included.
    return c == 1 && UBound(model.Variable()) >= 1 && model.Variable()[At(1)] == QStringLiteral("row.names");
}

} // namespace VariableLists
