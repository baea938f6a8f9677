#pragma once
// Per-level tallies of the categorical charts' black and shaded fills, made afresh at every
// drawing.
#include "plots/common/Colouring.h"

#include <vector>

class DataModel;

namespace BarPlots {

// Per level i of a categorical variable (1 .. its level count): N the observations at the
// level (inside the slice, the cell not empty), each row counted as the observations the
// data set's counts say it stands for (DataModel::CountOf); under a numeric colouring A of
// them have a colouring value and S is the sum of their shades, otherwise A = N and S = 0.
struct LevelTallies {
    std::vector<double> N{0.0};
    std::vector<double> A{0.0};
    std::vector<double> S{0.0};
};

LevelTallies TallyLevels(const DataModel& data, int v, int levels, const Colouring::Choice& colouring);

} // namespace BarPlots
