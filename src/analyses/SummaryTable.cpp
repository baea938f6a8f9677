// The numerical summaries of a continuous variable, overall or one column per level of a
// By variable, and its association with a second continuous variable.
#include "analyses/StatsTables.h"

#include "analyses/Association.h"
#include "analyses/NumericalSummaries.h"
#include "model/DataModel.h"
#include "model/Extraction.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Sorting.h"

#include <cmath>
#include <memory>
#include <limits>

namespace Stats {

namespace {

using Arrays::At;

void WriteColumn(ReportTable& table, std::vector<double>& values, int column)
{
    Numerics::OneSort(values);
    const std::array<QString, SummaryRows> texts = NumericalStats(values);
    for (int row = 1; row < SummaryRows; ++row) table.Cell(row, column, texts[At(row)]);
}

} // namespace

ReportTable SummaryTable(const DataModel& data, int c, int b, bool byIsNumeric)
{
    ReportTable table;
    if (b < 1) {
        for (const QString& label : SummaryLabels()) table.AddRow(label);
        std::vector<double> values = Extraction::Numerical(data, c, QString()).Values;
        WriteColumn(table, values, 1);
        table.ColumnCount = 2;
        table.ColumnWidths = QStringLiteral("50%,50%");
        return table;
    }

    const int k = b <= UBound(data.Groups) ? data.Groups[At(b)] : 0;
    std::vector<QString> labels;
    data.Names(b, labels);
    std::vector<std::vector<double>> byLevel = Extraction::NumericalByLevel(data, c, b, QString());
    if (UBound(byLevel) < k) byLevel.resize(At(k) + 1, std::vector<double>{0.0});

    // A numeric By variable orders its columns by the numbers its labels read as; any other
    // by the level means of the summarised variable.
    std::vector<double> keys(At(k) + 1, 0.0);
    for (int i = 1; i <= k; ++i) {
        if (byIsNumeric) keys[At(i)] = i <= UBound(labels) ? LabelNumber(labels[At(i)]) : 0.0;
        else keys[At(i)] = UBound(byLevel[At(i)]) >= 1 ? Numerics::Mean(byLevel[At(i)])
                                                       : std::numeric_limits<double>::quiet_NaN();
    }
    const std::vector<int> order = SummaryColumnOrder(keys);

    const QString width = SummaryColumnWidth(k);
    QString widths = width;
    for (int g = 1; g <= UBound(order); ++g) widths += u',' + width;
    table.ColumnCount = k + 1;
    table.ColumnWidths = widths;

    // The level columns are made when read, a column's summaries at a time: a By variable
    // of many levels keeps its values, not seventeen texts per level.
    struct Columns {
        std::vector<QString> Labels;
        std::vector<std::vector<double>> Sorted; // per level
        std::vector<int> Order;
        int Level = 0; // the level whose texts are kept
        std::array<QString, SummaryRows> Texts;
    };
    auto columns = std::make_shared<Columns>();
    for (auto& values : byLevel) Numerics::OneSort(values);
    columns->Labels = std::move(labels);
    columns->Sorted = std::move(byLevel);
    columns->Order = order;
    ReportGrid grid;
    grid.Rows = SummaryRows;
    grid.Columns = UBound(order) + 1;
    grid.HeadingRows = 1;
    grid.Cell = [columns](int row, int column) {
        if (column == 0) return ReportCell{SummaryLabels()[At(row)], false, {}};
        const int level = columns->Order[At(column)];
        if (row == 0) return ReportCell{level <= UBound(columns->Labels) ? columns->Labels[At(level)] : QString(), true, {}};
        if (columns->Level != level) {
            columns->Texts = NumericalStats(columns->Sorted[At(level)]);
            columns->Level = level;
        }
        return ReportCell{columns->Texts[At(row)], false, {}};
    };
    grid.BodyShapes = [columns](int column) {
        return column == 0 ? std::vector<CellRoom::NumberShape>{{}} : NumericalStatsShapes(columns->Sorted[At(columns->Order[At(column)])]);
    };
    table.SetGrid(std::move(grid));
    return table;
}

ReportTable AssociationTable(const DataModel& data, int x, int y, Method method)
{
    const Extraction::Pairs pairs = Extraction::NumericalBi(data, x, y, 0, 0, QString(), QString());
    const std::vector<double>& xs = pairs.X;
    const std::vector<double>& ys = pairs.Y;
    const int n = std::max(UBound(xs), 0);

    ReportTable table;
    table.ColumnCount = 2;
    table.ColumnWidths = QStringLiteral("10%,90%");
    table.AddRow(QString());
    table.AddRow(QStringLiteral("n"));
    table.Cell(1, 1, QString::number(n));
    if (n > 1)
        for (const LabelledText& row : AssociationRows(method, xs, ys)) table.Cell(table.AddRow(row.Label), 1, row.Value);
    return table;
}

} // namespace Stats
