#pragma once
// Where every window opens and how far it may grow: wholly inside the part of the frame's
// document area that is on the screen, so that its title bar and its edges can always be
// reached. One rule (Inside) serves the documents in the frame's MDI area, the editing
// sheets and the floating windows.
#include <QRect>
#include <QSize>

class QWidget;

namespace WindowPlacement {

// The frame rectangle brought inside the area: no larger than the area, then moved by the
// least that puts it wholly inside (its top and left edges win when it cannot shrink).
QRect Inside(const QRect& frame, const QRect& area);

// The part of the screen a window of the application may take, in screen coordinates: for a
// document of the frame, the frame's document area (its MDI viewport, below the menu bar,
// which clips its documents) within the screen's available rows (the whole viewport where it
// has none of them); for a window that belongs to the frame (a sheet, a floating window), the
// part of that area on the screen; else the available part of its screen.
QRect DocumentArea(const QWidget& window);

// The largest size the window itself may take inside that area, less what its frame adds
// around it (an MDI frame's title bar and border, a top-level window's decoration); an
// invalid size, no bound, for a window that is in no frame yet.
QSize Room(const QWidget& window);

// Moves and, where it is larger, shrinks the window's frame (its MDI frame for a document)
// so that it lies inside the area; what a window does when it opens or grows.
void KeepInside(QWidget& window);

} // namespace WindowPlacement
