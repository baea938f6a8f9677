/*
 * Translates the data window's colouring column into a mode and an index among the variables of
 * that kind, and checks whether an observation has a value.
 */
#include "plots/common/Colouring.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"


using Arrays::At;

namespace Colouring {

Choice ColouringOf(const DataModel& data)
{
    const int c = data.ColourVariable();
    if (c < 1) return {};
    // Tested first, so a numeric column treated as categorical is coloured by level.
    if (data.IsCategoricalColumn(c)) return {Mode::Categorical, data.CategoricalOfColumn(c)};
    return {Mode::Numeric, data.NumericOfColumn(c)};
}

bool ColourValuePresent(const DataModel& data, int v, int j)
{
    if (v < 1 || v > UBound(data.Present())) return false;
    const std::vector<bool>& present = data.Present()[At(v)];
    return j >= 1 && j <= UBound(present) && present[At(j)];
}

} // namespace Colouring
