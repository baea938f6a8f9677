// Sorting the sheet's rows by a clicked heading, recorded: the document finds the order. The
// heading's arrow is the view's own: it shows the newest sort done as the history stands, so
// that an Undo of a sort takes it back to where it was.
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "document/SortEdit.h"

#include <QUndoStack>

#include <unordered_map>

bool DataWindow::DataBox_SortColumn(int column)
{
    if (doc_.Editing()) return false;
    const int direction = dataBox_->SortDirection(column);
    SortEdit::Sort(doc_, *this, column, direction == -1);
    // The heading's direction before this sort: that of the last sort by it still held.
    int before = 0;
    for (const ShownSort& sort : sorts_)
        if (sort.Column == column) before = sort.Direction;
    if (const DataEdit* made = doc_.Edit(doc_.History().index() - 1)) sorts_.push_back({made, column, direction, before});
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

} // namespace

void DataWindow::KeepHeldSorts()
{
    // An edit the history let go of may share its address with a later one: only the sorts
    // it still holds are kept.
    const auto places = Places(doc_);
    std::erase_if(sorts_, [&](const ShownSort& sort) { return !places.contains(sort.Edit); });
}

void DataWindow::ShowSortOfHistory()
{
    KeepHeldSorts();
    const auto places = Places(doc_);
    const int done = doc_.History().index();
    // Each heading's direction as the history stands: its newest sort done, else what it had
    // before its first sort undone. The sorts are in the history's order.
    std::unordered_map<int, int> directions;
    const ShownSort* shown = nullptr;
    for (const ShownSort& sort : sorts_) {
        if (places.at(sort.Edit) < done) {
            directions[sort.Column] = sort.Direction;
            shown = &sort;
        } else {
            directions.emplace(sort.Column, sort.Before);
        }
    }
    for (const auto& [column, direction] : directions) dataBox_->SetSortDirection(column, direction);
    dataBox_->ShowSort(shown ? shown->Column : -1, shown ? shown->Direction : 1);
}
