#pragma once
// The Bubble tab: the first two variables as the axes of a plane, the third shown at each
// point either by a translucent bubble whose radius grows with the square root of its
// fraction t of the third variable's range ("Bubble") or by a hand from the point that turns
// from left (t = 0) through up to right (t = 1) ("Direction"). A third variable whose values
// are all equal gives every point t = 0.5.
#include <QString>

#include <vector>

class PlotClass;

namespace ThreeD {

struct Triples;

enum class BubbleShape { Bubble, Direction };

// Size scale s = 20 size + 2 pixels (size in [0, 1]): bubble radius s sqrt(t) + 2, hand
// length 1.5 s.
double BubbleScale(double size);
// The fraction of the way from min to max; 0.5 when min equals max.
double ThirdFraction(double z, double min, double max);

// Draws every case in its row's colour (cases.Rows(i) is case i's row) over the two axes and
// records each point in the plot's hit list; leaves the opacity at 100. Nothing is drawn
// without a case.
void DrawBubbles(PlotClass& plot, const Triples& cases, const QString& xTitle, const QString& yTitle, double size,
                 BubbleShape shape);

} // namespace ThreeD
