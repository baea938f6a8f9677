#include "document/RowSort.h"

#include "model/SelectionOrder.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"
#include "numerics/Parallel.h"
#include "numerics/RadixSort.h"
#include "numerics/TextOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

using Arrays::At;

std::vector<int> SortedRows(const DataModel& model, int sheetRows, int column, bool texts, bool descending)
{
    const int n = std::min(model.Observations(), sheetRows);
    std::vector<int> order(At(n) + 1, 0);
    for (int i = 1; i <= n; ++i) order[At(i)] = i;
    // The kind of comparison follows the sheet, not the model; a column whose kind changed
    // through edits since the last classification, and that the model does not list under
    // that kind, does not move.
    // Each row's key: a categorical text's rank among the column's distinct texts, each
    // text sorted once; a number's bits in the numbers' order, a missing one after every
    // present one.
    std::vector<std::uint64_t> keys;
    if (texts) {
        if (const int k = model.CategoricalOfColumn(column + 1); k > 0 && k <= UBound(model.Categorical())) {
            const CategoricalColumn& cells = model.Categorical()[At(k)];
            std::vector<std::u16string_view> distinct(cells.Texts() + 1);
            for (std::uint32_t t = 0; t < distinct.size(); ++t) {
                const QStringView text = cells.TextOfCode(t);
                distinct[t] = std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size()));
            }
            // Texts equal in the text order share a rank.
            const std::vector<std::uint32_t> rank = TextOrder::Ranks(distinct);
            keys.assign(At(n) + 1, rank[0]);
            for (int j = 1; j <= n && j <= UBound(cells); ++j) keys[At(j)] = rank[cells.CodeAt(At(j))];
        }
    } else if (const int v = model.NumericOfColumn(column + 1); v > 0 && v <= UBound(model.Present())) {
        const NumberColumn& values = model.Continuous()[At(v)];
        const std::vector<bool>& present = model.Present()[At(v)];
        keys.assign(At(n) + 1, std::numeric_limits<std::uint64_t>::max());
        bool ordered = true;
        for (int j = 1; j <= n && j <= UBound(values) && j <= UBound(present); ++j) {
            if (!present[At(j)]) continue;
            // -0 and 0 compare equal, so they share a key.
            const double value = values[At(j)] == 0 ? 0.0 : values[At(j)];
            // A NaN compares with nothing: the rows are compared as pairs, as ever.
            if (std::isnan(value)) ordered = false;
            keys[At(j)] = RadixSort::OrderedKey(value);
        }
        if (!ordered) {
            keys.clear();
            order = SelectionOrder::Order(n, [&](int a, int b) {
                if (!present[At(a)] || !present[At(b)]) return present[At(a)] && !present[At(b)];
                return values[At(a)] < values[At(b)];
            });
        }
    }
    if (!keys.empty()) order = SelectionOrder::OrderOfKeys(keys);
    if (descending) {
        const std::vector<int> copy = order;
        for (int i = 1; i <= n; ++i) order[At(i)] = copy[At(n - i + 1)];
    }
    // Rows 0 .. n - 1 take their new order; any row beyond the observations stays.
    std::vector<int> rows(At(sheetRows));
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
    for (int i = 1; i <= n; ++i) rows[At(i - 1)] = order[At(i)] - 1;
    return rows;
}

RowSort::RowSort(const SheetModel& sheet, const DataModel& model)
    : sheetRows_(sheet.RowCount()), observations_(model.Observations())
{
    std::vector<int> numerics, categoricals;
    for (int b = 1; b <= UBound(model.ContinuousVariable()); ++b) numerics.push_back(b);
    for (int k = 1; k <= UBound(model.CategoricalVariable()); ++k) categoricals.push_back(k);
    part_ = model.Part(numerics, categoricals, false);
    // Which of the model's arrays are the sheet's, seen before anything moves: the part takes
    // those from the moved columns rather than moving them a second time.
    shared_ = model.SharedWithSheet();
    columns_ = sheet.Snapshots(std::min(UBound(model.Variable()), sheet.ColumnCount()));
    for (const CellColumn& column : columns_) {
        sheetNumbers_.push_back(column.Numbers());
        sheetCodes_.push_back(column.Codes());
    }
    values_ = model.Continuous();
    categoricals_ = model.Categorical();
}

RowSort::RowSort(const SheetModel& sheet, const DataModel& model, By by) : RowSort(sheet, model)
{
    by_ = by;
    byTexts_ = by.Column >= 0 && by.Column < sheet.ColumnCount() && model.IsCategoricalVariable(by.Column);
}

RowSort::RowSort(const SheetModel& sheet, const DataModel& model, std::vector<int> order) : RowSort(sheet, model)
{
    order_ = std::move(order);
}

std::shared_ptr<RowSort> RowSort::Again(const SheetModel& sheet, const DataModel& model) const
{
    if (by_) return std::make_shared<RowSort>(sheet, model, *by_);
    return std::make_shared<RowSort>(sheet, model, order_);
}

double RowSort::Cells() const { return static_cast<double>(sheetRows_) * std::max<std::size_t>(columns_.size(), 1); }

bool RowSort::Run(const std::atomic<bool>& stop, const std::function<void(double)>& tell)
{
    const auto stopped = [&] { return stop.load(std::memory_order_relaxed) || stopped_.load(std::memory_order_relaxed); };
    const auto told = [&](double done) {
        if (tell) tell(done);
        return !stopped();
    };
    if (by_) order_ = SortedRows(part_, sheetRows_, by_->Column, byTexts_, by_->Descending);
    if (!told(0.4)) return false;
    // Each column moves on its own, the columns side by side.
    Parallel::ForEach(static_cast<int>(columns_.size()), [&](int c) { columns_[At(c)].Reorder(order_); });
    if (!told(0.6)) return false;
    part_.ReorderObservations(order_, shared_, &columns_);
    if (!told(0.7)) return false;
    if (!part_.GetGroups([&](double done) { return told(0.7 + 0.3 * done); }) || stopped()) return false;
    return told(1.0);
}

bool RowSort::Fits(const SheetModel& sheet, const DataModel& model) const
{
    if (sheet.RowCount() != sheetRows_ || model.Observations() != observations_ ||
        sheet.ColumnCount() < static_cast<int>(columns_.size()) || model.Continuous().size() != values_.size() ||
        model.Categorical().size() != categoricals_.size())
        return false;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const CellColumn& cells = sheet.Column(static_cast<int>(c));
        if (cells.Size() != columns_[c].Size() || cells.Numbers() != sheetNumbers_[c] || cells.Codes() != sheetCodes_[c])
            return false;
    }
    for (std::size_t b = 1; b < values_.size(); ++b)
        if (!model.Continuous()[b].SharesWith(values_[b])) return false;
    for (std::size_t k = 1; k < categoricals_.size(); ++k)
        if (!model.Categorical()[k].SharesWith(categoricals_[k])) return false;
    return true;
}
