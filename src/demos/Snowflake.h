#pragma once
// The Koch snowflake as a vector picture: a white rectangle over the whole canvas, then the
// 3 * 4^depth segments of the figure, every bump pointing outward.
#include "plot/Shapes.h"

namespace Snowflake {

// The picture of the given depth on a canvas of the given size.
VectorPicture Picture(int depth, int width = 300, int height = 340);

} // namespace Snowflake
