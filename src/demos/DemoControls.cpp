/*
 * Makes right-aligned labels and labelled edit fields at fixed rectangles, as children of the
 * given parent.
 */
#include "demos/DemoControls.h"

#include <QLabel>
#include <QLineEdit>

namespace DemoControls {

QLabel* Label(const QString& text, QWidget* parent, QRect place)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

QLineEdit* Field(QWidget* parent, const QString& label, const QString& text, int row, int labelWidth)
{
    // Row 2 starts at y 72; with labelWidth 60 the field begins at x 78, 8 pixels after its label.
    const int top = 12 + 30 * row;
    Label(label, parent, QRect(10, top, labelWidth, 22));
    auto* field = new QLineEdit(text, parent);
    field->setGeometry(18 + labelWidth, top, 120, 22);
    return field;
}

} // namespace DemoControls
