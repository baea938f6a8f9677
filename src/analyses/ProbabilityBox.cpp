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
    editableRows_ = editableRows;
    editableColumn_ = column;
    ReportBox::Show(table);
    // The cells in view take typing at once, before the list is next painted.
    MakeGridInView();
}

void ProbabilityBox::resizeEvent(QResizeEvent* event)
{
    ReportBox::resizeEvent(event);
    MakeGridInView();
}

bool ProbabilityBox::Editable(int row, int column) const
{
    return row >= 1 && row <= editableRows_ && column == editableColumn_;
}

void ProbabilityBox::ItemMade(QTableWidgetItem& item, int row, int column) const
{
    item.setFlags(Editable(row, column) ? item.flags() | Qt::ItemIsEditable : item.flags() & ~Qt::ItemIsEditable);
}

bool ProbabilityBox::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!index.isValid() || !Editable(index.row(), index.column())) return false;
    return ReportBox::edit(index, trigger, event);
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
