// The slice: one flag per observation, true when every open slice window accepts it; and
// the chain that follows every change of it (levels, colours, children).
#include "data/CutWindow.h"
#include "data/DataWindow.h"
#include "data/LabelWindow.h"
#include "model/SheetModel.h"

#include "numerics/Arrays.h"


using Arrays::At;

void DataWindow::UpdateSliced()
{
    doc_.Raise();
    model_.SliceAll();
    for (int i = 1; i <= UBound(slices_); ++i) {
        CutWindow* slice = slices_[At(i)];
        if (!slice) continue;
        // The slice window lists the values as they stand before it is asked about them.
        slice->FollowData();
        const int v = slice->Variable();
        if (v < 1 || v > UBound(model_.Categorical)) {
            for (int j = 1; j <= model_.Observations; ++j) model_.Sliced[At(j)] = false;
            continue;
        }
        // Each distinct text is looked up once; a row then reads its text's answer.
        const CategoricalColumn& column = std::as_const(model_.Categorical)[At(v)];
        std::vector<char> included(static_cast<std::size_t>(column.Texts()) + 1, 0);
        for (std::uint32_t code = 1; code <= column.Texts(); ++code) included[code] = slice->IncludeCase(column.TextOfCode(code));
        for (int j = 1; j <= model_.Observations; ++j)
            if (model_.Sliced[At(j)] && !included[column.CodeAt(At(j))]) model_.Sliced[At(j)] = false;
    }
    model_.GetGroups();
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
