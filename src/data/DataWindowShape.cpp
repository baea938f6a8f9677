// Rows and columns inserted into and deleted from the sheet, as the selection names them
// (SheetSelection): the document's history records each as one step (RowsEdit, ColumnsEdit).
// The heading's contextual menu offers the same for its own column.
#include "document/ColumnsEdit.h"
#include "document/HeadingEdit.h"
#include "platform/Platform.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "document/RowsEdit.h"
#include "model/SheetModel.h"

#include <QInputDialog>
#include <QMenu>

#include <algorithm>

// Without a data box the list is empty, which the callers take the same way as no selection.
std::vector<int> DataWindow::SelectedRows() const
{
    return dataBox_ ? SheetSelection::Rows(dataBox_->Selected()) : std::vector<int>();
}

std::vector<int> DataWindow::SelectedColumns() const
{
    return dataBox_ ? SheetSelection::Columns(dataBox_->Selected()) : std::vector<int>();
}

// The smaller of the two counts is taken in 64 bits before the cast, so a selection that counts
// more rows than the sheet has gives the sheet's row count and cannot overflow an int.
int DataWindow::SelectedRowCount() const
{
    return dataBox_ ? static_cast<int>(std::min<std::int64_t>(SheetSelection::RowCount(dataBox_->Selected()), sheet_->RowCount())) : 0;
}

int DataWindow::SelectedColumnCount() const
{
    return dataBox_ ? static_cast<int>(std::min<std::int64_t>(SheetSelection::ColumnCount(dataBox_->Selected()), sheet_->ColumnCount()))
                    : 0;
}

// Adds as many rows as are selected, at the first one listed: rows 2 and 5 (from 0) give two new
// rows at 2. With none selected, one row goes after the last.
void DataWindow::InsertRows()
{
    // The open cell edit is finished before the selection and the row count are read. If it cannot
    // finish, or the document is in the middle of a change, nothing is inserted.
    if (!FinishEdit() || doc_->Changing()) return;
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) RowsEdit::Insert(*doc_, *this, sheet_->RowCount(), 1);
    else RowsEdit::Insert(*doc_, *this, rows.front(), static_cast<int>(rows.size()));
}

void DataWindow::DeleteRows()
{
    if (!FinishEdit() || doc_->Changing()) return;
    RowsEdit::Delete(*doc_, *this, SelectedRows());
}

// The place is the first selected column, else the current cell's column, else the end. One column
// is added however many are selected, unlike InsertRows.
void DataWindow::InsertColumn()
{
    const std::vector<int> columns = SelectedColumns();
    const QModelIndex current = dataBox_ ? dataBox_->currentIndex() : QModelIndex();
    InsertColumnAt(!columns.empty() ? columns.front() : current.isValid() ? current.column() : sheet_->ColumnCount());
}

void DataWindow::InsertColumnAt(int at)
{
    if (!FinishEdit() || doc_->Changing()) return;
    ColumnsEdit::Insert(*doc_, *this, at);
    // The insertion shifts the columns after it, so the heading arrows are set again: a sort shown
    // on column 2 belongs on column 3 after an insertion at 1.
    ShowSortOfHistory();
}

void DataWindow::RenameColumnTo(int column, const QString& heading)
{
    // The range is tested last, against the sheet as it stands once the open edit is finished.
    if (!FinishEdit() || doc_->Changing() || column < 0 || column >= sheet_->ColumnCount()) return;
    // An empty refusal means the heading can be used; otherwise its text is shown and the sheet is
    // left alone.
    if (const QString refusal = HeadingEdit::Refusal(*sheet_, column, heading); !refusal.isEmpty()) {
        Platform::ShowMessage("Could not rename the column. " + refusal.toStdString());
        return;
    }
    HeadingEdit::Rename(*doc_, *this, column, heading);
    ShowSortOfHistory();
}

// Returns as soon as the box is open. The answer arrives later in the connected lambda, so
// whatever it needs is captured by value.
void DataWindow::AskColumnHeading(int column)
{
    if (column < 0 || column >= sheet_->ColumnCount()) return;
    auto* box = new QInputDialog(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(QStringLiteral("Rename Column"));
    // Columns count from 0 here and from 1 for the user: column 0 is asked for as column 1.
    box->setLabelText(QStringLiteral("Heading of column %1:").arg(column + 1));
    box->setTextValue(sheet_->Heading(column));
    // The column is found again by its heading when the box closes: an edit meanwhile (an
    // Undo) may have moved it.
    const QString was = sheet_->Heading(column);
    connect(box, &QInputDialog::textValueSelected, this, [this, column, was](const QString& heading) {
        // The answer is used only while this position still bears the old heading; otherwise it is
        // dropped without a message.
        if (column < sheet_->ColumnCount() && sheet_->Heading(column) == was) RenameColumnTo(column, heading);
    });
    box->open();
}

void DataWindow::DeleteColumns() { DeleteColumnsOf(SelectedColumns()); }

void DataWindow::DeleteColumnsOf(const std::vector<int>& columns)
{
    if (!FinishEdit() || doc_->Changing()) return;
    ColumnsEdit::Delete(*doc_, *this, columns);
    ShowSortOfHistory();
}

// The menu belongs to the window and is never null: a column outside the sheet gives an empty one.
QMenu* DataWindow::HeadingMenu(int column)
{
    auto* menu = new QMenu(this);
    if (column < 0 || column >= sheet_->ColumnCount()) return menu;
    menu->addAction(QStringLiteral("Select Column"), this, [this, column] { dataBox_->SelectColumn(column, false); });
    menu->addAction(QStringLiteral("Insert Column"), this, [this, column] { InsertColumnAt(column); });
    menu->addAction(QStringLiteral("Rename Column..."), this, [this, column] { AskColumnHeading(column); });
    // The columns selected whole, when this is one of them; else this one alone.
    std::vector<int> deleted = SheetSelection::WholeColumns(dataBox_->Selected());
    // With columns 1, 2 and 3 selected whole, the menu of column 2 offers "Delete 3 Columns",
    // while that of column 5 offers "Delete Column" and leaves the selection out of it.
    if (std::find(deleted.begin(), deleted.end(), column) == deleted.end()) deleted = {column};
    const QString deleting = deleted.size() == 1 ? QStringLiteral("Delete Column") : QStringLiteral("Delete %1 Columns").arg(deleted.size());
    // The list is copied into the action, so the columns deleted are those the caption counted,
    // even if the selection changes before the choice.
    menu->addAction(deleting, this, [this, deleted] { DeleteColumnsOf(deleted); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Sort Ascending"), this, [this, column] { dataBox_->SortBy(column, 1); });
    menu->addAction(QStringLiteral("Sort Descending"), this, [this, column] { dataBox_->SortBy(column, -1); });
    // A command chosen here is a command of the data as Edit's are: the menus follow.
    connect(menu, &QMenu::triggered, this, [] { AppServices::Current().RefreshMenus(); });
    return menu;
}
