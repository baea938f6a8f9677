// The tables of a categorical variable: its frequency table, and its two-way table against
// a By variable's levels or quartile groups.
#include "analyses/StatsTables.h"

#include "analyses/Frequencies.h"
#include "analyses/TwoWayDisplay.h"
#include "model/DataModel.h"
#include "model/Extraction.h"
#include "model/CountedExtraction.h"
#include "model/GroupCounts.h"
#include "model/LevelOrder.h"
#include "model/TwoWayTable.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Sorting.h"

#include <memory>

namespace Stats {

namespace {

using Arrays::At;

// The levels of categorical variable v by descending count inside the slice (each row as its
// count of observations where the data set has counts), levels of equal count in level
// order, or in the order the user chose; counts ends in that order.
std::vector<int> LevelOrder(const DataModel& data, int v, std::vector<double>& counts)
{
    Numerics::GroupCounts(data, v, 0, counts, RowWeight::Counted);
    return ::LevelOrder::ListedByCount(data, v, counts);
}

std::vector<int> LevelOrder(const DataModel& data, int v)
{
    std::vector<double> counts;
    return LevelOrder(data, v, counts);
}

} // namespace

ReportTable FrequencyTable(const DataModel& data, int v, Show show)
{
    std::vector<double> counts;
    const std::vector<int> perm = LevelOrder(data, v, counts);
    std::vector<QString> labels;
    data.Names(v, labels);
    return OneWayTable(labels, counts, perm, show);
}

ReportTable QuartileTwoWayTable(const DataModel& data, int v, int w, Show show, Within within)
{
    const TwoWayTable table = QuartileCounts(data, v, w);
    std::vector<int> columnOrder;
    Numerics::IdentityPermutation(4, columnOrder);
    return TwoWayDisplay(table, LevelOrder(data, v), columnOrder, show, within);
}

ReportTable LevelTwoWayTable(const DataModel& data, int v, int w, Show show, Within within)
{
    // Counts alone: the display needs neither means nor sums of squares.
    TwoWayTable table;
    table.Weight = RowWeight::Counted;
    table.TwoWayTableDataByGroup(data, v, w, 0, 0, 0);
    if (table.Refused) return RefusedTable(table.Refusal());
    return TwoWayDisplay(table, LevelOrder(data, v), LevelOrder(data, w), show, within);
}

TwoWayTable QuartileCounts(const DataModel& data, int v, int w)
{
    const int rows = v >= 1 && v <= UBound(data.Groups()) ? data.Groups()[At(v)] : 0;
    TwoWayTable table;
    table.Rows = rows;
    table.Columns = 4;
    table.Counts = std::make_shared<Matrix>(rows, 4);
    table.RowCount.assign(At(rows) + 1, 0);
    table.ColumnCount.assign(5, 0);
    data.Names(v, table.Row);
    table.Column.assign(5, QString());
    for (int g = 1; g <= 4; ++g) table.Column[At(g)] = QStringLiteral("Qtr") + QString::number(g);

    // The boundaries come from every By value inside the slice, whether or not the
    // observation has a value of the variable.
    // With counts, the quartiles are those of the values each repeated its row's count times.
    double q1 = 0, q2 = 0, q3 = 0;
    if (data.Counted()) {
        Extraction::CountedColumn x = Extraction::CountedNumerical(data, w, QString());
        Numerics::SortCounted(x.Sample);
        q1 = Numerics::CountedPercentile(x.Sample, 25);
        q2 = Numerics::CountedPercentile(x.Sample, 50);
        q3 = Numerics::CountedPercentile(x.Sample, 75);
    } else {
        Extraction::Column x = Extraction::Numerical(data, w, QString());
        Numerics::OneSort(x.Values);
        q1 = Numerics::Percentile(x.Values, 25);
        q2 = Numerics::Percentile(x.Values, 50);
        q3 = Numerics::Percentile(x.Values, 75);
    }

    if (rows < 1 || v > UBound(data.Code())) return table;
    const std::vector<int>& code = data.Code()[At(v)];
    Extraction::Walk(
        data, {w}, UBound(code) >= data.Observations(), [&](int i) { return code[At(i)] >= 1 && code[At(i)] <= rows; },
        [&](int i) {
            const int r = code[At(i)];
            const int g = QuartileGroup(data.Continuous()[At(w)][At(i)], q1, q2, q3);
            const double n = data.CountOf(i);
            table.Counts->Cell(r, g) += n;
            table.RowCount[At(r)] += n;
            table.ColumnCount[At(g)] += n;
            table.Total += n;
        });
    return table;
}

} // namespace Stats
