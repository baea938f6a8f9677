#include "analyses/CategoricalChoice.h"

#include "data/DataWindow.h"
#include "data/PopupPosition.h"
#include "numerics/Arrays.h"

int ChosenCategorical(const DataWindow* data, const QComboBox* menu)
{
    if (!data) return 0;
    const int v = PopupPosition(menu);
    if (v < 1 || v > UBound(data->CategoricalVariable) || v > UBound(data->Group)) return 0;
    return data->CategoricalVariable[Arrays::At(v)] == menu->currentText() ? v : 0;
}
