#pragma once
// One variable of the trivariate plot mapped linearly onto the cube's [-1, 1] by its
// smallest and largest extracted value: the smallest on one face, the largest on the
// opposite one. A variable whose values are all equal has no range to map: every value of it
// stands at the cube's middle, 0, for points, path and surface alike.
#include <vector>

namespace ThreeD {

class CubeAxis {
public:
    CubeAxis() = default;
    CubeAxis(double min, double max) : Min(min), Max(max) {}
    // The range of values(1 .. UBound); values must hold at least element 1.
    static CubeAxis Of(const std::vector<double>& values);

    double Min = 0;
    double Max = 0;

    bool Flat() const { return !(Min < Max); }
    // 2 (v - Min) / (Max - Min) - 1, worked on halves so that a range wider than the largest
    // double still maps finitely; 0 on a flat axis.
    double Coordinate(double v) const;
};

struct Triples;

// The cases with each value replaced by its cube coordinate on its variable's axis.
Triples CubeCoordinates(const Triples& cases, const CubeAxis& x, const CubeAxis& y, const CubeAxis& z);

} // namespace ThreeD
