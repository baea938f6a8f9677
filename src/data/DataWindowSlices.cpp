// The slice windows: their tests handed to the document, which flags each observation
// inside when every open slice window accepts it; and the chain that follows every change
// of it (levels, colours, children); and the slice windows as the history keeps them and
// puts them back (DocumentView's slots).
#include "data/CutWindow.h"
#include "data/DataWindow.h"
#include "data/LabelWindow.h"
#include "model/SheetModel.h"

#include "numerics/Arrays.h"

#include <algorithm>

using Arrays::At;

void DataWindow::UpdateSliced()
{
    std::vector<DataDocument::SliceTest> tests;
    for (int i = 1; i <= UBound(slices_); ++i) {
        CutWindow* slice = slices_[At(i)];
        if (!slice) continue;
        // The slice window lists the values as they stand before it is asked about them.
        slice->FollowData();
        tests.push_back({slice->Variable(), [slice](const QString& value) { return slice->IncludeCase(value); }});
    }
    doc_.Slice(tests);
    ShowNewLevels();
}

void DataWindow::ShowNewLevels()
{
    sheet_->RepaintAll();
    ColourObservations();
    UpdateChildren();
}

void DataWindow::SlicesOff()
{
    // With no slice window open every observation is inside the slice already.
    bool open = false;
    for (int i = 1; i <= UBound(slices_) && !open; ++i) open = slices_[At(i)] != nullptr;
    if (!open) return;
    // Every window closed is one change.
    doc_.OpenEdit();
    for (int i = 1; i <= UBound(slices_); ++i)
        if (CutWindow* slice = slices_[At(i)]) slice->Dismiss();
    UpdateSliced();
    doc_.CloseEdit(QStringLiteral("Slice"));
}

void DataWindow::PrefaceSheet()
{
    doc_.HoldEdits();
    ColoursOff();
    SlicesOff();
    doc_.JoinNextEdit();
}

int DataWindow::RegisterSlice(CutWindow& slice, int slot)
{
    if (slot >= 1 && slot <= UBound(slices_) && !slices_[At(slot)]) {
        slices_[At(slot)] = &slice;
        return slot;
    }
    slices_.emplace_back(&slice);
    return UBound(slices_);
}

bool DataWindow::UnregisterSlice(int id, const CutWindow& slice)
{
    if (id < 1 || id > UBound(slices_) || slices_[At(id)] != &slice) return false;
    slices_[At(id)] = nullptr;
    return true;
}

std::vector<QWidget*> DataWindow::FloatingWindows() const
{
    std::vector<QWidget*> windows;
    for (int i = 1; i <= UBound(slices_); ++i)
        if (slices_[At(i)]) windows.push_back(slices_[At(i)]);
    if (colourLabels_) windows.push_back(colourLabels_);
    return windows;
}

std::vector<SliceSlot> DataWindow::SliceSlots() const
{
    std::vector<SliceSlot> kept;
    for (int i = 1; i <= UBound(slices_); ++i) {
        const CutWindow* slice = slices_[At(i)];
        kept.push_back(slice ? SliceSlot{true, slice->Applied(), slice->pos()} : SliceSlot{});
    }
    return kept;
}

void DataWindow::PutSliceSlots(const std::vector<SliceSlot>& wantedSlots)
{
    const int count = std::max(UBound(slices_), static_cast<int>(wantedSlots.size()));
    for (int i = 1; i <= count; ++i) {
        CutWindow* open = i <= UBound(slices_) ? slices_[At(i)].data() : nullptr;
        const SliceSlot* wanted = i <= static_cast<int>(wantedSlots.size()) ? &wantedSlots[At(i - 1)] : nullptr;
        if (!wanted || !wanted->Open) {
            if (open) open->Dismiss();
        } else if (open) {
            open->Choose(wanted->Chosen);
        } else {
            // A window the change closed opens again where it stood.
            auto* window = new CutWindow(*this, i, &wanted->Chosen);
            window->move(wanted->Place);
            window->show();
        }
    }
}
