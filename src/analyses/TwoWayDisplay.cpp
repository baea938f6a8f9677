#include "analyses/TwoWayDisplay.h"

#include "analyses/Frequencies.h"
#include "data/TwoWayTable.h"

#include "numerics/Arrays.h"

namespace Stats {

namespace {

using Arrays::At;

// The entries of an order that name a row (or column) with a positive margin, in order.
std::vector<int> Shown(const std::vector<int>& order, const std::vector<int>& margin, int size)
{
    std::vector<int> shown;
    for (int p = 1; p <= UBound(order); ++p) {
        const int index = order[At(p)];
        if (index >= 1 && index <= size && index <= UBound(margin) && margin[At(index)] > 0) shown.push_back(index);
    }
    return shown;
}

QString CellText(const TwoWayTable& table, int r, int c, Show show, Within within)
{
    const double n = table.Counts->Cell(r, c);
    if (show == Show::Count) return CountText(n);
    switch (within) {
    case Within::Total: return ShowProportion(show, n / static_cast<double>(table.Total));
    case Within::Variable: return ShowProportion(show, n / static_cast<double>(table.RowCount[At(r)]));
    case Within::By: return ShowProportion(show, n / static_cast<double>(table.ColumnCount[At(c)]));
    case Within::Nothing: break;
    }
    return QString();
}

} // namespace

ReportTable TwoWayDisplay(const TwoWayTable& table, const std::vector<int>& rowOrder,
                          const std::vector<int>& columnOrder, Show show, Within within)
{
    ReportTable report;
    report.AddRow(QString());
    const int rows = table.Counts ? table.Counts->Rows : 0;
    const int columns = table.Counts ? table.Counts->Columns : 0;
    const std::vector<int> shownColumns = Shown(columnOrder, table.ColumnCount, columns);
    const std::vector<int> shownRows = Shown(rowOrder, table.RowCount, rows);

    QString widths = QStringLiteral("120");
    int k = 0;
    for (int c : shownColumns) {
        ++k;
        report.Cell(0, k, c <= UBound(table.Column) ? table.Column[At(c)] : QString());
        report.CellBold(0, k);
        widths += QStringLiteral(",80");
    }
    report.ColumnCount = k + 1;
    report.ColumnWidths = widths;

    for (int r : shownRows) {
        const int i = report.AddRow(r <= UBound(table.Row) ? table.Row[At(r)] : QString());
        report.CellBold(i, 0);
        k = 0;
        for (int c : shownColumns) report.Cell(i, ++k, CellText(table, r, c, show, within));
    }
    return report;
}

int QuartileGroup(double y, double q1, double q2, double q3)
{
    if (y < q1) return 1;
    if (y < q2) return 2;
    if (y < q3) return 3;
    return 4;
}

} // namespace Stats
