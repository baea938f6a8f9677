#pragma once
// A split of more levels than a reader can tell apart (a band or a curve each, where half a
// million would share each pixel): the most frequent levels are drawn apart, as many as the
// colour legend lists (Graphs::ListedLevels; levels come in order of frequency), and the
// rest together as one more group, named so, with a note above the plot that says so.
#include <QString>

#include <vector>

class DataModel;
class PlotClass;

namespace Univariate {

// The levels of split variable `split` drawn apart: levels 1..LevelsApart; all of them
// (0 for no split) when one more would only stand for the rest.
int LevelsApart(const DataModel& data, int split);

// Whether split variable `split` draws levels together.
bool DrawsLevelsTogether(const DataModel& data, int split);

// Each level code as drawn: codes past the levels apart as the one group after them; codes
// outside the variable's levels as 0 (no group).
std::vector<int> CodesAsDrawn(const DataModel& data, int split, const std::vector<int>& codes);

// The name of the group of the levels drawn together ("Other 499950 levels").
QString TogetherName(const DataModel& data, int split);

// The sentence above a plot whose split draws levels together ("The 50 most frequent of
// 500000 levels apart, the other 499950 together in grey."); empty when every level is
// drawn apart.
QString TogetherNote(const DataModel& data, int split);

// The frame's top edge, pixels, as a drawing starts: a window sets it at each redraw, since
// the note moves it down for the drawing that writes it only.
constexpr int FrameTop = 10;

// Writes the note (TogetherNote) above the plot's frame, in as many lines as the canvas's
// width needs, moving the frame's top down by them to make room; does nothing when every
// level is drawn apart. Call before the axes.
void WriteTogetherNote(PlotClass& plot, const DataModel& data, int split);

} // namespace Univariate
