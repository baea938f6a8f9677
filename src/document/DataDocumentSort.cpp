// A sort's row order: found and applied on snapshots (RowSort), here at once or beside the
// first view's window, the result taken in one go; a sort beside the window settled by every
// other change, and its Cancel leaving the data and the history as they were.
#include "document/DataDocument.h"

#include "document/DocumentView.h"
#include "document/RowSort.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <QUndoStack>

#include <atomic>
#include <utility>

namespace {

// What a sort run here, to its end, looks at.
const std::atomic<bool> neverStopped{false};

} // namespace

std::vector<int> DataDocument::SortedRows(int column, bool descending) const
{
    const bool texts = column >= 0 && column < sheet_->ColumnCount() && model_.IsCategoricalVariable(column);
    return ::SortedRows(model_, sheet_->RowCount(), column, texts, descending);
}

void DataDocument::ApplySort(const std::vector<int>& rows)
{
    SettleCount();
    SettleSort();
    RowSort sort(*sheet_, model_, rows);
    sort.Run(neverStopped);
    TakeSort(sort);
}

void DataDocument::TakeSort(RowSort& sort)
{
    sheet_->TakeRows(sort.Columns());
    DataModel& part = sort.Part();
    model_.f_Continuous = std::move(part.f_Continuous);
    model_.f_Present = std::move(part.f_Present);
    model_.f_Categorical = std::move(part.f_Categorical);
    model_.f_Sliced = std::move(part.f_Sliced);
    model_.TakeLevels(part);
    model_.f_ColourLevel = std::move(part.f_ColourLevel);
    model_.f_Count = std::move(part.f_Count);
    model_.UpdateVariableTally();
    KeepChosenOrders();
}

void DataDocument::SortRows(std::shared_ptr<RowSort> sort, SortStep step, std::function<void(const std::vector<int>&)> landed)
{
    if (!sort) return;
    // Every other change is settled first: the sort starts from the data as they stand.
    SettleCount();
    SettleSort();
    sorting_ = sort;
    sortStep_ = step;
    // An Undo or a Redo is on the history once its step is taken: its index then, for a Cancel.
    sortIndex_ = -1;
    sortLanded_ = std::move(landed);
    // Only a change in the history is sorted beside, so that a Cancel can take it back; a
    // change held to join the next one is sorted at once.
    const bool beside = !views_.empty() && holding_ == Holding::None &&
                        views_.front()->SortBeside(sort, [this, sort] { LandSort(sort); });
    if (beside) return;
    sort->Run(neverStopped);
    LandSort(sort);
}

void DataDocument::LandSort(const std::shared_ptr<RowSort>& sort)
{
    if (!sort || sort != sorting_) return;
    sorting_.reset();
    auto landed = std::exchange(sortLanded_, {});
    if (!sort->Fits(*sheet_, model_)) {
        // The data it read changed meanwhile (a change that did not wait for it): the same
        // sort is taken afresh and done here.
        const std::shared_ptr<RowSort> again = sort->Again(*sheet_, model_);
        again->Run(neverStopped);
        TakeSort(*again);
        if (landed) landed(again->Order());
        return;
    }
    TakeSort(*sort);
    if (landed) landed(sort->Order());
}

void DataDocument::StopSort()
{
    if (sorting_) sorting_->Stop();
    sorting_.reset();
    sortLanded_ = {};
}

void DataDocument::CancelSort()
{
    if (!sorting_) return;
    const SortStep step = sortStep_;
    const bool passed = sortIndex_ == history_->index();
    StopSort();
    // The Undo or Redo that began the sort has moved the history only: the history goes back
    // to where it was, the data never having moved.
    if (step != SortStep::New && passed) {
        replaying_ = true;
        if (step == SortStep::Undone) history_->redo();
        else history_->undo();
        replaying_ = false;
    }
    ShowHistory(false);
}

std::vector<int> DataDocument::SettleSort()
{
    if (!sorting_) return {};
    const std::shared_ptr<RowSort> pending = sorting_;
    pending->Stop();
    // The same sort, done here from the data as they stand (those it was taken from).
    const std::shared_ptr<RowSort> here = pending->Again(*sheet_, model_);
    sorting_ = here;
    here->Run(neverStopped);
    LandSort(here);
    return here->Order();
}
