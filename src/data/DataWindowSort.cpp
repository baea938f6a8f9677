// Sorting the sheet's rows by a clicked heading, recorded: the document finds the order, here
// or beside the window (with its progress and Cancel) where the sheet is large. The
// heading's arrow is the view's own: it shows the newest sort done as the history stands, so
// that an Undo of a sort takes it back to where it was, and on the heading its column has
// as the history stands, after the columns inserted or deleted since.
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "document/ColumnMove.h"
#include "document/ColumnsEdit.h"
#include "document/RowSort.h"
#include "document/SortEdit.h"
#include "model/SheetModel.h"
#include "beside/BesideWork.h"

#include <QUndoStack>

#include <unordered_map>

bool DataWindow::DataBox_SortColumn(int column)
{
    if (doc_->Changing()) return false;
    const int direction = dataBox_->SortDirection(column);
    SortEdit::Sort(*doc_, *this, column, direction == -1, [this, column, direction](const DataEdit& made) {
        // The heading's direction before this sort: that of the last sort by it still held.
        int before = 0;
        for (const ShownSort& sort : sorts_)
            if (sort.Column == column) before = sort.Direction;
        sorts_.push_back({&made, column, direction, before});
    });
    return true;
}

bool DataWindow::SortBeside(const std::shared_ptr<RowSort>& sort, std::function<void()> land)
{
    if (!sort || sort->Cells() < CountBesideFrom) return false;
    if (!rowSort_) {
        rowSort_ = new BesideWork(this);
        // A Cancel leaves the rows as they stood, and the headings' arrows with them.
        connect(rowSort_, &BesideWork::Cancelled, this, [this] {
            doc_->CancelSort();
            ShowSortOfHistory();
        });
    }
    rowSort_->Start<bool>(
        QStringLiteral("Sorting the rows..."),
        [sort](BesideWork::Run& run) { return sort->Run(*run.StopFlag(), [&run](double done) { run.Tell({}, done); }); },
        [land = std::move(land)](bool sorted) {
            if (sorted) land();
        });
    return true;
}

namespace {

// Each edit of the history and its place in it.
std::unordered_map<const DataEdit*, int> Places(const DataDocument& doc)
{
    std::unordered_map<const DataEdit*, int> places;
    for (int i = 0; i < doc.History().count(); ++i) places.emplace(doc.Edit(i), i);
    return places;
}

// The sheet column (from 0) that column, as it stood when edit `from` of the history was
// done, has once the history stands at `done` edits: followed through the columns inserted
// and deleted between; -1 when one of them took it away.
int ColumnAsDone(const DataDocument& doc, int column, int from, int done)
{
    for (int i = from + 1; i < done && column >= 0; ++i)
        if (const auto* columns = dynamic_cast<const ColumnsEdit*>(doc.Edit(i))) column = columns->Moves(true).Of(column + 1) - 1;
    for (int i = from; i >= done && column >= 0; --i)
        if (const auto* columns = dynamic_cast<const ColumnsEdit*>(doc.Edit(i))) column = columns->Moves(false).Of(column + 1) - 1;
    return column;
}

} // namespace

void DataWindow::KeepHeldSorts()
{
    // An edit the history let go of may share its address with a later one: only the sorts
    // it still holds are kept.
    const auto places = Places(*doc_);
    std::erase_if(sorts_, [&](const ShownSort& sort) { return !places.contains(sort.Edit); });
}

void DataWindow::ShowSortOfHistory()
{
    KeepHeldSorts();
    const auto places = Places(*doc_);
    const int done = doc_->History().index();
    // Each heading's direction as the history stands: its newest sort done, else what it had
    // before its first sort undone. The sorts are in the history's order.
    std::unordered_map<int, int> directions;
    int shownColumn = -1, shownDirection = 1;
    for (const ShownSort& sort : sorts_) {
        const int place = places.at(sort.Edit);
        // An undone sort's heading as the history stands before it.
        const int column = ColumnAsDone(*doc_, sort.Column, place < done ? place : place - 1, done);
        if (place < done) {
            if (column >= 0) directions[column] = sort.Direction;
            shownColumn = column;
            shownDirection = sort.Direction;
        } else if (column >= 0) {
            directions.emplace(column, sort.Before);
        }
    }
    for (int c = 0; c < sheet_->ColumnCount(); ++c) {
        const auto it = directions.find(c);
        dataBox_->SetSortDirection(c, it == directions.end() ? 0 : it->second);
    }
    dataBox_->ShowSort(shownColumn, shownDirection);
}
