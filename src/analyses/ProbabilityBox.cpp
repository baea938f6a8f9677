/*
 * Lets the user type into one column of a report list and reports each finished edit after the
 * editor has closed. Show sets which cells are open, commitData brackets the base class's commit,
 * and Edited notes the changed cell during it for the queued CellAction.
 */
#include "analyses/ProbabilityBox.h"

#include <QMetaObject>
#include <QSignalBlocker>

ProbabilityBox::ProbabilityBox(QWidget* parent) : ReportBox(parent)
{
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    SetTypedCells([this](int row, int column) { return Editable(row, column); });
    connect(this, &ReportBox::CellChanged, this, &ProbabilityBox::Edited);
}

void ProbabilityBox::Show(const ReportTable& table, int editableRows, int column)
{
    // Filling the list must not raise CellChanged to listeners.
    const QSignalBlocker quiet(this);
    editableRows_ = editableRows;
    editableColumn_ = column;
    ReportBox::Show(table);
}

// Row 0 is never editable, and the initial members admit no cell until Show has run.
bool ProbabilityBox::Editable(int row, int column) const
{
    return row >= 1 && row <= editableRows_ && column == editableColumn_;
}

void ProbabilityBox::commitData(QWidget* editor)
{
    // Cleared first, so a commit that changes no cell sends nothing.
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

void ProbabilityBox::Edited(int row, int column)
{
    // Changes made outside a commit are not the user's typing.
    if (!committing_) return;
    editedRow_ = row;
    editedColumn_ = column;
    editedText_ = CellText(row, column);
}
