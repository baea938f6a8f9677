/*
 * Copies a document's settings, without its cells, into a plain state and puts such a state onto a
 * document. Columns are matched by position. Column types go in before the slice, because a new
 * condition's default column is read from the categorical flags. Slice conditions are only stored
 * here; the row flags follow when the document next slices.
 */
#include "document/DocumentState.h"

#include "document/DataDocument.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <utility>

using Arrays::At;

namespace {

bool TreatedAs(const std::vector<bool>& flags, int i) { return i >= 1 && i <= UBound(flags) && flags[At(i)]; }

} // namespace

DocumentState StateOf(const DataDocument& document)
{
    const DataModel& model = document.Model();
    DocumentState state;
    const int columns = document.Sheet().ColumnCount();
    state.Columns.resize(static_cast<std::size_t>(columns));
    for (int c = 1; c <= columns; ++c) {
        DocumentState::Column& column = state.Columns[At(c - 1)];
        column.Categorical = TreatedAs(model.TreatAsCategorical(), model.CategoricalOfColumn(c));
        // The document keeps them from index 1.
        const std::vector<QString>& order = document.ChosenOrder(c);
        // Element 0 is unused, so {"", "Low", "High"} is kept as {"Low", "High"}.
        if (order.size() > 1) column.Order.assign(order.begin() + 1, order.end());
    }
    state.Slice = document.SliceConditions();
    state.Colour = document.ColourVariable();
    state.Counts = document.CountsColumn();
    state.ConfidencePercent = document.ConfidencePercent();
    return state;
}

void TakeState(DataDocument& document, const DocumentState& state)
{
    DataModel& model = document.EditModel();
    // A state of five columns put on a sheet of three gives only its first three.
    const int columns = std::min(document.Sheet().ColumnCount(), static_cast<int>(state.Columns.size()));
    bool typed = false;
    for (int c = 1; c <= columns; ++c) {
        // Only a column that can be either kind takes a type; the others have theirs.
        if (model.CategoricalOfColumn(c) < 1 || model.NumericOfColumn(c) < 1) continue;
        // The call stands before the || so that it still runs once typed is true.
        typed = document.TreatColumnAs(c, state.Columns[At(c - 1)].Categorical) || typed;
    }
    if (typed) model.UpdateVariableTally();
    for (int c = 1; c <= columns; ++c) {
        const std::vector<QString>& order = state.Columns[At(c - 1)].Order;
        std::vector<QString> fromOne{QString()};
        fromOne.insert(fromOne.end(), order.begin(), order.end());
        // An empty order is passed on too, clearing any the document had.
        document.SetChosenOrder(c, order.empty() ? std::vector<QString>{} : std::move(fromOne));
    }
    // The conditions take names of this document's own, in their order.
    std::vector<SliceCondition> conditions;
    for (const SliceCondition& condition : state.Slice) {
        SliceCondition taken = document.NewSliceCondition();
        // A column outside the sheet, such as 7 of 5, leaves the condition on the first
        // categorical column.
        taken.Column = condition.Column >= 1 && condition.Column <= columns ? condition.Column : taken.Column;
        taken.Every = condition.Every;
        taken.Inside = condition.Inside;
        conditions.push_back(std::move(taken));
    }
    document.SetSliceConditions(std::move(conditions));
    document.ColourBy(state.Colour);
    document.SetCountsColumn(state.Counts);
    document.SetConfidencePercent(state.ConfidencePercent);
}
