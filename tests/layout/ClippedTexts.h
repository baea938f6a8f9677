#pragma once
// What a user cannot read in a window as it stands: texts wider than the control that draws
// them, tab bars that elide or scroll their tabs, lists that scroll sideways or cut a cell
// or heading short, a control drawn in another font size than its window, and a window
// larger than a common laptop screen. Each finding is one
// line naming the window, the control and the text, so a failing test says what to mend.
//
// The measures are the style's own (the content rectangle a check box, button or popup
// draws its text in, the size an item view's delegate asks for a cell), independent of how
// the window kit sizes its controls.
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace LayoutCheck {

// The largest window the test accepts.
constexpr QSize kLargestWindow{1280, 800};

// Every clipped text, sideways-scrolling list and control in another font size among the
// visible controls of the window, and the window itself when it is larger than
// kLargestWindow. `name` heads each finding.
QStringList Clipped(QWidget* window, const QString& name);

} // namespace LayoutCheck
