/*
 * Turns a table of counts into a report whose cell texts are made on demand. The row and column
 * orders are first cut down to levels with a positive margin; the lists left fix the grid's size
 * and lead from a grid position back to a level of the table. A one-row report for a refused table
 * and the grouping of a value by quartiles stand beside it.
 */
#include "analyses/TwoWayDisplay.h"

#include "analyses/Frequencies.h"
#include "model/TwoWayTable.h"

#include "numerics/Arrays.h"

#include <memory>

namespace Stats {

namespace {

using Arrays::At;

// The entries of an order that name a row (or column) with a positive margin, in order.
std::vector<int> Shown(const std::vector<int>& order, const std::vector<double>& margin, int size)
{
    std::vector<int> shown;
    // Position 0 of an order is passed over, as levels count from 1: order {0, 3, 1} with margins
    // {0, 5, 0, 2} and size 3 gives {3, 1}.
    for (int p = 1; p <= UBound(order); ++p) {
        const int index = order[At(p)];
        if (index >= 1 && index <= size && index <= UBound(margin) && margin[At(index)] > 0) shown.push_back(index);
    }
    return shown;
}

// A row's or column's divisor is above zero here, because Shown lets through only positive
// margins. Within::Nothing with a Show other than Count gives an empty text.
QString CellText(const TwoWayTable& table, int r, int c, Show show, Within within)
{
    const double n = table.Counts->Cell(r, c);
    if (show == Show::Count) return CountText(n);
    switch (within) {
    case Within::Total: return ShowProportion(show, n / table.Total);
    case Within::Variable: return ShowProportion(show, n / table.RowCount[At(r)]);
    case Within::By: return ShowProportion(show, n / table.ColumnCount[At(c)]);
    case Within::Nothing: break;
    }
    return QString();
}

} // namespace

ReportTable TwoWayDisplay(const TwoWayTable& table, const std::vector<int>& rowOrder,
                          const std::vector<int>& columnOrder, Show show, Within within)
{
    // The table is kept by the report's grid, which makes each cell's text when it is read.
    struct Display {
        TwoWayTable Table;
        std::vector<int> Rows;
        std::vector<int> Columns;
    };
    auto shown = std::make_shared<Display>();
    shown->Table = table;
    const int rows = table.Counts ? table.Counts->Rows : 0;
    const int columns = table.Counts ? table.Counts->Columns : 0;
    shown->Columns = Shown(columnOrder, table.ColumnCount, columns);
    shown->Rows = Shown(rowOrder, table.RowCount, rows);
    const int k = static_cast<int>(shown->Columns.size());

    ReportTable report;
    QString widths = QStringLiteral("120");
    // Two shown columns give "120,80,80": 3 + 3 * 2 = 9 characters.
    widths.reserve(3 + 3 * k);
    for (int c = 0; c < k; ++c) widths += QStringLiteral(",80");
    report.ColumnCount = k + 1;
    report.ColumnWidths = widths;

    // Row 0 holds the bold labels of the shown columns; each row below, its bold label in
    // column 0 and its cells.
    ReportGrid grid;
    grid.Rows = static_cast<int>(shown->Rows.size()) + 1;
    grid.Columns = k + 1;
    grid.HeadingRows = 1;
    // The closure shares ownership of the Display, which therefore outlives this call. Grid column
    // 1 is entry 0 of Columns, hence the - 1.
    grid.Cell = [shown, show, within](int row, int column) {
        const TwoWayTable& t = shown->Table;
        const int c = column >= 1 ? shown->Columns[At(column - 1)] : 0;
        const int r = row >= 1 ? shown->Rows[At(row - 1)] : 0;
        if (row == 0) return column == 0 ? ReportCell{} : ReportCell{c <= UBound(t.Column) ? t.Column[At(c)] : QString(), true, {}};
        if (column == 0) return ReportCell{r <= UBound(t.Row) ? t.Row[At(r)] : QString(), true, {}};
        return ReportCell{CellText(t, r, c, show, within), false, {}};
    };
    report.SetGrid(std::move(grid));
    return report;
}

ReportTable RefusedTable(const QString& reason)
{
    ReportTable report;
    report.AddRow(reason);
    report.ColumnCount = 1;
    report.ColumnWidths = QStringLiteral("1*");
    return report;
}

// With quartiles 10, 20 and 30, a value of 20 gets group 3. If q1 and q2 are both 10, group 2
// stays empty, as 10 passes on to group 3. A NaN fails every comparison and gets 4.
int QuartileGroup(double y, double q1, double q2, double q3)
{
    if (y < q1) return 1;
    if (y < q2) return 2;
    if (y < q3) return 3;
    return 4;
}

} // namespace Stats
