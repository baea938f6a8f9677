// The document's counts: the column named as them, read into the model at every raise of
// the revision, so that every window sees them as soon as the cells change, and its heading
// marked in the sheet.
#include "document/DataDocument.h"

#include "document/CountsReading.h"
#include "model/SheetModel.h"

void DataDocument::Raise()
{
    ++revision_;
    FollowCounts();
    FollowColour();
}

void DataDocument::SetCountsColumn(int c) { countsColumn_ = c >= 1 && c <= sheet_->ColumnCount() ? c : 0; }

void DataDocument::FollowCounts()
{
    // A column gone (a new table) names none.
    if (countsColumn_ > sheet_->ColumnCount()) countsColumn_ = 0;
    // The mark is how the heading shows, not the heading Save writes.
    sheet_->MarkHeading(countsColumn_ - 1, QStringLiteral(" (counts)"));
    Counts::Reading reading;
    if (countsColumn_ >= 1) reading = Counts::Read(*sheet_, countsColumn_ - 1);
    countsRefusal_ = std::move(reading.Refusal);
    countedTotal_ = countsRefusal_.isEmpty() && countsColumn_ >= 1 ? reading.Total : model_.Observations();
    // The levels are ordered by the observations they count, and a row counted 0 holds
    // none: counts that changed count the levels again, in the orders chosen.
    const auto before = model_.Count().Entries();
    const auto now = reading.Counts.Entries();
    // Counts alike stay the very array they are: the levels counted from it stand.
    if (before == now || *before == *now) return;
    model_.SetCount(std::move(reading.Counts));
    model_.GetGroups();
    KeepChosenOrders();
}
