#pragma once
// The values of numeric variables split by the levels of a categorical one, every level in
// one pass over the rows: the curves of a plot coloured by a variable of many levels then
// read the rows once, never once per level.
#include "model/Extraction.h"

#include <QString>

#include <limits>
#include <vector>

class DataModel;

namespace Extraction {

// What NumericalBi(data, a, b, g, k, ta, tb) gives for each level k of g (from 1; element 0
// empty; none past element 0 for a g that does not exist), up to level `most`: the rows of
// later levels are passed over, so that a plot that draws the first levels only gathers no
// more.
std::vector<Pairs> NumericalBiByLevel(const DataModel& data, int a, int b, int g, const QString& ta, const QString& tb,
                                      int most = std::numeric_limits<int>::max());

// What NumericalCutGroup(data, v, g, k, h) gives for each level k of g, in the same form
// (none past element 0 for a g that does not exist; every level empty for an h that does
// not exist).
std::vector<CodedColumn> NumericalCutGroupByLevel(const DataModel& data, int v, int g, int h);

} // namespace Extraction
