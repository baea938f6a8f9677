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

// The part of the screen where a floating window of this document window may open: the
// visible part of the frame's document area (below its menu bar) when the window is a
// document of the frame, else the available part of its screen.
QRect VisibleArea(const QWidget& documentFrame);

// The frame's rectangle in screen coordinates.
QRect ScreenRect(const QWidget& frame);

// The frames of the documents shown in the frame's document area that holds the document
// window (or its frame, as given), bottom to top, in screen coordinates; none outside a frame.
std::vector<QRect> DocumentFrames(const QWidget& document);

// The frames of the floating windows shown over the application frame (its visible tool
// windows: the colour legend, the slice windows), in screen coordinates.
std::vector<QRect> FloatingFrames(const QWidget& frame);

// Moves a document's MDI frame, just placed by the area, to the nearest spot of the area
// clear of the floating windows over it, where it lies under one and the area has such a
// spot; else it stays where it is. Documents may still overlap one another: the new one is
// in front of them, but a floating window stays above every document.
void ClearOfFloating(QWidget& documentFrame, const QWidget& frame);

// The top-left corner nearest the preferred one (ties: the higher, then the further right)
// at which a floating window of the given size lies inside the area and at least Gap pixels
// clear of every obstacle; none when no such spot is left or the window is larger than the
// area. Tried at the preferred corner, at the area's edges and Gap pixels beyond each
// obstacle's sides, so that the search is bounded by the square of the number of obstacles;
// at most MostObstacles of them are considered, the first ones. The one search of every
// floating window: the legend (preferring Beside's spot) and the slice window.
std::optional<QPoint> ClearSpot(const QSize& floating, const QPoint& preferred, const std::vector<QRect>& obstacles,
                                const QRect& area);
inline constexpr int MostObstacles = 64;

} // namespace FloatingPlacement
