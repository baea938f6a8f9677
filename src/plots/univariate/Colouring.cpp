#include "plots/univariate/Colouring.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"

using Arrays::At;

namespace Univariate {

Colouring ColouringOf(const DataModel& data)
{
    Colouring colouring;
    if (data.ColourVariable < 1 || data.ColourVariable > UBound(data.Variable)) return colouring;
    const QString& name = data.Variable[At(data.ColourVariable)];
    if (data.IsCategorical(name)) {
        const int id = data.CategoricalID(name);
        if (id < 1 || id > UBound(data.Groups)) return colouring;
        colouring.Is = Colouring::Kind::Levels;
        colouring.Variable = id;
        colouring.Levels = data.Groups[At(id)];
        return colouring;
    }
    const int id = data.ContinuousID(name);
    if (id < 1) return colouring;
    colouring.Is = Colouring::Kind::Shade;
    colouring.Variable = id;
    return colouring;
}

bool ColoursBySplit(const DataModel& data, int split)
{
    return split >= 1 && data.ColourVariable >= 1 && data.ColourVariable == data.ColumnOfCategorical(split);
}

int LevelCode(const DataModel& data, int variable, int observation)
{
    if (variable < 1 || variable > UBound(data.Code)) return 0;
    const std::vector<int>& codes = data.Code[At(variable)];
    return observation >= 1 && observation <= UBound(codes) ? codes[At(observation)] : 0;
}

} // namespace Univariate
