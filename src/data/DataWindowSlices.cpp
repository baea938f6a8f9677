// The slice: one flag per observation, true when every open slice window accepts it; and
// the chain that follows every change of it (levels, colours, children).
#include "data/CutWindow.h"
#include "data/DataWindow.h"
#include "data/LabelWindow.h"
#include "data/SheetModel.h"

#include "numerics/Arrays.h"


using Arrays::At;

void DataWindow::UpdateSliced()
{
    model_.SliceAll();
    for (int i = 1; i <= UBound(slices_); ++i) {
        CutWindow* slice = slices_[At(i)];
        if (!slice) continue;
        const int v = slice->Variable();
        for (int j = 1; j <= model_.Observations; ++j) {
            if (!model_.Sliced[At(j)]) continue;
            if (v == 0 || !slice->IncludeCase(std::as_const(model_.Categorical)[At(v)][At(j)])) model_.Sliced[At(j)] = false;
        }
    }
    sheet_->RepaintAll();
    model_.GetGroups();
    ColourObservations();
    UpdateChildren();
}

void DataWindow::SlicesOff()
{
    for (int i = 1; i <= UBound(slices_); ++i)
        if (CutWindow* slice = slices_[At(i)]) slice->close();
    UpdateSliced();
}

int DataWindow::RegisterSlice(CutWindow& slice)
{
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
