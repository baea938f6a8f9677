#include "plot/LineThinning.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace LineThinning {

namespace {

struct Point {
    double X, Y;
};

// Appends the thinned lines through the points of one joined piece, whose x never decreases:
// per bitmap column the first, lowest, highest and last point in their order.
void ThinPiece(const std::vector<Point>& points, double ratio, Thinning& out)
{
    const Point* previous = nullptr; // the last point kept
    std::size_t first = 0;
    while (first < points.size()) {
        const double column = std::floor(points[first].X * ratio);
        std::size_t last = first, low = first, high = first;
        while (last + 1 < points.size() && std::floor(points[last + 1].X * ratio) == column) {
            ++last;
            if (points[last].Y < points[low].Y) low = last;
            if (points[last].Y > points[high].Y) high = last;
        }
        // The line into the column from the one before is kept as it was.
        if (previous) out.Lines.push_back({previous->X, previous->Y, points[first].X, points[first].Y});
        const bool thinned = last - first + 1 > 4;
        std::vector<Segment>& inside = thinned ? out.Spans : out.Lines;
        // The lowest and highest point of a thinned column stand at the column's middle, so
        // that the line between them covers the column as the many lines across it did, not
        // two columns in part.
        const double middle = (column + 0.5) / ratio;
        auto at = [&](std::size_t k) {
            const bool extreme = thinned && k != first && k != last && (k == low || k == high);
            return Point{extreme ? middle : points[k].X, points[k].Y};
        };
        Point kept = points[first];
        for (std::size_t k = first + 1; k <= last; ++k) {
            if (thinned && k != std::min(low, high) && k != std::max(low, high) && k != last) continue;
            const Point next = at(k);
            inside.push_back({kept.X, kept.Y, next.X, next.Y});
            kept = next;
        }
        previous = &points[last];
        first = last + 1;
    }
}

} // namespace

double TwiceOver(double opacity)
{
    const double alone = std::clamp(opacity, 0.0, 100.0) / 100;
    return 100 * (1 - (1 - alone) * (1 - alone));
}

Thinning Thinned(const std::vector<Segment>& lines, double pixelRatio)
{
    const double ratio = pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1.0;
    Thinning out;
    std::vector<Point> piece;
    // Lines [start, end) end a piece: thinned when it is joined, rightwards and of two lines
    // or more, else kept as they are.
    auto finish = [&](std::size_t start, std::size_t end, bool rightwards) {
        if (rightwards && piece.size() > 2) ThinPiece(piece, ratio, out);
        else out.Lines.insert(out.Lines.end(), lines.begin() + static_cast<std::ptrdiff_t>(start), lines.begin() + static_cast<std::ptrdiff_t>(end));
        piece.clear();
    };
    std::size_t start = 0;
    bool rightwards = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Segment& s = lines[i];
        const bool joined = i > start && s.X == lines[i - 1].X2 && s.Y == lines[i - 1].Y2;
        if (i > start && !joined) {
            finish(start, i, rightwards);
            start = i;
            rightwards = true;
        }
        if (i == start) piece.push_back({s.X, s.Y});
        piece.push_back({s.X2, s.Y2});
        rightwards = rightwards && s.X <= s.X2;
    }
    if (start < lines.size()) finish(start, lines.size(), rightwards);
    if (out.Lines.size() + out.Spans.size() < lines.size()) return out;
    return Thinning{lines, {}};
}

} // namespace LineThinning
