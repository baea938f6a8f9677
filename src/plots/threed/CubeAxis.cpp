#include "plots/threed/CubeAxis.h"

#include "numerics/Arrays.h"
#include "plots/threed/Triples.h"

namespace ThreeD {

CubeAxis CubeAxis::Of(const std::vector<double>& values)
{
    CubeAxis axis(values.at(1), values.at(1));
    for (int i = 2; i <= UBound(values); ++i) {
        const double v = values[static_cast<std::size_t>(i)];
        if (v < axis.Min) axis.Min = v;
        if (v > axis.Max) axis.Max = v;
    }
    return axis;
}

double CubeAxis::Coordinate(double v) const
{
    if (Flat()) return 0.0;
    // Halving and doubling are exact for every double above the subnormals, so this is the
    // plain formula without its overflow.
    return 2.0 * ((0.5 * v - 0.5 * Min) / (0.5 * Max - 0.5 * Min)) - 1.0;
}

Triples CubeCoordinates(const Triples& cases, const CubeAxis& x, const CubeAxis& y, const CubeAxis& z)
{
    Triples cube = cases;
    for (std::size_t i = 1; i < cube.X.size(); ++i) {
        cube.X[i] = x.Coordinate(cases.X[i]);
        cube.Y[i] = y.Coordinate(cases.Y[i]);
        cube.Z[i] = z.Coordinate(cases.Z[i]);
    }
    return cube;
}

} // namespace ThreeD
