#pragma once
// The Box tab: box-and-whisker plots of all values, or one per level of the split variable
// ordered by the numbers its labels read or by the levels' means, plain, notched or of
// widths by the square root of each level's size, in either orientation.
#include "numerics/CountedValues.h"
#include "plots/univariate/ValueCounts.h"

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

// The figures of a box: the quartiles and the whiskers' ends of the values repeated their
// counts times (Percentile's, at (N + 1)p / 100), and the values beyond the whiskers' reach
// of 1.5 IQR, each as many times as the rows that hold it.
struct BoxFigures {
    double Q1 = 0, Median = 0, Q3 = 0;
    double Low = 0, High = 0;            // the whiskers' ends
    std::vector<double> Below, Above;    // outside values, outward from the box
    double Observations = 0;             // N
};
// Of sorted values (SortCounted) with at least one value.
BoxFigures FiguresOf(const Numerics::CountedValues& sorted);

// One box of sorted values(1..n) with their counts at `centre` on the category axis, filling
// `fraction` of a slot of `slot` pixels (never under 8 pixels wide), in the group colour of
// colourIndex when the choice says so; the notch half-length is 1.58 IQR / sqrt(N). Each
// value beyond the whiskers is drawn once for its row, whatever its count.
void DrawBox(PlotClass& plot, const Numerics::CountedValues& sorted, int centre, int slot, int colourIndex,
             double fraction, const BoxChoice& choice);

// A box per level is drawn for at most this many levels: past it the boxes could not be
// told apart on any screen, and each costs a sort and its shapes.
constexpr int MaxBoxes = 2000;
// The sentence drawn in place of the boxes: "Too many levels to draw a box each: 100000 (at
// most 2000)."
QString TooManyBoxes(int levels);

// Draws the box plot of x(1..n) (x(i) from observation rows(i), standing for valueCounts(i)
// alike observations: ValueCounts.h) for numeric variable `variable`, split by categorical
// variable `split` when it is above 0 (codes(i) the level of x(i)) with counts(k) values in
// level k; past MaxBoxes levels, the sentence TooManyBoxes in the middle of the plot instead.
void DrawBoxPlot(PlotClass& plot, const DataModel& data, const std::vector<double>& x, const ValueCounts& valueCounts,
                 const std::vector<int>& rows, const std::vector<int>& codes, int variable, int split,
                 const std::vector<double>& counts, const QString& label, const BoxChoice& choice);

} // namespace Univariate
