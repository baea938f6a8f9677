#include "windowkit/AnchoredLayout.h"

#include "windowkit/ContentRoom.h"
#include "windowkit/TextRoom.h"
#include "windowkit/Unshown.h"

#include "data/WindowPlacement.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>

#include <algorithm>

namespace {

// The room a control not anchored right keeps at most to the window's right edge.
constexpr int kRightMargin = 10;

// Start and length along one axis, for a window grown by delta along it; a control moved
// over by `shift` and widened by `extra` for its text keeps its distance to the far edge.
std::pair<int, int> Span(int start, int length, int delta, bool nearEdge, bool farEdge, int shift = 0, int extra = 0)
{
    if (nearEdge && farEdge) return {start + shift, std::max(length + delta - shift, 0)};
    if (farEdge) return {start + delta - extra, length + extra};
    return {start + shift, length + extra};
}

bool ShowsText(const QWidget* control)
{
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QComboBox*>(control) || qobject_cast<const QLineEdit*>(control) ||
           qobject_cast<const QTabWidget*>(control);
}

} // namespace

void AnchoredLayout::Place(QWidget* control, QRect designed, int anchors)
{
    control->setGeometry(designed);
    // Tabs show their whole captions; the panel is made wide enough for them.
    if (auto* panel = qobject_cast<QTabWidget*>(control)) {
        panel->setElideMode(Qt::ElideNone);
        panel->setUsesScrollButtons(false);
        // Another page may need more height: the window fits itself again once the page's
        // own handlers have filled it. A page change is a step of the window like any other.
        QObject::connect(panel, &QTabWidget::currentChanged, panel, [panel] {
            if (QWidget* window = panel->parentWidget())
                QCoreApplication::postEvent(window, new QEvent(QEvent::LayoutRequest));
        });
    }
    // A popup refilled after a choice asks its window to fit it again.
    if (auto* popup = qobject_cast<QComboBox*>(control)) popup->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    placed_.push_back({control, designed, anchors});
}

void AnchoredLayout::Adopt(QWidget* window)
{
    for (QObject* object : window->children()) {
        auto* control = qobject_cast<QWidget*>(object);
        if (!control || control->isWindow() || !ShowsText(control)) continue;
        const bool placed = std::any_of(placed_.begin(), placed_.end(), [&](const Placed& p) { return p.Control == control; });
        if (!placed) Place(control, control->geometry(), Left | Top);
    }
}

int AnchoredLayout::Kept(const Placed& p) const
{
    const int gap = std::max(designed_.width() - (p.Designed.x() + p.Designed.width()), 0);
    return p.Anchors & Right ? gap : std::min(gap, kRightMargin);
}

std::vector<QRect> AnchoredLayout::Widened() const
{
    std::vector<QRect> designed;
    std::vector<int> needed;
    // No control is widened past the right edge of the widest window the document area
    // holds: a text wider than that (a long level's first thousand characters) is cut inside
    // its control rather than pushing the control off the window.
    const int grows = roomWidth_ > 0 ? std::max(roomWidth_ - designed_.width(), 0) : -1;
    for (const Placed& p : placed_) {
        designed.push_back(p.Designed);
        const int wanted = TextRoom::Needed(p.Control, grows);
        const int most = std::max(roomWidth_ - p.Designed.x() - Kept(p), p.Designed.width());
        needed.push_back(grows >= 0 ? std::min(wanted, most) : wanted);
    }
    return TextRoom::Widen(designed, needed);
}

int AnchoredLayout::NeededWidth(const std::vector<QRect>& widened) const
{
    int width = designed_.width();
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        width = std::max(width, widened[i].x() + widened[i].width() + Kept(placed_[i]));
    }
    return width;
}

QSize AnchoredLayout::Needed() const { return {NeededWidth(Widened()), designed_.height()}; }

void AnchoredLayout::Apply(QSize size)
{
    const std::vector<QRect> widened = Widened();
    applied_ = widened;
    appliedSize_ = size;
    const int dx = size.width() - designed_.width();
    const int dy = size.height() - designed_.height();
    // A list held to the bottom edge that was made taller takes the height from the
    // stretching controls above it.
    std::vector<int> given(placed_.size(), 0);
    for (std::size_t i = 0; i < taller_.size() && i < placed_.size(); ++i)
        if (taller_[i] > 0)
            for (const std::size_t g : Givers(i)) given[g] += taller_[i];
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const Placed& p = placed_[i];
        const int shift = widened[i].x() - p.Designed.x();
        const int extra = widened[i].width() - p.Designed.width();
        const auto [x, w] = Span(p.Designed.x(), p.Designed.width(), dx, p.Anchors & Left, p.Anchors & Right, shift, extra);
        const auto [y, h] = Span(p.Designed.y(), p.Designed.height(), dy, p.Anchors & Top, p.Anchors & Bottom);
        const int up = i < taller_.size() ? taller_[i] : 0;
        TextRoom::Put(p.Control, QRect(x, y - up, w, std::max(h + up - given[i], 0)));
    }
}

void AnchoredLayout::Fit(QWidget* window)
{
    Adopt(window);
    if (const QSize room = WindowPlacement::Room(*window); room.isValid()) roomWidth_ = room.width();
    // Measured once: every control's text is measured afresh for it.
    const std::vector<QRect> widened = Widened();
    Grow(window, {NeededWidth(widened), designed_.height()});
    // Controls a window moved itself stay where it put them while nothing changed.
    if (window->size() != appliedSize_ || widened != applied_) Apply(window->size());
    Unshown::LayOutControls(*window);
    GrowTaller(window);
}

bool AnchoredLayout::GrowsTaller(const QWidget* window, const QWidget* control) const
{
    for (const QWidget* w = control; w && w != window; w = w->parentWidget())
        for (const Placed& p : placed_)
            if (p.Control == w) return (p.Anchors & Top) && (p.Anchors & Bottom);
    return false;
}

std::vector<std::size_t> AnchoredLayout::Givers(std::size_t i) const
{
    std::vector<std::size_t> givers;
    const QRect& held = placed_[i].Designed;
    for (std::size_t g = 0; g < placed_.size(); ++g) {
        const Placed& p = placed_[g];
        if (g == i || !(p.Anchors & Top) || !(p.Anchors & Bottom)) continue;
        if (p.Designed.bottom() < held.top() && p.Designed.left() <= held.right() && held.left() <= p.Designed.right())
            givers.push_back(g);
    }
    return givers;
}

int AnchoredLayout::HeldToBottom(const QWidget* control) const
{
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const Placed& p = placed_[i];
        if (p.Control != control) continue;
        return (p.Anchors & Bottom) && !(p.Anchors & Top) && !Givers(i).empty() ? static_cast<int>(i) : -1;
    }
    return -1;
}

void AnchoredLayout::GrowTaller(QWidget* window)
{
    // Lists are measured as they will show: in a window shown, or placed in its frame and
    // about to show (then they are laid out first, as the showing would).
    QSize room = WindowPlacement::Room(*window);
    if (!window->isVisible() && !room.isValid()) return;
    if (!room.isValid()) {
        const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        room = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    }
    // Each round grows the window by the largest shortfall; a second and third round serve
    // a list that another control's growth left short.
    for (int round = 0; round < 3; ++round) {
        struct Short {
            QWidget* Control;
            int Missing;
        };
        std::vector<Short> shorts;
        int largest = 0;
        bool held = false;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window)) continue;
            const int bottom = HeldToBottom(control);
            if (bottom < 0 && !GrowsTaller(window, control)) continue;
            if (std::find(fixed_.begin(), fixed_.end(), control) != fixed_.end()) continue;
            const int missing = ContentRoom::Missing(*control, room.height());
            if (missing <= 0) continue;
            shorts.push_back({control, missing});
            largest = std::max(largest, missing);
            if (bottom >= 0) {
                // Taller by what it lacks, up to half of what a control above it was designed.
                taller_.resize(placed_.size(), 0);
                int most = room.height();
                for (const std::size_t g : Givers(static_cast<std::size_t>(bottom)))
                    most = std::min(most, placed_[g].Designed.height() / 2);
                const auto at = static_cast<std::size_t>(bottom);
                const int now = std::min(taller_[at] + missing, most);
                held = held || now != taller_[at];
                taller_[at] = now;
            }
        }
        const int before = window->height();
        if (largest == 0) return;
        if (before < room.height()) Grow(window, {window->width(), std::min(before + largest, room.height())});
        if (held) Apply(window->size());
        Unshown::LayOutControls(*window);
        if (window->height() <= before && !held) return;
        // A control that the window's growth left as short is laid out by its window itself.
        for (const Short& s : shorts)
            if (ContentRoom::Missing(*s.Control, room.height()) >= s.Missing) fixed_.emplace_back(s.Control);
    }
}

void AnchoredLayout::Grow(QWidget* window, QSize needed) const
{
    QSize target = needed.expandedTo(window->size());
    // In the frame's document area, beside the window's border: no larger than the area
    // (lists scroll beyond it), but never below the designed size where the area holds it,
    // nor below the size the window has: growing never shrinks a window, so a fit asked
    // again at the same size changes nothing. A window designed larger than the area is as
    // large as the area: grown past it, the frame would be bounded again (KeepInside) and
    // the next fit would grow it again, for ever. Before the window is placed the frame
    // bounds it as it opens.
    if (const QSize room = WindowPlacement::Room(*window); room.isValid())
        target = target.boundedTo(room).expandedTo(designed_.boundedTo(room)).expandedTo(window->size());
    if (target == window->size()) return;
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (window->minimumSize() == window->maximumSize()) {
        // A window of fixed size stays fixed at its new size; its frame follows it.
        window->setFixedSize(target);
    } else {
        window->setMaximumSize(window->maximumSize().expandedTo(target));
        if (frame) frame->resize(frame->size() + (target - window->size()));
        else window->resize(target);
    }
    Unshown::FollowFrame(*window);
    // Moved back inside the document area as far as its new size needs.
    WindowPlacement::KeepInside(*window);
    Unshown::FollowFrame(*window);
}
