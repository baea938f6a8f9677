#include "plots/common/ChosenVariable.h"

#include "model/DataModel.h"
#include "data/PopupPosition.h"
#include "numerics/Arrays.h"

namespace {

// The position of the popup's item in the list, or the first entry of its name; 0 when
// neither names an entry below the bound.
int Chosen(const std::vector<QString>& list, int bound, const QComboBox* menu, int byName)
{
    const int v = PopupPosition(menu);
    if (v < 1) return 0;
    if (v <= UBound(list) && v <= bound && list[Arrays::At(v)] == menu->currentText()) return v;
    return byName <= bound ? byName : 0;
}

} // namespace

int ChosenCategorical(const DataModel& data, const QComboBox* menu)
{
    return Chosen(data.CategoricalVariable, UBound(data.Groups), menu, data.CategoricalID(menu->currentText()));
}

int ChosenContinuous(const DataModel& data, const QComboBox* menu)
{
    return Chosen(data.ContinuousVariable, UBound(data.Present), menu, data.ContinuousID(menu->currentText()));
}
