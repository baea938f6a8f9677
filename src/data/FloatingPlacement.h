#pragma once
// Where a floating window opens beside its document window, in screen coordinates.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QWidget;

namespace FloatingPlacement {

// Pixels between a document window and a floating window beside it.
inline constexpr int Gap = 4;

// The top-left corner for a floating window of the given size beside a document window's
// frame: to its right with their tops level, or to its left when the right has no room,
// or against the area's right edge when neither side has; always inside the area (its top
// and left edges win when the floating window is larger than the area).
QPoint Beside(const QRect& document, const QSize& floating, const QRect& area);

// The top-left corner for a floating window of the given size that covers neither the
// document window nor any of `others` (the other windows on the screen): Beside's spot when
// it is clear, else the clear spot inside the area nearest to it, tried at the edges of the
// area and of the windows (each window's sides and the floating window's size set the
// places to try, so the search is bounded by the square of their number); Beside's spot
// when no spot is clear. At most MostOthers of the others are considered, the first ones.
QPoint Clear(const QRect& document, const QSize& floating, const QRect& area, const std::vector<QRect>& others);
inline constexpr int MostOthers = 64;

// The part of the screen where a floating window of this document window may open: the
// visible part of the frame's document area (below its menu bar) when the window is a
// document of the frame, else the available part of its screen.
QRect VisibleArea(const QWidget& documentFrame);

// The frame's rectangle in screen coordinates.
QRect ScreenRect(const QWidget& frame);

// The frames of the documents in the frame's document area that holds the document window,
// in screen coordinates; none outside a frame.
std::vector<QRect> DocumentFrames(const QWidget& document);

// The top-left corner nearest the preferred one at which a floating window of the given
// size lies inside the area and at least Gap pixels clear of every obstacle: at the
// preferred top as far right as it can be, else below an obstacle; none when no such spot
// is left.
std::optional<QPoint> ClearSpot(const QSize& floating, const QPoint& preferred, const std::vector<QRect>& obstacles,
                                const QRect& area);

} // namespace FloatingPlacement
