// The edit sheets' changes of the model: which columns are treated as categorical, and the
// order of a categorical variable's levels.
#include "data/DataWindow.h"
#include "data/SheetEdit.h"

#include "numerics/Arrays.h"

using Arrays::At;

namespace {

bool Flag(const std::vector<bool>& flags, int i) { return i >= 1 && i <= UBound(flags) && flags[At(i)]; }

void SetFlag(std::vector<bool>& flags, int i, bool on)
{
    if (i >= 1 && i <= UBound(flags)) flags[At(i)] = on;
}

} // namespace

bool DataWindow::TreatColumnAs(int c, bool categorical)
{
    OpenEdit();
    const int k = model_.CategoricalOfColumn(c);
    const bool changed = Flag(model_.TreatAsCategorical, k) != categorical;
    SetFlag(model_.TreatAsCategorical, k, categorical);
    SetFlag(model_.TreatAsContinuous, model_.NumericOfColumn(c), !categorical);
    return changed;
}

void DataWindow::TypesChanged()
{
    RaiseUpdateFlags();
    model_.UpdateVariableTally();
    CloseEdit(QStringLiteral("Types"));
}

void DataWindow::ReorderLevels(int v, const std::vector<int>& newLevel, const std::vector<QString>& labels)
{
    OpenEdit();
    ApplyLevelOrder(v, newLevel, labels);
    CloseEdit(QStringLiteral("Order"));
}

void DataWindow::ApplyLevelOrder(int v, const std::vector<int>& newLevel, const std::vector<QString>& labels)
{
    if (v < 1 || v > UBound(model_.Code) || v > UBound(model_.Group)) return;
    const int levels = UBound(newLevel);
    auto& codes = model_.Code[At(v)];
    for (int i = 1; i <= model_.Observations && i <= UBound(codes); ++i) {
        int& code = codes[At(i)];
        if (code >= 1 && code <= levels) code = newLevel[At(code)];
    }
    auto& names = model_.Group[At(v)].Name;
    for (int k = 1; k <= levels && k <= UBound(names) && k <= UBound(labels); ++k) names[At(k)] = labels[At(k)];
}
