/*
 * The constructor turns slice and presence into one byte per row for each variable, and Pair and
 * Marked then read only those bytes and the values. The values are not copied: each Variable
 * points into the model's own column, so the model must outlive this object and its columns must
 * not be replaced or reallocated meanwhile. Pair gathers the joint rows into the caller's buffers,
 * while Marked hands out pointers.
 */
#include "model/PairSource.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"

#include <algorithm>

using Arrays::At;

namespace Extraction {

PairSource::PairSource(const DataModel& data, const std::vector<int>& variables)
    : rows_(std::max(std::min(data.Observations(), static_cast<int>(data.Sliced().size()) - 1), 0))
{
    for (int i = 1; i <= UBound(variables); ++i) {
        const int v = variables[At(i)];
        Variable variable;
        if (v >= 1 && v < static_cast<int>(data.Present().size()) && v < static_cast<int>(data.Continuous().size())) {
            const std::vector<bool>& present = data.Present()[At(v)];
            const auto& values = data.Continuous()[At(v)];
            variable.Values = values.data();
            variable.Counts.assign(At(rows_) + 1, 0);
            // The shortest array sets the reach, so no later loop reads past one of them; rows
            // beyond it keep the mark 0.
            variable.Covered = std::max(std::min({rows_, static_cast<int>(present.size()) - 1, UBound(values)}), 0);
            for (int r = 1; r <= variable.Covered; ++r) variable.Counts[At(r)] = data.Sliced()[At(r)] && present[At(r)] ? 1 : 0;
        }
        // Added even when the id does not exist, so that variables_[i] stays in step with
        // variables(i).
        variables_.push_back(std::move(variable));
    }
}

void PairSource::Pair(int i, int j, Pairs& into) const
{
    const Variable& a = variables_[At(i)];
    const Variable& b = variables_[At(j)];
    if (a.Values == nullptr || b.Values == nullptr) {
        into.X.assign(1, 0.0);
        into.Y.assign(1, 0.0);
        into.Rows.assign(1, 0);
        return;
    }
    WalkedRows.fetch_add(rows_, std::memory_order_relaxed);
    // Every row is written and the count moves on only where both are present: no branch
    // to mispredict where values are missing here and there.
    into.X.resize(At(rows_) + 1);
    into.Y.resize(At(rows_) + 1);
    into.Rows.resize(At(rows_) + 1);
    double* x = into.X.data();
    double* y = into.Y.data();
    int* rows = into.Rows.data();
    const unsigned char* ca = a.Counts.data();
    const unsigned char* cb = b.Counts.data();
    std::size_t found = 0;
    const int last = std::min(a.Covered, b.Covered);
    // found + 1 never exceeds r, so the writes stay inside the rows_ + 1 entries. With marks 1, 0,
    // 1 and 1, 1, 1, found goes 1, 1, 2: row 3 overwrites what row 2 left in entry 2.
    for (int r = 1; r <= last; ++r) {
        x[found + 1] = a.Values[r];
        y[found + 1] = b.Values[r];
        rows[found + 1] = r;
        found += ca[r] & cb[r];
    }
    into.X.resize(found + 1);
    into.Y.resize(found + 1);
    into.Rows.resize(found + 1);
    x[0] = y[0] = 0.0;
    rows[0] = 0;
}

Numerics::MarkedValues PairSource::Marked(int i) const
{
    const Variable& v = variables_[At(i)];
    if (v.Values == nullptr) return {};
    WalkedRows.fetch_add(v.Covered, std::memory_order_relaxed);
    return {v.Values, v.Counts.data(), v.Covered};
}

} // namespace Extraction
