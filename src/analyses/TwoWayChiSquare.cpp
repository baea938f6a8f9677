#include "analyses/TwoWayChiSquare.h"

#include "analyses/ReportNumbers.h"
#include "data/DataModel.h"
#include "data/GroupCounts.h"
#include "data/TwoWayTable.h"
#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Sorting.h"
#include "numerics/StringRoutines.h"

using Arrays::At;

namespace TwoWay {

namespace {

// The level codes of the variable, in descending order of its counts inside the slice
// (ties as the sorting routine leaves them), keeping only the levels with a margin.
std::vector<int> ShownLevels(const DataModel& data, int variable, const std::vector<double>& margins)
{
    std::vector<double> counts;
    Numerics::GroupCounts(data, variable, 0, counts);
    std::vector<int> order;
    Numerics::PermutationAscending(counts, order);
    std::vector<int> shown;
    for (int i = 1; i <= UBound(order); ++i) {
        const int level = order[At(i)];
        if (level >= 1 && level <= UBound(margins) && margins[At(level)] > 0) shown.push_back(level);
    }
    return shown;
}

} // namespace

ReportTable ChiSquareTable(const DataModel& data, int response, int group)
{
    ReportTable table;
    TwoWayTable cross;
    cross.TwoWayTableData(data, response, group, 0);
    if (!cross.Counts || cross.Counts->Rows < 2 || cross.Counts->Columns < 2) return table;
    const std::vector<int> rows = ShownLevels(data, response, cross.RowTotal);
    const std::vector<int> columns = ShownLevels(data, group, cross.ColumnTotal);
    // No observation holds both values: there is nothing to test.
    if (rows.empty() || columns.empty()) return table;

    table.AddRow(QStringLiteral("Expected"));
    QString widths = QString::number(LabelWidth);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const int column = static_cast<int>(k) + 1;
        table.Cell(0, column, cross.Column[At(columns[k])]);
        table.CellBold(0, column);
        widths += u',' + QString::number(ColumnWidth);
    }
    table.ColumnCount = static_cast<int>(columns.size()) + 1;
    table.ColumnWidths = widths;

    double statistic = 0;
    for (const int r : rows) {
        const int row = table.AddRow(cross.Row[At(r)]);
        table.CellBold(row, 0);
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const int c = columns[k];
            const double expected = cross.RowTotal[At(r)] * cross.ColumnTotal[At(c)] / cross.TotalSum;
            const double observed = cross.Counts->Cell(r, c);
            table.Cell(row, static_cast<int>(k) + 1, Reports::Sig(expected));
            statistic += (expected - observed) * (expected - observed) / expected;
        }
    }
    table.AddRow(QString());
    table.Cell(table.AddRow(QStringLiteral("Chi-Square")), 1, Reports::Sig(statistic));
    const int df = (static_cast<int>(rows.size()) - 1) * (static_cast<int>(columns.size()) - 1);
    table.Cell(table.AddRow(QStringLiteral("df")), 1, QString::number(df));
    // With a single shown row or column every expected count is the observed one: the
    // statistic is 0 on no degree of freedom, and nothing speaks against independence.
    const double p = df >= 1 ? Numerics::ChiSquareCumulative(statistic, df) : 1.0;
    table.Cell(table.AddRow(QStringLiteral("P")), 1, QString::fromStdString(Numerics::PValueTable(p)));
    return table;
}

} // namespace TwoWay
