#pragma once
// The rose histogram of the circular plot: k equal sectors clockwise from the top, each a
// wedge from the centre ring whose length grows with its count, the fullest reaching 0.95 R.
// Under categorical colouring a wedge is cut into stacked pieces, one per colour level, whose
// boundaries lie at the square roots of the cumulative level shares; under numeric colouring
// it is filled in the shade of the mean shade fraction of its values.
#include <vector>

class PlotClass;

namespace Circular {

struct Circle;
struct Sample;

namespace Rose {

// The number of sectors at the horizontal drag state (0 to 1): 1 to 30.
int SectorCount(double xSlider);

// The sector (1 to k) of a value that lies `part` of the way into a turn of `whole` (an angle
// and 2 pi, or a wrapped value and its modulus): sector s holds the parts from
// whole (s - 1)/k to whole s/k, the first included. A full turn (part equal to whole, or so near
// below it that rounding reaches k) is the zero direction, sector 1. The rose counts the
// wrapped values against the modulus, so a value on a boundary (50 of 60 at k = 6) is found
// in the sector that starts there wherever (k part) / whole is exact, as it is for values and
// moduli of few digits.
int SectorOf(double part, double whole, int k);

struct Tally {
    int Sectors = 0;
    // Values are counted by the observations they stand for (the sample's counts).
    std::vector<double> Count;                    // 1..k: values in each sector
    std::vector<std::vector<double>> LevelCount;  // 1..k by level 0..L (categorical colouring)
    std::vector<double> ShadeSum;                 // 1..k: shade fractions of values with one
    std::vector<double> ShadeCount;               // 1..k: values with a shade fraction
    double Largest = 0;                           // the largest count
};

Tally CountSectors(const Sample& sample, int k);

// One level's stacked piece of a wedge, between two levels of the wedge (0 = centre ring).
struct Piece {
    int Level = 0;
    double Inner = 0;
    double Outer = 0;
};

// The pieces of a wedge of the given length (its count over the largest) from its counts by
// level (0..L): the levels that hold values, outwards in level order, the boundary after
// level l at length * sqrt(C(l) / C(L)), C being the cumulative counts of levels 1 to l. The
// values without a level lengthen the wedge but get no piece. None when no value has a level.
std::vector<Piece> StackedPieces(const std::vector<double>& levelCounts, double length);

// The closed outline of the wedge over the turn fractions start to end (clockwise from the
// top) between the levels inner and outer (0 = 0.05 radius, 1 = 0.95 radius): vertices is
// refilled with x, y pairs from index 1, the outer arc forwards and the inner arc backwards
// in max(10, round(40 (end - start))) steps each, then the first point again.
void DrawBar(double cx, double cy, double startTurn, double endTurn, double radius, double innerLevel,
             double outerLevel, std::vector<double>& vertices);

// Draws the histogram of k sectors under the sample's colouring.
void DrawRose(PlotClass& plot, const Sample& sample, const Circle& circle, int k);

} // namespace Rose
} // namespace Circular
