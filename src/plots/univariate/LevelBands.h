#pragma once
// The layout that the dot and box plots share: a value axis over all values, and one band
// per level of the split variable across the other axis, each labelled, with the split
// variable's name as the caption of the bands.
#include <QString>

#include <functional>
#include <vector>

class DataModel;
class PlotClass;

namespace Univariate {

// The centre of band v of `bands` on a band axis from `start` over `span` pixels: the whole
// part of start + span v / bands - span / (2 bands), the middle of the v-th equal slice.
int BandCentre(int start, int span, int band, int bands);

// Sets the value range from x(1..n) (widened when its ends are equal) with the plot's left
// edge at 10, and draws the value axis now when the values run vertically (its labels set
// the left edge); a horizontal value axis is drawn last, after the bands. False, with
// nothing set, when there are no values or their range is not finite.
bool StartValueAxis(PlotClass& plot, const std::vector<double>& x, const QString& label, bool horizontal);

// The bands of the levels order(1..n) of split variable `split`: labels right-aligned left
// of the plot (values horizontal) or centred under each band (values vertical), the split
// variable's name beside or under them; between, draw(values, level, centre) for each band
// in turn with the level's values and their observations: those of x(1..n), x(i) from
// observation rows(i), whose split level codes(i) is that level. With a `restName`, the
// last level (n) is the group of the levels drawn together (LevelsTogether), so named.
void DrawLevelBands(PlotClass& plot, const DataModel& data, const std::vector<double>& x,
                    const std::vector<int>& rows, const std::vector<int>& codes, int split,
                    const std::vector<int>& order, const QString& splitName, bool horizontal,
                    const std::function<void(std::vector<double>&, const std::vector<int>&, int, int)>& draw,
                    const QString& restName = QString());

} // namespace Univariate
