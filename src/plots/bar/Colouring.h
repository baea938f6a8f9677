#pragma once
// How the data window's colouring fills the shapes of the categorical charts: not at all
// (black), by the levels of a categorical variable (one slice per colour level) or by a
// numeric variable's shades (the mean shade of a shape's observations, the part whose
// value is missing in blue). Also the per-level tallies that the black and shaded fills
// need, made afresh at every drawing.
#include <vector>

class DataModel;

namespace BarPlots {

enum class ColouringMode { None, Categorical, Numeric };

struct Colouring {
    ColouringMode Mode = ColouringMode::None;
    int Index = 0; // the colouring variable's categorical or numeric index; 0 when it has none
};

// The colouring of the data window now: categorical when the colouring column is treated as
// categorical, numeric for any other colouring column.
Colouring ColouringOf(const DataModel& data);

// True when observation j has a value of numeric variable v; false for an index the data
// window does not have.
bool ColourValuePresent(const DataModel& data, int v, int j);

// Per level i of a categorical variable (1 .. its level count): N the observations at the
// level (inside the slice, the cell not empty); under a numeric colouring A of them have a
// colouring value and S is the sum of their shades, otherwise A = N and S = 0.
struct LevelTallies {
    std::vector<double> N{0.0};
    std::vector<int> A{0};
    std::vector<double> S{0.0};
};

LevelTallies TallyLevels(const DataModel& data, int v, int levels, const Colouring& colouring);

} // namespace BarPlots
