#pragma once
// The Scatter page of the multivariate plots window: a radial anchor plot. Each plotted
// variable is an anchor on a circle round the plot's centre, drawn as a grey spoke with the
// variable's name; each plotted observation is a point at Zoom times the mean of the
// anchor directions weighted by its values scaled to [0, 1]. Dragging turns the anchors
// (30 pixels to the right: one radian clockwise) and spreads the points (50 pixels down:
// Zoom up by 1, never below 0), measured from the press; a release where the press was is a
// click.
class DataModel;
class PlotClass;
struct StarFields;

namespace Multivariate {

// Clears the plot and draws the anchors and points for a canvas of that height; the plot
// is left for the window to show.
void DrawVectorPlot(PlotClass& plot, const DataModel& data, const StarFields& star, int canvasHeight);

// An ordinary press at (x, y): the gesture's start.
void PressAt(StarFields& star, int x, int y);
// A drag to (x, y): true when the pointer is off the press point and Rotate and Zoom were
// set from it (the caller redraws).
bool DragTo(StarFields& star, int x, int y);
// The release at (x, y): true when it is a click (released where pressed: Rotate and Zoom
// return to their values at the press and the caller selects); otherwise Rotate and Zoom
// are set from the release point without a redraw.
bool ReleaseAt(StarFields& star, int x, int y);

} // namespace Multivariate
