#pragma once
// The demonstrations' reading of a typed number: the number the text begins with counts,
// and a text without one reads as 0. A number too large for a double keeps its sign as an
// infinity, so that "1e999" stands far to the right rather than at 0.
#include <QString>

namespace Demos {

double LenientNumber(const QString& text);

} // namespace Demos
