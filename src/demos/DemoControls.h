#pragma once
// Controls of the fixed-size demonstration windows, placed at their designed rectangles.
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace DemoControls {

// A right-aligned label.
QLabel* Label(const QString& text, QWidget* parent, QRect place);
// An edit field holding text, with its label in the label column (x 10, `labelWidth` wide)
// to its left, in row `row` (30 pixels apart from y 12) of the parent.
QLineEdit* Field(QWidget* parent, const QString& label, const QString& text, int row, int labelWidth = 60);

} // namespace DemoControls
