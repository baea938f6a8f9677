// The document's counts: the column named as them, read into the model at every raise of
// the revision, so that every window sees them as soon as the cells change.
#include "document/DataDocument.h"

#include "document/CountsReading.h"
#include "model/SheetModel.h"

void DataDocument::Raise()
{
    ++revision_;
    FollowCounts();
}

void DataDocument::SetCountsColumn(int c) { countsColumn_ = c >= 1 && c <= sheet_->ColumnCount() ? c : 0; }

void DataDocument::FollowCounts()
{
    // A column gone (a new table) names none.
    if (countsColumn_ > sheet_->ColumnCount()) countsColumn_ = 0;
    if (countsColumn_ < 1) {
        countsRefusal_.clear();
        countedTotal_ = model_.Observations();
        if (model_.Counted()) model_.SetCount({});
        return;
    }
    Counts::Reading reading = Counts::Read(*sheet_, countsColumn_ - 1);
    countsRefusal_ = std::move(reading.Refusal);
    countedTotal_ = countsRefusal_.isEmpty() ? reading.Total : model_.Observations();
    model_.SetCount(std::move(reading.Counts));
}
