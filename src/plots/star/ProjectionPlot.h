#pragma once
// The projection plot of the multivariate plots window: the plotted variables as unit axes
// of a space turned by plane rotations (from the window's Rotation settings), projected onto
// the screen, with one point per plotted observation. No control reaches it.
#include <QSize>

#include <vector>

class DataModel;
class PlotClass;
class Matrix;
struct StarFields;

namespace Multivariate {

// Draws the whole projection on the cleared plot for a canvas of the given size.
void DrawScatterPlot(PlotClass& plot, const DataModel& data, const StarFields& star, QSize canvas);

} // namespace Multivariate
