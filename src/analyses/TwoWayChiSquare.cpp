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
    Numerics::GroupCounts(data, variable, 0, counts, RowWeight::Counted);
    const std::vector<int> order = LevelOrder::ListedByCount(data, variable, counts);
    std::vector<int> shown;
    for (int i = 1; i <= UBound(order); ++i) {
        const int level = order[At(i)];
        if (level >= 1 && level <= UBound(margins) && margins[At(level)] > 0) shown.push_back(level);
    }
    return shown;
}

} // namespace

double Independence::Expected(int r, int c) const
{
    return Cross->RowTotal[At(r)] * Cross->ColumnTotal[At(c)] / Cross->Total;
}

Independence IndependenceTest(const DataModel& data, int response, int group)
{
    Independence test;
    auto cross = std::make_shared<TwoWayTable>();
    cross->Weight = RowWeight::Counted;
    cross->TwoWayTableDataByGroup(data, response, group, 0, 0, 0); // counts alone
    test.Cross = cross;
    test.Rows = std::make_shared<const std::vector<int>>();
    test.Columns = test.Rows;
    if (cross->Refused || !cross->Counts || cross->Counts->Rows < 2 || cross->Counts->Columns < 2) return test;
    test.Rows = std::make_shared<const std::vector<int>>(ShownLevels(data, response, cross->RowTotal));
    test.Columns = std::make_shared<const std::vector<int>>(ShownLevels(data, group, cross->ColumnTotal));
    for (const int r : *test.Rows)
        for (const int c : *test.Columns) {
            const double e = test.Expected(r, c);
            const double observed = cross->Counts->Cell(r, c);
            test.Statistic += (e - observed) * (e - observed) / e;
        }
    test.Df = (static_cast<int>(test.Rows->size()) - 1) * (static_cast<int>(test.Columns->size()) - 1);
    // With a single shown row or column every expected count is the observed one: the
    // statistic is 0 on no degree of freedom, and nothing speaks against independence.
    test.P = test.Df >= 1 ? Numerics::ChiSquareCumulative(test.Statistic, test.Df) : 1.0;
    return test;
}

ReportTable ChiSquareTable(const DataModel& data, int response, int group)
{
    ReportTable table;
    const Independence test = IndependenceTest(data, response, group);
    const std::shared_ptr<const TwoWayTable> cross = test.Cross;
    if (cross->Refused) return Stats::RefusedTable(cross->Refusal());
    const auto rows = test.Rows;
    const auto columns = test.Columns;
    // No observation holds both values: there is nothing to test.
    if (rows->empty() || columns->empty()) return table;
    auto expected = [test](int r, int c) { return test.Expected(r, c); };
    const int shownRows = static_cast<int>(rows->size());
    const QString results[3][2] = {{QStringLiteral("Chi-Square"), Reports::Sig(test.Statistic)},
                                   {QStringLiteral("df"), QString::number(test.Df)},
                                   {QStringLiteral("P"), Reports::PTable(test.P)}};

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
