// Sorting the sheet's rows by a clicked heading, then rebuilding the model from it.
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "data/SheetEdit.h"
#include "model/SelectionOrder.h"
#include "model/SheetModel.h"

#include "numerics/Arrays.h"

using Arrays::At;

bool DataWindow::DataBox_SortColumn(int column)
{
    SheetEdit& edit = OpenEdit();
    const int n = std::min(model_.Observations, sheet_->RowCount());
    std::vector<int> order(At(n) + 1, 0);
    for (int i = 1; i <= n; ++i) order[At(i)] = i;
    // The kind of comparison follows the sheet, not the model; a column whose kind changed
    // through edits since the last classification, and that the model does not list under
    // that kind, does not move.
    if (model_.IsCategoricalVariable(column)) {
        if (const int k = model_.CategoricalOfColumn(column + 1); k > 0 && k <= UBound(model_.Categorical)) {
            const CategoricalColumn& texts = model_.Categorical[At(k)];
            order = SelectionOrder::Order(n, [&](int a, int b) { return Text::Compare(texts[At(a)], texts[At(b)]) < 0; });
        }
    } else if (const int v = model_.NumericOfColumn(column + 1); v > 0 && v <= UBound(model_.Present)) {
        const std::vector<double>& values = model_.Continuous[At(v)];
        const std::vector<bool>& present = model_.Present[At(v)];
        // Present values ascending, every missing value after them.
        order = SelectionOrder::Order(n, [&](int a, int b) {
            if (!present[At(a)] || !present[At(b)]) return present[At(a)] && !present[At(b)];
            return values[At(a)] < values[At(b)];
        });
    }
    if (dataBox_->SortDirection(column) == -1) {
        const std::vector<int> copy = order;
        for (int i = 1; i <= n; ++i) order[At(i)] = copy[At(n - i + 1)];
    }
    // Rows 0 .. n - 1 take their new order; any row beyond the observations stays.
    std::vector<int> rows(At(sheet_->RowCount()));
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
    for (int i = 1; i <= n; ++i) rows[At(i - 1)] = order[At(i)] - 1;
    ApplySort(rows);
    edit.SetRows(std::move(rows));
    CloseEdit(QStringLiteral("Sort"));
    return true;
}

void DataWindow::ApplySort(const std::vector<int>& rows)
{
    for (int c = 0; c < UBound(model_.Variable) && c < sheet_->ColumnCount(); ++c) sheet_->SetColumn(c, sheet_->Column(c).Reordered(rows));
    ClassifyVariables();
    ColourObservations();
    RaiseUpdateFlags();
}
