#pragma once
// How the data window colours its observations, as the histogram and the kernel density
// plot read it: not at all, by the levels of a categorical variable, or by the shade of a
// numeric one, found by the colouring column as the other graph windows find it
// (plots/common/Colouring.h). A colouring column that holds no such variable counts as
// none, so nothing is read at index 0.
#include "plot/Colour.h"

class DataModel;
class QString;

namespace Univariate {

// The colour the plots draw the levels past the legend's (Graphs::ListedLevels) in, together.
constexpr Colour RestOfLevels{160, 160, 160};

struct Colouring {
    enum class Kind { None, Levels, Shade };
    Kind Is = Kind::None;
    int Variable = 0; // categorical id for Levels, numeric id for Shade; 0 for None
    int Levels = 0;   // the categorical variable's number of levels
};

Colouring ColouringOf(const DataModel& data);

// True when the data window colours its observations by categorical variable split: the
// split plots then draw each level's box or line in that level's group colour.
bool ColoursBySplit(const DataModel& data, int split);

// The level code of observation `observation` in categorical variable `variable`; 0 when
// the observation has no code there.
int LevelCode(const DataModel& data, int variable, int observation);

} // namespace Univariate
