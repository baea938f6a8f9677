#include "plots/common/ChosenVariable.h"

#include "model/DataModel.h"
#include "data/PopupPosition.h"
#include "numerics/Arrays.h"

namespace {

// The variable of the popup's item as its kind's list now holds it: the position the item
// keeps while that position still holds the item's column, else the column's present
// position (a reclassification moves positions, not columns); 0 when the item names none
// or its column is no longer of that kind within the bound.
int Chosen(const QComboBox* menu, int bound, int (DataModel::*ofColumn)(int) const, const DataModel& data)
{
    const int position = PopupPosition(menu);
    if (position < 1) return 0;
    const int column = PopupColumn(menu);
    const int now = column > 0 ? (data.*ofColumn)(column) : position;
    return now >= 1 && now <= bound ? now : 0;
}

} // namespace

int ChosenCategorical(const DataModel& data, const QComboBox* menu)
{
    return Chosen(menu, UBound(data.Groups()), &DataModel::CategoricalOfColumn, data);
}

int ChosenContinuous(const DataModel& data, const QComboBox* menu)
{
    return Chosen(menu, UBound(data.Present()), &DataModel::NumericOfColumn, data);
}
