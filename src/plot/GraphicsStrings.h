#pragma once
// The Mathematica graphics items that a plot keeps beside its picture. Coordinates are the
// picture's pixels with y negated, so that Mathematica's upward axis keeps the orientation.
#include <QString>

namespace GraphicsStrings {

// The item for a text whose right end stands at pixel (x, y), ended by "," and a line end.
// The label passes unescaped.
QString RightTextString(const QString& label, int x, int y);

} // namespace GraphicsStrings
