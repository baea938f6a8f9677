#include "analyses/CategoricalChoice.h"

#include "data/DataWindow.h"
#include "data/PopupPosition.h"
#include "numerics/Arrays.h"

int ChosenCategorical(const DataWindow* data, const QComboBox* menu)
{
    if (!data) return 0;
    const int v = PopupPosition(menu);
    if (v < 1 || v > UBound(data->Model().CategoricalVariable) || v > UBound(data->Model().Group)) return 0;
    return data->Model().CategoricalVariable[Arrays::At(v)] == PopupText(menu) ? v : 0;
}
