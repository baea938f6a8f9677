#pragma once
// How the data window's colouring fills the shapes of the graph windows' bars: not at all
// (black), by the levels of a categorical variable (one part per colour level) or by a
// numeric variable's shades (the mean shade of a bar's observations, the part whose value
// is missing in blue).
#include <vector>

class DataModel;

namespace Colouring {

enum class Mode { None, Categorical, Numeric };

struct Choice {
    Colouring::Mode Mode = Colouring::Mode::None;
    int Index = 0; // the colouring variable's categorical or numeric index; 0 when it has none
};

// The colouring of the data window now: categorical when the colouring column is treated as
// categorical, numeric for any other colouring column.
Choice ColouringOf(const DataModel& data);

// True when observation j has a value of numeric variable v; false for an index the data
// window does not have.
bool ColourValuePresent(const DataModel& data, int v, int j);

} // namespace Colouring
