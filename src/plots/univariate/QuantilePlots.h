#pragma once
// The Quantile tab's empirical and normal quantile plots.
#include <QString>

#include <vector>

class DataModel;
class PlotClass;

namespace Univariate {

// The normal plot's line: none, through the mean and standard deviation, or through the
// quartiles.
enum class QuantileLine { None, Mean, Median };

struct QuantileChoice {
    bool Horizontal = true;    // values along the horizontal axis (the empirical plot only)
    bool GroupColours = false; // the data window is coloured by the split variable
    QuantileLine Line = QuantileLine::None;
};

// x(i) is the value of observation rows(i); with split above 0, codes(i) is its split level.
// While the data set's counts are in force each row is drawn once at the middle of its
// observations' plotting positions among all of them (SortedGroup::PlottingPositions), and
// the lines and ranges are those of the observations, each value repeated its count.

// Each sorted value against its plotting position (k - 0.5)/n: a polyline with points, or
// with point size 0 a staircase without them; grey guides at the quartile levels unless the
// plot has a grid.
void DrawQuantilePlot(PlotClass& plot, const DataModel& data, const std::vector<double>& x,
                      const std::vector<int>& rows, const std::vector<int>& codes, int split, const QString& label,
                      const QuantileChoice& choice);

// Each sorted value against the normal quantile of its plotting position, Z from -zmax to
// zmax (3.2 with a split; else that of the extreme position, one value taking the range of
// two), with a line through the mean and sd or through the quartiles. A line without a
// finite slope is not drawn.
void DrawNormalPlot(PlotClass& plot, const DataModel& data, const std::vector<double>& x,
                    const std::vector<int>& rows, const std::vector<int>& codes, int split, const QString& label,
                    const QuantileChoice& choice);

} // namespace Univariate
