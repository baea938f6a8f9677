#pragma once
// Where a window shows its result: the controls it marks so (a canvas, a report list, a tab
// panel, a result text). What the window says in place of its result goes there: the window
// kit writes that a variable is gone into each marked label (ChildWindow::SayGone), and work
// beside the window says "Cancelled" over the top right of its outermost marked control
// (BesideWork).
class QWidget;

namespace ResultPlace {

// Marks control as a place where its window shows its result.
void Mark(QWidget& control);
bool Marked(const QWidget& control);
// The first marked control of window (in the order of its children) that stands inside no
// other marked control and in no window of its own; null when the window marks none.
QWidget* Outermost(const QWidget& window);

} // namespace ResultPlace
