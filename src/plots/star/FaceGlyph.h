#pragma once
// Face glyphs: one observation as a cartoon face whose twenty features each take a value
// between a low and a high bound from one of the observation's scaled values.
#include <array>
#include <vector>

class PlotClass;

namespace Multivariate {

// One face feature: its name (as the face feature window lists it) and the values its
// driving variable's 0 and 1 give.
struct FaceFeature {
    const char* Name;
    double Low;
    double High;
};

inline constexpr int FaceFeatures = 20;

// Feature j (1 .. 20) is entry j - 1.
inline constexpr std::array<FaceFeature, FaceFeatures> FaceFeatureTable{{
    {"Face width", .2, .7},       {"Ear level", .35, .65},      {"Face height", .5, 1},
    {"Upper face", .5, 1},        {"Lower face", .5, 1},        {"Nose length", .15, .4},
    {"Mouth position", .2, .4},   {"Mouth curvature", -4, 4},   {"Mouth length", .3, 1},
    {"Eye position", 0, .3},      {"Eye separation", .3, .8},   {"Eye slant", .2, .6},
    {"Eye shape", .4, .8},        {"Eye size", .2, 1},          {"Pupil position", .2, .8},
    {"Eyebrow position", .6, 1},  {"Eyebrow angle", 0, 1},      {"Eyebrow length", .3, 1},
    {"Ear size", .1, 1},          {"Nose width", .1, .2},
}};

// Moves face-local points (x right, y up, from index 1 as x1, y1, x2, y2, ...) onto pixels:
// x becomes x + dx and y becomes dy - y; element 0 is left alone.
void ShiftPoly(double dx, double dy, std::vector<double>& points);

// One face centred at pixel (x, y) with half side `size`. `values` holds, from index 1, the
// observation's value of each plotted variable scaled to [0, 1]; chernoffMap(j) is the
// position in `values` that drives feature j (1 .. 20); an entry of 0, one naming no value
// or one missing from the map gives the feature its low value. A face of size 0 or less (a
// cell under two pixels across) has no room and draws nothing.
void DrawFace(PlotClass& plot, int x, int y, int size, const std::vector<double>& values,
              const std::vector<int>& chernoffMap);

} // namespace Multivariate
