// The slice: one flag per observation, true when every open slice window accepts it; and
// the chain that follows every change of it (levels, colours, children).
#include "data/CutWindow.h"
#include "data/DataWindow.h"
#include "data/SheetModel.h"

#include "numerics/Arrays.h"


using Arrays::At;

void DataWindow::UpdateSliced()
{
    model_.SliceAll();
    for (int i = 1; i <= UBound(Slices); ++i) {
        CutWindow* slice = Slices[At(i)];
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
    for (int i = 1; i <= UBound(Slices); ++i)
        if (CutWindow* slice = Slices[At(i)]) slice->close();
    UpdateSliced();
}
