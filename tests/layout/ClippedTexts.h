#pragma once
// What a user cannot read in a window as it stands: texts wider than the control that draws
// them, tab bars that elide or scroll their tabs, lists that scroll sideways or cut a cell
// or heading short, a control drawn in another font size than its window, and a window
// larger than a common laptop screen. Each finding is one
// line naming the window, the control and the text, so a failing test says what to mend.
//
// The measures are what is drawn: a text's exact width in the font it is drawn in (not a
// width rounded to whole pixels) against the room the style gives it as it draws: the
// content rectangle a label, check box, button, popup or field draws its text in, and for a
// list's cell, the cell's rectangle (a table's column less its grid line) less the check box
// and the style's item text margins, the text laid out as the style lays it out (Qt elides
// or breaks a text wider than that by any fraction of a pixel); for a heading of a column or
// a row, the style's label rectangle of its header section. They are independent of how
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
// kLargestWindow. `name` heads each finding; `measured`, when given, grows by the number of
// texts measured.
QStringList Clipped(QWidget* window, const QString& name, int* measured = nullptr);

} // namespace LayoutCheck
