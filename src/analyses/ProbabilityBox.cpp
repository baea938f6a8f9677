#include "analyses/ProbabilityBox.h"

#include <QMetaObject>
#include <QSignalBlocker>

ProbabilityBox::ProbabilityBox(QWidget* parent) : ReportBox(parent)
{
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    connect(this, &QTableWidget::itemChanged, this, &ProbabilityBox::Edited);
}

void ProbabilityBox::Show(const ReportTable& table, int editableRows, int column)
{
    const QSignalBlocker quiet(this);
    ReportBox::Show(table);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            const bool editable = r >= 1 && r <= editableRows && c == column;
            if (editable || item(r, c)) SetCellEditable(r, c, editable);
        }
}

void ProbabilityBox::commitData(QWidget* editor)
{
    editedRow_ = editedColumn_ = -1;
    committing_ = true;
    ReportBox::commitData(editor);
    committing_ = false;
    if (editedRow_ < 0) return;
    // The handler rebuilds the list, which deletes the cell the editor still belongs to:
    // it runs once the editor has closed.
    const int row = editedRow_;
    const int column = editedColumn_;
    const QString text = editedText_;
    QMetaObject::invokeMethod(
        this, [this, row, column, text] { emit CellAction(row, column, text); }, Qt::QueuedConnection);
}

void ProbabilityBox::Edited(QTableWidgetItem* cell)
{
    if (!committing_ || !cell) return;
    editedRow_ = cell->row();
    editedColumn_ = cell->column();
    editedText_ = cell->text();
}
