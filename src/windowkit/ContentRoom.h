#pragma once
// How much taller a control that shows a list or a text would have to be to show all of it
// without scrolling: a table's rows (a report list), a list's items, a text field's lines,
// a word-wrapped label's lines. The window kit grows a window by the largest such shortfall
// (AnchoredLayout), so that a window opens showing its report whole where the screen allows.
class QWidget;

namespace ContentRoom {

// The pixels the control lacks to show its content whole: 0 when it shows it whole or is
// no such control. The rows counted stop once they pass `most` pixels, so that a list of a
// million rows costs no more than one as tall as the screen.
int Missing(const QWidget& control, int most);

} // namespace ContentRoom
