#pragma once
// The room a control needs to show its text whole in the font it is drawn in. The windows'
// designed coordinates were drawn for another platform's narrower font; a label, check box,
// button, popup, field or tab bar given less than its text needs is widened, and the
// controls to its right in the same row move over by what was missing (Widen).
#include <QRect>

#include <vector>

class QWidget;

namespace TextRoom {

// Popup items measured at most; a popup of more levels than this is scrolled anyway.
inline constexpr int kPopupItemsMeasured = 500;

// The width the control needs for its text, its list columns, its list of levels or its
// page's controls; 0 for a control whose width no text decides (a canvas, a slider, a
// word-wrapped text). With `grows` at 0 or more, no control on a page it holds is widened
// by more than that (the room its window has to grow).
int Needed(QWidget* control, int grows = -1);

// The places of controls designed at `designed` that need `needed` (0: the designed width):
// each control at least as wide as it needs, and each moved right by what the controls to
// its left in its row (whose designed heights overlap its own) were widened, in turn.
std::vector<QRect> Widen(const std::vector<QRect>& designed, const std::vector<int>& needed);

// Puts the control at its place. A popup is held to that size: Qt resizes it to its widest
// item shortly after its items change, which would run it past a place narrower than a long
// item (and off its window), or shrink it below its place to a short one ("x") without the
// window laying it out again.
void Put(QWidget* control, const QRect& place);

// Lays out the children of a page that places them by coordinates (a tab page without a
// layout), by Widen from the places they had first, none widened by more than `grows` when
// that is 0 or more; returns the width they take from the page's left edge, with the page's
// designed margin on the right.
int FitChildren(QWidget* page, int grows = -1);

} // namespace TextRoom
