#pragma once
// A run of many lines drawn with the work its picture's columns need rather than its lines.
// A line through many more points than a bitmap has pixel columns (a long series against
// time) crosses each column many times; its pixels there are the column's span from the
// lowest to the highest point, joined to the next column. The thinned run keeps, of each
// piece of joined lines whose ends move rightwards, the first, lowest, highest and last point
// in each pixel column, in their order, and the lines between columns as they were: the same
// columns and spans, at most four points a column; only the antialiased edges of a span and
// its shade inside differ a little. Lines that are not joined, or a piece that turns back
// leftwards, are kept whole.
#include "plot/Shapes.h"

#include <vector>

namespace LineThinning {

using Segment = LineRunShape::Segment;

struct Thinning {
    // The lines drawn as the run draws them.
    std::vector<Segment> Lines;
    // The lines through a column's first, lowest, highest and last point where the column
    // holds more than four points. The whole run crosses most of their pixels many times over
    // and the ends of the span once or twice: they are drawn at the opacity of two of its
    // lines together, which is within a few shades of either.
    std::vector<Segment> Spans;
};

// The lines that draw the run's pixels on a bitmap of `pixelRatio` bitmap pixels to a
// picture pixel; the run's own lines, and no span, when thinning would not spare any.
Thinning Thinned(const std::vector<Segment>& lines, double pixelRatio);

// The opacity (percent) of two lines of the given opacity drawn over each other.
double TwiceOver(double opacity);

} // namespace LineThinning
