#include "windowkit/AnchoredLayout.h"

#include <QWidget>

namespace {

// Start and length along one axis, for a window grown by delta along it.
std::pair<int, int> Span(int start, int length, int delta, bool nearEdge, bool farEdge)
{
    if (nearEdge && farEdge) return {start, std::max(length + delta, 0)};
    if (farEdge) return {start + delta, length};
    return {start, length};
}

} // namespace

void AnchoredLayout::Place(QWidget* control, QRect designed, int anchors)
{
    control->setGeometry(designed);
    placed_.push_back({control, designed, anchors});
}

void AnchoredLayout::Apply(QSize size) const
{
    const int dx = size.width() - designed_.width();
    const int dy = size.height() - designed_.height();
    for (const Placed& p : placed_) {
        const auto [x, w] = Span(p.Designed.x(), p.Designed.width(), dx, p.Anchors & Left, p.Anchors & Right);
        const auto [y, h] = Span(p.Designed.y(), p.Designed.height(), dy, p.Anchors & Top, p.Anchors & Bottom);
        p.Control->setGeometry(x, y, w, h);
    }
}
