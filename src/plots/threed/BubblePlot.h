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

// The most bubbles or hands drawn one per case. Past it the cases are merged per square cell
// of the plot too small to be told apart (its side chosen from the plot's area so that at
// most MostShapes cells are drawn): a reader sees no more of a million translucent bubbles
// than their density, and drawing each would take minutes. A cell's bubble lies at its
// cases' mean centre in their mean colour, as large as their largest and filled as opaque
// as their bubbles stacked (1 - 0.8^k for k cases); its hand points at their mean fraction.
constexpr int MostShapes = 20000;

// Draws every case in its row's colour (cases.Rows(i) is case i's row) over the two axes and
// records each point in the plot's hit list; leaves the opacity at 100. Nothing is drawn
// without a case.
void DrawBubbles(PlotClass& plot, const Triples& cases, const QString& xTitle, const QString& yTitle, double size,
                 BubbleShape shape);

} // namespace ThreeD
