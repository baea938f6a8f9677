#include "plot/PointLabels.h"

#include "plot/AxisNames.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The grid's cells, in pixels: a label of a few characters covers one or two.
constexpr double CellWidth = 64;
constexpr double CellHeight = 32;

// Pixels between a point's centre and the nearest edge of its label: its disc's radius and
// one more, and at least this many.
constexpr double LeastGap = 4;
// Pixels between a label's place near its point and the one further out.
constexpr double Clearance = 2;

// The places around a point, as the side of it a label's box takes across (dx) and down
// (dy): -1 before, 0 centred, 1 after.
struct Place {
    int dx, dy;
};
constexpr Place Below{0, 1}, Above{0, -1}, Right{1, 0}, Left{-1, 0};
constexpr std::array<Place, 8> Places{Below, Above, Right, Left, Place{1, 1}, Place{-1, 1}, Place{1, -1}, Place{-1, -1}};

int CellIndex(double pixel, double cell, int cells)
{
    if (!(pixel > 0)) return 0;
    return static_cast<int>(std::min(std::floor(pixel / cell), static_cast<double>(cells - 1)));
}

} // namespace

PointLabels::PointLabels(PlotClass& plot)
    : plot_(plot), width_(std::max(plot.Vectors.Width, 0)), height_(std::max(plot.Vectors.Height, 0))
{
    const QFontMetricsF metrics(plot.TextFont());
    ascent_ = metrics.ascent();
    descent_ = metrics.descent();
    columns_ = std::max(1, static_cast<int>(std::ceil(width_ / CellWidth)));
    rows_ = std::max(1, static_cast<int>(std::ceil(height_ / CellHeight)));
    cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
}

void PointLabels::CellsOf(const QRectF& box, int& left, int& top, int& right, int& bottom) const
{
    left = CellIndex(box.left(), CellWidth, columns_);
    right = CellIndex(box.right(), CellWidth, columns_);
    top = CellIndex(box.top(), CellHeight, rows_);
    bottom = CellIndex(box.bottom(), CellHeight, rows_);
}

bool PointLabels::Clear(const QRectF& box) const
{
    // A picture not sized yet has no edges to keep inside.
    if (width_ > 0 && height_ > 0 && !QRectF(0, 0, width_, height_).contains(box)) return false;
    int left = 0, top = 0, right = 0, bottom = 0;
    CellsOf(box, left, top, right, bottom);
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            for (const int k : cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c)])
                if (placed_[static_cast<std::size_t>(k)].intersects(box)) return false;
    return true;
}

void PointLabels::Take(const QRectF& box)
{
    const int k = static_cast<int>(placed_.size());
    placed_.push_back(box);
    int left = 0, top = 0, right = 0, bottom = 0;
    CellsOf(box, left, top, right, bottom);
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c)].push_back(k);
}

bool PointLabels::Write(const QString& text, double x, double y, First first)
{
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    QString shown = text;
    double width = plot_.TextWidth(shown);
    if (width_ > 0 && width > width_) {
        shown = AxisNames::Shortened(text, width_, plot_.TextFont());
        width = plot_.TextWidth(shown);
    }
    if (shown.isEmpty()) return false;
    const double height = ascent_ + descent_;
    const Place preferred = first == First::Right ? Right : first == First::Left ? Left : Below;
    std::array<Place, Places.size()> order{};
    order[0] = preferred;
    std::size_t filled = 1;
    for (const Place& place : Places)
        if (place.dx != preferred.dx || place.dy != preferred.dy) order[filled++] = place;
    // Near the point first; then a line's height further out, with a leader.
    for (int ring = 0; ring < 2; ++ring) {
        const double away = std::max(LeastGap, plot_.PointSize + 1.0) + ring * (height + Clearance);
        for (const Place& place : order) {
            const double left = place.dx == 0 ? x - width / 2 : place.dx > 0 ? x + away : x - away - width;
            const double top = place.dy == 0 ? y - height / 2 : place.dy > 0 ? y + away : y - away - height;
            const QRectF box(left, top, width, height);
            if (!Clear(box)) continue;
            Take(box);
            if (ring > 0) {
                const Colour colour = plot_.CurrentColour;
                plot_.SetColour(Graphs::GreyLevel(0.6));
                plot_.DrawLine(x, y, std::clamp(x, box.left(), box.right()), std::clamp(y, box.top(), box.bottom()));
                plot_.SetColour(colour);
            }
            plot_.DrawStringLeftBottom(shown, left, top + ascent_);
            return true;
        }
    }
    ++leftOut_;
    return false;
}
