// The numerical summaries of a continuous variable, overall or one column per level of a
// By variable, and its association with a second continuous variable.
#include "analyses/StatsTables.h"

#include "analyses/Association.h"
#include "analyses/NumericalSummaries.h"
#include "model/DataModel.h"
#include "model/CountedExtraction.h"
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

// Sorts values by value, their counts along; without counts (every count 1) the values alone,
// by the faster sort.
void SortSample(Numerics::CountedValues& sample, bool counted)
{
    if (counted) Numerics::SortCounted(sample);
    else Numerics::OneSort(sample.Values);
}

void WriteColumn(ReportTable& table, Numerics::CountedValues& sample, bool counted, int column)
{
    SortSample(sample, counted);
    const std::array<QString, SummaryRows> texts = NumericalStats(sample);
    for (int row = 1; row < SummaryRows; ++row) table.Cell(row, column, texts[At(row)]);
}

// The values of numeric variable c and their rows' counts by the levels of categorical
// variable b, every level's in one block, each in the order of its rows (rows counted 0 left
// out): a By variable of 500,000 levels is three arrays, not 500,000 of its own.
class LevelBlocks {
public:
    LevelBlocks(const DataModel& data, int c, int b, int levels) : counted_(data.Counted())
    {
        const Extraction::CodedColumn column = Extraction::NumericalGroup(data, c, b, QString());
        start_.assign(At(levels) + 2, 0);
        const int n = std::min({UBound(column.Values), UBound(column.Codes), UBound(column.Rows)});
        auto known = [&](int i) {
            const int code = column.Codes[At(i)];
            return code >= 1 && code <= levels && data.CountOf(column.Rows[At(i)]) > 0;
        };
        for (int i = 1; i <= n; ++i)
            if (known(i)) ++start_[At(column.Codes[At(i)]) + 1];
            else if (column.Codes[At(i)] >= 1 && column.Codes[At(i)] <= levels) ++rowsCountedZero_;
        for (std::size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
        values_.resize(start_.back());
        counts_.resize(start_.back());
        std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
        for (int i = 1; i <= n; ++i)
            if (known(i)) {
                const std::size_t at = next[At(column.Codes[At(i)])]++;
                values_[at] = column.Values[At(i)];
                counts_[at] = data.CountOf(column.Rows[At(i)]);
            }
    }
    int Levels() const { return static_cast<int>(start_.size()) - 2; }
    bool Counted() const { return counted_; }
    int RowsCountedZero() const { return rowsCountedZero_; }
    // Level k's values and counts from index 1 into `into` (none for a level out of range).
    void Copy(int k, Numerics::CountedValues& into) const
    {
        into.Values.assign(1, 0.0);
        into.Counts.assign(1, 0.0);
        if (k < 1 || k > Levels()) return;
        const auto first = static_cast<std::ptrdiff_t>(start_[At(k)]);
        const auto last = static_cast<std::ptrdiff_t>(start_[At(k) + 1]);
        into.Values.insert(into.Values.end(), values_.begin() + first, values_.begin() + last);
        into.Counts.insert(into.Counts.end(), counts_.begin() + first, counts_.begin() + last);
    }
    // The mean of level k's observations, added in the order of their rows; NaN for a level
    // without values or out of range.
    double Mean(int k) const
    {
        if (k < 1 || k > Levels() || start_[At(k)] == start_[At(k) + 1]) return std::numeric_limits<double>::quiet_NaN();
        double sum = 0;
        double n = 0;
        for (std::size_t i = start_[At(k)]; i < start_[At(k) + 1]; ++i) {
            sum += counts_[i] * values_[i];
            n += counts_[i];
        }
        return sum / n;
    }

private:
    bool counted_ = false;
    int rowsCountedZero_ = 0;
    std::vector<double> values_;
    std::vector<double> counts_;
    std::vector<std::size_t> start_; // level k's values: values_[start_[k]] up to values_[start_[k + 1]]
};

// The sentence under the table for rows counted 0, in its first column (none without).
void SayCountedZero(ReportTable& table, int rows)
{
    const QString sentence = Extraction::CountedZeroSentence(rows);
    if (!sentence.isEmpty()) table.AddRow(sentence);
}

} // namespace

ReportTable SummaryTable(const DataModel& data, int c, int b, bool byIsNumeric)
{
    ReportTable table;
    if (b < 1) {
        for (const QString& label : SummaryLabels()) table.AddRow(label);
        Extraction::CountedColumn column = Extraction::CountedNumerical(data, c, QString());
        WriteColumn(table, column.Sample, data.Counted(), 1);
        SayCountedZero(table, column.RowsCountedZero);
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
        Numerics::CountedValues Sorted;
        int TextsLevel = 0;          // the level whose texts are kept
        std::array<QString, SummaryRows> Texts;
        const Numerics::CountedValues& SortedOf(int level)
        {
            if (Level != level) {
                Blocks->Copy(level, Sorted);
                SortSample(Sorted, Blocks->Counted());
                Level = level;
            }
            return Sorted;
        }
    };
    auto columns = std::make_shared<Columns>();
    columns->Labels = std::move(labels);
    columns->Blocks = std::move(blocks);
    columns->Order = order;
    // Rows counted 0 are said in a last row, under the level columns.
    const QString countedZero = Extraction::CountedZeroSentence(columns->Blocks->RowsCountedZero());
    ReportGrid grid;
    grid.Rows = SummaryRows + (countedZero.isEmpty() ? 0 : 1);
    grid.Columns = UBound(order) + 1;
    grid.HeadingRows = 1;
    grid.Cell = [columns, countedZero](int row, int column) {
        if (row == SummaryRows) return ReportCell{column == 0 ? countedZero : QString(), false, {}};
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
    ReportTable table;
    table.ColumnCount = 2;
    table.ColumnWidths = QStringLiteral("10%,90%");
    table.AddRow(QString());
    table.AddRow(QStringLiteral("n"));
    if (!data.Counted()) {
        const int n = std::max(UBound(pairs.X), 0);
        table.Cell(1, 1, QString::number(n));
        if (n > 1)
            for (const LabelledText& row : AssociationRows(method, pairs.X, pairs.Y))
                table.Cell(table.AddRow(row.Label), 1, row.Value);
        return table;
    }
    const Extraction::CountedBi counted = Extraction::WithCounts(data, pairs);
    const double n = Numerics::Total(Numerics::CountedValues{counted.Pairs.X, counted.Pairs.Counts});
    table.Cell(1, 1, QString::number(static_cast<qlonglong>(n)));
    if (n > 1)
        for (const LabelledText& row : AssociationRows(method, counted.Pairs)) table.Cell(table.AddRow(row.Label), 1, row.Value);
    SayCountedZero(table, counted.RowsCountedZero);
    return table;
}

} // namespace Stats
