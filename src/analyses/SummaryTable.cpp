// The numerical summaries of a continuous variable, overall or one column per level of a
// By variable, and its association with a second continuous variable.
#include "analyses/StatsTables.h"

#include "analyses/Association.h"
#include "analyses/NumericalSummaries.h"
#include "model/DataModel.h"
#include "model/Extraction.h"
#include "model/LevelOrder.h"

#include "numerics/Arrays.h"
#include "numerics/Sorting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace Stats {

namespace {

using Arrays::At;

void WriteColumn(ReportTable& table, std::vector<double>& values, int column)
{
    Numerics::OneSort(values);
    const std::array<QString, SummaryRows> texts = NumericalStats(values);
    for (int row = 1; row < SummaryRows; ++row) table.Cell(row, column, texts[At(row)]);
}

// The values of numeric variable c by the levels of categorical variable b, every level's
// in one block, each in the order of its rows: a By variable of 500,000 levels is two
// arrays, not 500,000 of its own.
class LevelBlocks {
public:
    LevelBlocks(const DataModel& data, int c, int b, int levels)
    {
        const Extraction::CodedColumn column = Extraction::NumericalGroup(data, c, b, QString());
        start_.assign(At(levels) + 2, 0);
        const int n = std::min(UBound(column.Values), UBound(column.Codes));
        auto known = [&](int code) { return code >= 1 && code <= levels; };
        for (int i = 1; i <= n; ++i)
            if (const int code = column.Codes[At(i)]; known(code)) ++start_[At(code) + 1];
        for (std::size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
        values_.resize(start_.back());
        std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
        for (int i = 1; i <= n; ++i)
            if (const int code = column.Codes[At(i)]; known(code)) values_[next[At(code)]++] = column.Values[At(i)];
    }
    int Levels() const { return static_cast<int>(start_.size()) - 2; }
    // Level k's values from index 1 into `into` (none for a level out of range).
    void Copy(int k, std::vector<double>& into) const
    {
        into.assign(1, 0.0);
        if (k < 1 || k > Levels()) return;
        into.insert(into.end(), values_.begin() + static_cast<std::ptrdiff_t>(start_[At(k)]),
                    values_.begin() + static_cast<std::ptrdiff_t>(start_[At(k) + 1]));
    }
    // The mean of level k's values, added in the order of their rows; NaN for a level
    // without values or out of range.
    double Mean(int k) const
    {
        if (k < 1 || k > Levels() || start_[At(k)] == start_[At(k) + 1]) return std::numeric_limits<double>::quiet_NaN();
        double sum = 0;
        for (std::size_t i = start_[At(k)]; i < start_[At(k) + 1]; ++i) sum += values_[i];
        return sum / static_cast<double>(start_[At(k) + 1] - start_[At(k)]);
    }

private:
    std::vector<double> values_;
    std::vector<std::size_t> start_; // level k's values: values_[start_[k]] up to values_[start_[k + 1]]
};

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

    const int k = b <= UBound(data.Groups()) ? data.Groups()[At(b)] : 0;
    std::vector<QString> labels;
    data.Names(b, labels);
    auto blocks = std::make_shared<const LevelBlocks>(data, c, b, k);

    // A numeric By variable orders its columns by the numbers its labels read as; any other
    // by the level means of the summarised variable; either in the order the user chose.
    std::vector<double> keys(At(k) + 1, 0.0);
    for (int i = 1; i <= k; ++i)
        keys[At(i)] = byIsNumeric ? (i <= UBound(labels) ? LabelNumber(labels[At(i)]) : 0.0) : blocks->Mean(i);
    const std::vector<int> order = LevelOrder::Listed(data, b, SummaryColumnOrder(keys));

    const QString width = SummaryColumnWidth(k);
    QString widths = width;
    for (int g = 1; g <= UBound(order); ++g) widths += u',' + width;
    table.ColumnCount = k + 1;
    table.ColumnWidths = widths;

    // The level columns are made when read, a column's summaries at a time, from its values
    // sorted then: a By variable of many levels keeps its values, not seventeen texts per
    // level, and sorts the levels it shows.
    struct Columns {
        std::vector<QString> Labels;
        std::shared_ptr<const LevelBlocks> Blocks;
        std::vector<int> Order;
        int Level = 0;               // the level whose values are sorted
        std::vector<double> Sorted{0.0};
        int TextsLevel = 0;          // the level whose texts are kept
        std::array<QString, SummaryRows> Texts;
        const std::vector<double>& SortedOf(int level)
        {
            if (Level != level) {
                Blocks->Copy(level, Sorted);
                Numerics::OneSort(Sorted);
                Level = level;
            }
            return Sorted;
        }
    };
    auto columns = std::make_shared<Columns>();
    columns->Labels = std::move(labels);
    columns->Blocks = std::move(blocks);
    columns->Order = order;
    ReportGrid grid;
    grid.Rows = SummaryRows;
    grid.Columns = UBound(order) + 1;
    grid.HeadingRows = 1;
    grid.Cell = [columns](int row, int column) {
        if (column == 0) return ReportCell{SummaryLabels()[At(row)], false, {}};
        const int level = columns->Order[At(column)];
        if (row == 0) return ReportCell{level <= UBound(columns->Labels) ? columns->Labels[At(level)] : QString(), true, {}};
        if (columns->TextsLevel != level) {
            columns->Texts = NumericalStats(columns->SortedOf(level));
            columns->TextsLevel = level;
        }
        return ReportCell{columns->Texts[At(row)], false, {}};
    };
    grid.BodyShapes = [columns](int column) {
        return column == 0 ? std::vector<CellRoom::NumberShape>{{}}
                           : NumericalStatsShapes(columns->SortedOf(columns->Order[At(column)]));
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
