/*
 * Translates the data window's colouring column into a categorical or numeric variable id for the
 * plots, and reads an observation's level code under bounds checks, so an id of 0 yields 0 instead
 * of an invalid read.
 */
#include "plots/univariate/Colouring.h"

#include "model/DataModel.h"
#include "plots/common/Colouring.h"
#include "numerics/Arrays.h"

using Arrays::At;

namespace Univariate {

Colouring ColouringOf(const DataModel& data)
{
    // The data window's colouring column, read as every graph window reads it.
    const ::Colouring::Choice choice = ::Colouring::ColouringOf(data);
    Colouring colouring;
    if (choice.Mode == ::Colouring::Mode::Categorical) {
        // An id outside Groups leaves the default, Kind None with Variable 0, and keeps the read
        // of Groups below in range.
        if (choice.Index < 1 || choice.Index > UBound(data.Groups())) return colouring;
        colouring.Is = Colouring::Kind::Levels;
        colouring.Variable = choice.Index;
        colouring.Levels = data.Groups()[At(choice.Index)];
    } else if (choice.Mode == ::Colouring::Mode::Numeric && choice.Index >= 1) {
        colouring.Is = Colouring::Kind::Shade;
        colouring.Variable = choice.Index;
    }
    return colouring;
}

bool ColoursBySplit(const DataModel& data, int split)
{
    // ColourVariable is a column number and split a categorical id, so split is converted before
    // the two are compared.
    return split >= 1 && data.ColourVariable() >= 1 && data.ColourVariable() == data.ColumnOfCategorical(split);
}

int LevelCode(const DataModel& data, int variable, int observation)
{
    if (variable < 1 || variable > UBound(data.Code())) return 0;
    const std::vector<int>& codes = data.Code()[At(variable)];
    return observation >= 1 && observation <= UBound(codes) ? codes[At(observation)] : 0;
}

} // namespace Univariate
