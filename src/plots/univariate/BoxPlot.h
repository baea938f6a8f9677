#pragma once
// The Box tab: box-and-whisker plots of all values, or one per level of the split variable
// ordered by the numbers its labels read or by the levels' means, plain, notched or of
// widths by the square root of each level's size, in either orientation.
#include <QString>

#include <vector>

class DataModel;
class PlotClass;

namespace Univariate {

struct BoxChoice {
    bool Horizontal = true;     // values along the horizontal axis, boxes from top to bottom
    bool Notched = false;
    bool VariableWidth = false;
    bool Reverse = false;
    bool GroupColours = false;  // the data window is coloured by the split variable
    bool NumericSplit = false;  // the split variable is also a numeric variable
    QString SplitName;
};

// One box of sorted values(1..n) at `centre` on the category axis, filling `fraction` of a
// slot of `slot` pixels (never under 8 pixels wide), in the group colour of colourIndex when
// the choice says so; the notch half-length is 1.58 IQR / sqrt(count).
void DrawBox(PlotClass& plot, const std::vector<double>& values, int centre, int slot, int colourIndex, double count,
             double fraction, const BoxChoice& choice);

// A box per level is drawn for at most this many levels: past it the boxes could not be
// told apart on any screen, and each costs a sort and its shapes.
constexpr int MaxBoxes = 2000;
// The sentence drawn in place of the boxes: "Too many levels to draw a box each: 100000 (at
// most 2000)."
QString TooManyBoxes(int levels);

// Draws the box plot of x(1..n) (left sorted when unsplit; x(i) from observation rows(i)) for
// numeric variable `variable`, split by categorical variable `split` when it is above 0
// (codes(i) the level of x(i)) with counts(k) values in level k; past MaxBoxes levels, the
// sentence TooManyBoxes in the middle of the plot instead.
void DrawBoxPlot(PlotClass& plot, const DataModel& data, std::vector<double>& x, const std::vector<int>& rows,
                 const std::vector<int>& codes, int variable, int split, const std::vector<double>& counts,
                 const QString& label, const BoxChoice& choice);

} // namespace Univariate
