#include "analyses/TwoWayChiSquare.h"

#include "analyses/ReportNumbers.h"
#include "analyses/TwoWayDisplay.h"
#include "model/DataModel.h"
#include "model/GroupCounts.h"
#include "model/LevelOrder.h"
#include "model/TwoWayTable.h"
#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"

#include <memory>

using Arrays::At;

namespace TwoWay {

namespace {

// The level codes of the variable, in descending order of its counts inside the slice
// (levels of equal count in level order, as every window lists them) or in the order the
// user chose, keeping only the levels with a margin.
std::vector<int> ShownLevels(const DataModel& data, int variable, const std::vector<double>& margins)
{
    std::vector<double> counts;
    Numerics::GroupCounts(data, variable, 0, counts);
    const std::vector<int> order = LevelOrder::ListedByCount(data, variable, counts);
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
    auto cross = std::make_shared<TwoWayTable>();
    cross->TwoWayTableDataByGroup(data, response, group, 0, 0, 0); // counts alone
    if (cross->Refused) return Stats::RefusedTable(cross->Refusal());
    if (!cross->Counts || cross->Counts->Rows < 2 || cross->Counts->Columns < 2) return table;
    auto rows = std::make_shared<const std::vector<int>>(ShownLevels(data, response, cross->RowTotal));
    auto columns = std::make_shared<const std::vector<int>>(ShownLevels(data, group, cross->ColumnTotal));
    // No observation holds both values: there is nothing to test.
    if (rows->empty() || columns->empty()) return table;

    const double total = cross->Total; // without a value variable the sum of the counts
    auto expected = [cross, total](int r, int c) { return cross->RowTotal[At(r)] * cross->ColumnTotal[At(c)] / total; };
    double statistic = 0;
    for (const int r : *rows)
        for (const int c : *columns) {
            const double e = expected(r, c);
            const double observed = cross->Counts->Cell(r, c);
            statistic += (e - observed) * (e - observed) / e;
        }
    const int shownRows = static_cast<int>(rows->size());
    const int df = (shownRows - 1) * (static_cast<int>(columns->size()) - 1);
    // With a single shown row or column every expected count is the observed one: the
    // statistic is 0 on no degree of freedom, and nothing speaks against independence.
    const double p = df >= 1 ? Numerics::ChiSquareCumulative(statistic, df) : 1.0;
    const QString results[3][2] = {{QStringLiteral("Chi-Square"), Reports::Sig(statistic)},
                                   {QStringLiteral("df"), QString::number(df)},
                                   {QStringLiteral("P"), Reports::PTable(p)}};

    QString widths = QString::number(LabelWidth);
    for (std::size_t k = 0; k < columns->size(); ++k) widths += u',' + QString::number(ColumnWidth);
    table.ColumnCount = static_cast<int>(columns->size()) + 1;
    table.ColumnWidths = widths;

    // "Expected" and the bold group labels; a row of expected counts per response level,
    // its label bold; a blank row; the statistic, its degrees of freedom and P.
    ReportGrid grid;
    grid.Rows = shownRows + 5;
    grid.Columns = *table.ColumnCount;
    grid.HeadingRows = 1;
    grid.Cell = [cross, rows, columns, expected, results, shownRows](int row, int column) {
        if (row == 0) {
            if (column == 0) return ReportCell{QStringLiteral("Expected"), false, {}};
            return ReportCell{cross->Column[At((*columns)[At(column - 1)])], true, {}};
        }
        if (row <= shownRows) {
            const int r = (*rows)[At(row - 1)];
            if (column == 0) return ReportCell{cross->Row[At(r)], true, {}};
            return ReportCell{Reports::Sig(expected(r, (*columns)[At(column - 1)])), false, {}};
        }
        const int result = row - shownRows - 2; // after the blank row
        if (result < 0 || result > 2 || column > 1) return ReportCell{};
        return ReportCell{results[result][column], false, {}};
    };
    table.SetGrid(std::move(grid));
    table.KeyRows = 3;
    return table;
}

} // namespace TwoWay
