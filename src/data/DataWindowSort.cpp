// Sorting the sheet's rows by a clicked heading, then rebuilding the model from it.
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "data/SelectionOrder.h"
#include "data/SheetModel.h"

#include "numerics/Arrays.h"

using Arrays::At;

bool DataWindow::DataBox_SortColumn(int column)
{
    const int n = std::min(Observations, Sheet->RowCount());
    std::vector<int> order(At(n) + 1, 0);
    for (int i = 1; i <= n; ++i) order[At(i)] = i;
    // The kind of comparison follows the sheet, not the model; a column whose kind changed
    // through edits since the last classification, and that the model does not list under
    // that kind, does not move.
    if (IsCategoricalVariable(column)) {
        if (const int k = CategoricalOfColumn(column + 1); k > 0 && k <= UBound(Categorical)) {
            const CategoricalColumn& texts = Categorical[At(k)];
            order = SelectionOrder::Order(n, [&](int a, int b) { return Text::Compare(texts[At(a)], texts[At(b)]) < 0; });
        }
    } else if (const int v = NumericOfColumn(column + 1); v > 0 && v <= UBound(Present)) {
        const std::vector<double>& values = Continuous[At(v)];
        const std::vector<bool>& present = Present[At(v)];
        // Present values ascending, every missing value after them.
        order = SelectionOrder::Order(n, [&](int a, int b) {
            if (!present[At(a)] || !present[At(b)]) return present[At(a)] && !present[At(b)];
            return values[At(a)] < values[At(b)];
        });
    }
    if (DataBox->SortDirection(column) == -1) {
        const std::vector<int> copy = order;
        for (int i = 1; i <= n; ++i) order[At(i)] = copy[At(n - i + 1)];
    }
    // Rows 0 .. n - 1 take their new order; any row beyond the observations stays.
    std::vector<int> rows(At(Sheet->RowCount()));
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
    for (int i = 1; i <= n; ++i) rows[At(i - 1)] = order[At(i)] - 1;
    for (int c = 0; c < UBound(Variable) && c < Sheet->ColumnCount(); ++c) Sheet->SetColumn(c, Sheet->Column(c).Reordered(rows));
    ClassifyVariables();
    ColourObservations();
    RaiseUpdateFlags();
    return true;
}
