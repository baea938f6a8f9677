// Rows and columns inserted into and deleted from the sheet, as the selection places them:
// the document's history records each as one step (RowsEdit, ColumnsEdit).
#include "document/ColumnsEdit.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "document/RowsEdit.h"
#include "model/SheetModel.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace {

// The rows (or the columns) the selection's ranges cover, ascending.
std::vector<int> Covered(const DataSheetView* sheet, bool rows)
{
    std::vector<int> covered;
    if (!sheet || !sheet->selectionModel()) return covered;
    for (const QItemSelectionRange& range : sheet->selectionModel()->selection()) {
        const int first = rows ? range.top() : range.left();
        const int last = rows ? range.bottom() : range.right();
        for (int i = first; i <= last; ++i) covered.push_back(i);
    }
    std::sort(covered.begin(), covered.end());
    covered.erase(std::unique(covered.begin(), covered.end()), covered.end());
    return covered;
}

} // namespace

std::vector<int> DataWindow::SelectedRows() const { return Covered(dataBox_, true); }

std::vector<int> DataWindow::SelectedColumns() const { return Covered(dataBox_, false); }

void DataWindow::InsertRows()
{
    if (!FinishEdit() || doc_.Changing()) return;
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) RowsEdit::Insert(doc_, *this, sheet_->RowCount(), 1);
    else RowsEdit::Insert(doc_, *this, rows.front(), static_cast<int>(rows.size()));
}

void DataWindow::DeleteRows()
{
    if (!FinishEdit() || doc_.Changing()) return;
    RowsEdit::Delete(doc_, *this, SelectedRows());
}

void DataWindow::InsertColumn()
{
    if (!FinishEdit() || doc_.Changing()) return;
    const QModelIndex current = dataBox_ ? dataBox_->currentIndex() : QModelIndex();
    const std::vector<int> columns = SelectedColumns();
    const int at = current.isValid() ? current.column() : columns.empty() ? sheet_->ColumnCount() : columns.front();
    ColumnsEdit::Insert(doc_, *this, at);
    ShowSortOfHistory();
}

void DataWindow::DeleteColumns()
{
    if (!FinishEdit() || doc_.Changing()) return;
    ColumnsEdit::Delete(doc_, *this, SelectedColumns());
    ShowSortOfHistory();
}
