#include "analyses/TwoWayAnovaTable.h"

#include "analyses/ReportNumbers.h"
#include "model/DataModel.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

using Arrays::At;

namespace Inference {

namespace {

using Reports::Sig;

bool FactorOkay(const DataModel& data, int g)
{
    return g >= 1 && g <= UBound(data.Groups()) && g <= UBound(data.Code()) && g <= UBound(data.Categorical());
}

// A source's F and P against a denominator term; none when its sum of squares is not above 0.
std::optional<FTest> Test(double SS, double df, double denominatorSS, double denominatorDf)
{
    if (!(denominatorSS > 0)) return std::nullopt;
    const double F = (SS / df) / (denominatorSS / denominatorDf);
    return FTest{F, Numerics::FCumulative(F, df, denominatorDf)};
}

// The F and P cells of a source's row, left empty without a test.
void ShowTest(ReportTable& table, int row, const std::optional<FTest>& test)
{
    if (!test) return;
    table.Cell(row, 4, Sig(test->F));
    table.Cell(row, 5, Reports::PTable(test->P));
}

} // namespace

namespace {

// Walks the observations inside the slice with response v present and both factor cells
// filled, handing each one's cell, response and count to `take`. A row counted 0 holds no
// level, so it is passed by.
template <typename Take>
void WalkCells(const DataModel& data, int v, int r, int c, int rows, int columns, Take take)
{
    Extraction::Walk(
        data, {v}, rows > 0 && columns > 0,
        [&](int o) {
            const std::size_t at = At(o);
            if (data.Categorical()[At(r)][at].isEmpty() || data.Categorical()[At(c)][at].isEmpty()) return false;
            const int i = data.Code()[At(r)][at], j = data.Code()[At(c)][at];
            return i >= 1 && i <= rows && j >= 1 && j <= columns;
        },
        [&](int o) {
            const std::size_t at = At(o);
            take(data.Code()[At(r)][at], data.Code()[At(c)][at], data.Continuous()[At(v)][at], data.CountOf(o));
        });
}

int LevelsOf(const DataModel& data, int g, int other)
{
    return FactorOkay(data, g) && FactorOkay(data, other) ? data.Groups()[At(g)] : 0;
}

// Which levels hold observations and whether the cells they make are balanced, from the
// filled cells. The fewest and the most are each the first such cell row by row among the
// held levels' pairings, an empty one counting 0.
TwoWayAnova Shape(const CellSums& sums, std::vector<int>& I, std::vector<int>& J)
{
    TwoWayAnova anova;
    if (sums.Rows < 1 || sums.Columns < 1 || sums.RowStart.size() < At(sums.Rows) + 2) return anova;
    const auto begin = [&](int i) { return sums.RowStart[At(i)]; };
    const auto end = [&](int i) { return sums.RowStart[At(i) + 1]; };
    std::vector<char> heldColumn(At(sums.Columns) + 1, 0);
    for (const CellSums::Cell& cell : sums.Filled) heldColumn[At(cell.Column)] = 1;
    for (int i = 1; i <= sums.Rows; ++i)
        if (end(i) > begin(i)) I.push_back(i);
    for (int j = 1; j <= sums.Columns; ++j)
        if (heldColumn[At(j)]) J.push_back(j);
    anova.a = static_cast<int>(I.size());
    anova.b = static_cast<int>(J.size());
    if (anova.a < 2 || anova.b < 2) return anova;
    anova.most = {I[0], J[0], 0};
    anova.fewest = {I[0], J[0], std::numeric_limits<double>::infinity()};
    const bool full = sums.Filled.size() == I.size() * J.size();
    for (int i : I) {
        for (std::size_t k = begin(i); k < end(i); ++k) {
            const CellSums::Cell& cell = sums.Filled[k];
            if (cell.Count > anova.most.Count) anova.most = {i, cell.Column, cell.Count};
            if (full && cell.Count < anova.fewest.Count) anova.fewest = {i, cell.Column, cell.Count};
        }
        // Every cell of a held row is in a held column: the row's first gap is the first held
        // column it does not fill.
        if (full || anova.fewest.Count == 0) continue;
        std::size_t k = begin(i);
        for (int j : J) {
            if (k < end(i) && sums.Filled[k].Column == j) {
                ++k;
                continue;
            }
            anova.fewest = {i, j, 0};
            break;
        }
    }
    if (anova.fewest.Count != anova.most.Count) {
        anova.outcome = TwoWayAnova::Outcome::Unbalanced;
        return anova;
    }
    anova.outcome = TwoWayAnova::Outcome::Computed;
    anova.n = anova.most.Count;
    anova.N = anova.a * anova.b * anova.n;
    return anova;
}

// The counts of observations of a gathered cell: its responses, or their counts when given.
double CellCount(const Cells& cells, const Cells* counts, int i, int j)
{
    if (!counts) return UBound(cells[At(i)][At(j)]);
    if (i > UBound(*counts) || j > UBound((*counts)[At(i)])) return 0;
    const std::vector<double>& w = (*counts)[At(i)][At(j)];
    double total = 0;
    for (int k = 1; k <= UBound(w); ++k) total += w[At(k)];
    return total;
}

// The counts of gathered cells as filled cells (their sums left 0).
CellSums CountsOf(const Cells& cells, const Cells* weights)
{
    CellSums counts;
    counts.Rows = UBound(cells);
    counts.Columns = counts.Rows >= 1 ? UBound(cells[1]) : 0;
    counts.RowStart.assign(At(counts.Rows) + 2, 0);
    for (int i = 1; i <= counts.Rows; ++i) {
        counts.RowStart[At(i)] = counts.Filled.size();
        for (int j = 1; j <= counts.Columns && j <= UBound(cells[At(i)]); ++j)
            if (const double count = CellCount(cells, weights, i, j); count > 0) counts.Filled.push_back({j, count, 0.0});
    }
    counts.RowStart[At(counts.Rows) + 1] = counts.Filled.size();
    return counts;
}

} // namespace

Cells TwoWayCells(const DataModel& data, int v, int r, int c, Cells* counts)
{
    const int rows = LevelsOf(data, r, c), columns = LevelsOf(data, c, r);
    Cells cells(At(rows + 1), std::vector<std::vector<double>>(At(columns + 1), std::vector<double>{0.0}));
    if (counts) *counts = cells;
    WalkCells(data, v, r, c, rows, columns, [&](int i, int j, double y, double w) {
        cells[At(i)][At(j)].push_back(y);
        if (counts) (*counts)[At(i)][At(j)].push_back(w);
    });
    return cells;
}

CellSums TwoWayCellSums(const DataModel& data, int v, int r, int c)
{
    CellSums sums;
    sums.Rows = LevelsOf(data, r, c);
    sums.Columns = LevelsOf(data, c, r);
    std::vector<int> rowOf, columnOf;
    std::vector<double> response;
    std::vector<double> weight;
    WalkCells(data, v, r, c, sums.Rows, sums.Columns, [&](int i, int j, double y, double w) {
        rowOf.push_back(i);
        columnOf.push_back(j);
        response.push_back(y);
        weight.push_back(w);
    });
    // The observations of each row together, in row order: a counting sort by row level.
    std::vector<std::size_t> start(At(sums.Rows) + 2, 0);
    for (int i : rowOf) ++start[At(i) + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    std::vector<std::size_t> byRow(rowOf.size()), next = start;
    for (std::size_t o = 0; o < rowOf.size(); ++o) byRow[next[At(rowOf[o])]++] = o;
    // Each row's cells in the order met, then in column order; slot[j] is the place of
    // column j's cell in the row being summed, -1 for none yet.
    sums.RowStart.assign(start.size(), 0);
    std::vector<std::ptrdiff_t> slot(At(sums.Columns) + 1, -1);
    for (int i = 1; i <= sums.Rows; ++i) {
        const std::size_t first = sums.Filled.size();
        sums.RowStart[At(i)] = first;
        for (std::size_t k = start[At(i)]; k < start[At(i) + 1]; ++k) {
            const std::size_t o = byRow[k];
            const int j = columnOf[o];
            if (slot[At(j)] < 0) {
                slot[At(j)] = static_cast<std::ptrdiff_t>(sums.Filled.size());
                sums.Filled.push_back({j, 0, 0.0});
            }
            CellSums::Cell& cell = sums.Filled[static_cast<std::size_t>(slot[At(j)])];
            cell.Count += weight[o];
            cell.Sum += weight[o] * response[o];
        }
        const auto rowBegin = sums.Filled.begin() + static_cast<std::ptrdiff_t>(first);
        for (auto cell = rowBegin; cell != sums.Filled.end(); ++cell) slot[At(cell->Column)] = -1;
        std::sort(rowBegin, sums.Filled.end(),
                  [](const CellSums::Cell& x, const CellSums::Cell& y) { return x.Column < y.Column; });
    }
    sums.RowStart[At(sums.Rows) + 1] = sums.Filled.size();
    return sums;
}

const CellSums::Cell* CellSums::Find(int i, int j) const
{
    if (i < 1 || i > Rows || RowStart.size() < At(Rows) + 2) return nullptr;
    const auto first = Filled.begin() + static_cast<std::ptrdiff_t>(RowStart[At(i)]);
    const auto last = Filled.begin() + static_cast<std::ptrdiff_t>(RowStart[At(i) + 1]);
    const auto cell = std::lower_bound(first, last, j, [](const Cell& x, int column) { return x.Column < column; });
    return cell != last && cell->Column == j ? &*cell : nullptr;
}

double CellSums::CountAt(int i, int j) const
{
    const Cell* cell = Find(i, j);
    return cell ? cell->Count : 0;
}

double CellSums::MeanAt(int i, int j) const
{
    const Cell* cell = Find(i, j);
    return cell ? cell->Sum / cell->Count : std::nan("");
}

TwoWayAnova TwoWayShape(const CellSums& counts)
{
    std::vector<int> I, J;
    return Shape(counts, I, J);
}

TwoWayAnova TwoWayAnalysis(const Cells& cells, const Cells* counts)
{
    return TwoWayAnalysis(cells, CountsOf(cells, counts), counts);
}

TwoWayAnova TwoWayAnalysis(const Cells& cells, const CellSums& sums, const Cells* counts)
{
    // The levels holding observations, in level order.
    std::vector<int> I, J;
    TwoWayAnova anova = Shape(sums, I, J);
    if (anova.outcome != TwoWayAnova::Outcome::Computed) return anova;
    const double n = anova.n;
    // Sums of other observations than the cells' would read past a cell: the cells' own
    // counts decide then.
    for (int i : I)
        for (int j : J)
            if (i > UBound(cells) || j > UBound(cells[At(i)]) || CellCount(cells, counts, i, j) != n ||
                (counts && UBound((*counts)[At(i)][At(j)]) != UBound(cells[At(i)][At(j)])))
                return TwoWayAnalysis(cells, counts);
    // Each response's count: 1 without counts.
    const auto weight = [counts](int i, int j, int k) { return counts ? (*counts)[At(i)][At(j)][At(k)] : 1.0; };

    // Every mean is taken of the responses less the first one: on values far from 0 (1e8
    // plus a small spread) the differences keep the digits that raw sums would lose.
    const double shift = cells[At(I[0])][At(J[0])][1];
    const int a = anova.a, b = anova.b;
    std::vector<double> cellMean(At(a * b)), rowMean(At(a), 0.0), columnMean(At(b), 0.0);
    double grand = 0;
    for (int p = 0; p < a; ++p)
        for (int q = 0; q < b; ++q) {
            const auto& y = cells[At(I[At(p)])][At(J[At(q)])];
            double sum = 0;
            for (int k = 1; k <= UBound(y); ++k) sum += weight(I[At(p)], J[At(q)], k) * (y[At(k)] - shift);
            const double mean = sum / n;
            cellMean[At(p * b + q)] = mean;
            rowMean[At(p)] += mean / b;
            columnMean[At(q)] += mean / a;
            grand += mean / (a * b);
        }
    for (int p = 0; p < a; ++p) anova.SSA += (rowMean[At(p)] - grand) * (rowMean[At(p)] - grand);
    for (int q = 0; q < b; ++q) anova.SSB += (columnMean[At(q)] - grand) * (columnMean[At(q)] - grand);
    anova.SSA *= n * b;
    anova.SSB *= n * a;
    for (int p = 0; p < a; ++p)
        for (int q = 0; q < b; ++q) {
            const double mean = cellMean[At(p * b + q)];
            const double interaction = mean - rowMean[At(p)] - columnMean[At(q)] + grand;
            anova.SSAB += n * interaction * interaction;
            const auto& y = cells[At(I[At(p)])][At(J[At(q)])];
            for (int k = 1; k <= UBound(y); ++k) {
                const double w = weight(I[At(p)], J[At(q)], k);
                const double x = y[At(k)] - shift;
                anova.SSE += w * ((x - mean) * (x - mean));
                anova.SST += w * ((x - grand) * (x - grand));
            }
        }
    return anova;
}

TwoWayAnalysed TwoWayAnovaOf(const DataModel& data, int v, int r, int c)
{
    // The counts of the filled cells decide first: an unbalanced table, the rule with many
    // levels, is judged without a count for every cell or gathering any cell's responses.
    TwoWayAnalysed analysed;
    analysed.Sums = TwoWayCellSums(data, v, r, c);
    analysed.Anova = TwoWayShape(analysed.Sums);
    if (analysed.Anova.outcome != TwoWayAnova::Outcome::Computed) return analysed;
    Cells counts;
    const Cells cells = TwoWayCells(data, v, r, c, data.Counted() ? &counts : nullptr);
    analysed.Anova = TwoWayAnalysis(cells, analysed.Sums, data.Counted() ? &counts : nullptr);
    return analysed;
}

double TwoWayAnalysed::ResidualStandardDeviation() const
{
    if (Anova.outcome != TwoWayAnova::Outcome::Computed || !(Anova.dfE() > 0)) return 0;
    return std::sqrt(Anova.SSE / Anova.dfE());
}

TwoWayTests TwoWayTestsOf(const TwoWayAnova& anova, bool rowFixed, bool columnFixed)
{
    TwoWayTests tests;
    if (anova.outcome != TwoWayAnova::Outcome::Computed) return tests;
    const double dfA = anova.a - 1, dfB = anova.b - 1, dfAB = dfA * dfB, dfE = anova.dfE();
    const auto denominator = [&](bool otherFixed) {
        return otherFixed && dfE > 0 ? std::pair{anova.SSE, dfE} : std::pair{anova.SSAB, dfAB};
    };
    const auto [rowSS, rowDf] = denominator(columnFixed);
    tests.Rows = Test(anova.SSA, dfA, rowSS, rowDf);
    const auto [columnSS, columnDf] = denominator(rowFixed);
    tests.Columns = Test(anova.SSB, dfB, columnSS, columnDf);
    if (dfE > 0) tests.Interaction = Test(anova.SSAB, dfAB, anova.SSE, dfE);
    return tests;
}

namespace {

QString LevelName(const std::vector<QString>& levels, int level)
{
    return level >= 1 && level < static_cast<int>(levels.size()) ? levels[At(level)] : QString::number(level);
}

} // namespace

ReportTable TwoWayAnovaTable(const TwoWayAnova& anova, const QString& rowName, const QString& columnName,
                             bool rowFixed, bool columnFixed, const std::vector<QString>& rowLevels,
                             const std::vector<QString>& columnLevels)
{
    ReportTable table;
    if (anova.outcome == TwoWayAnova::Outcome::Empty) return table;
    if (anova.outcome == TwoWayAnova::Outcome::Unbalanced) {
        // The table alone says nothing of why: what the analysis needs, and the cells that
        // show it is not so.
        table.AddRow(QStringLiteral("Unbalanced"));
        table.AddRow(QStringLiteral("Needs balanced cells: every pairing of levels with the same count."));
        const auto cell = [&](const char* which, const TwoWayAnova::Cell& c) {
            table.AddRow(QStringLiteral("%1: %2 in %3 %4 \u00d7 %5 %6")
                             .arg(QString::fromLatin1(which), Reports::Whole(c.Count), rowName,
                                  LevelName(rowLevels, c.Row), columnName, LevelName(columnLevels, c.Column)));
        };
        cell("Fewest", anova.fewest);
        cell("Most", anova.most);
        return table;
    }
    const QString heading[] = {"Source", "df", "SS", "MS", "F", "P"};
    table.AddRow(heading[0]);
    for (int c = 1; c < 6; ++c) table.Cell(0, c, heading[c]);
    const double dfA = anova.a - 1, dfB = anova.b - 1, dfAB = dfA * dfB, dfE = anova.dfE();
    auto source = [&table](const QString& name, double df, double SS, bool withMS) {
        const int row = table.AddRow(name);
        table.Cell(row, 1, Reports::Whole(df));
        table.Cell(row, 2, Sig(SS));
        if (withMS) table.Cell(row, 3, Sig(SS / df));
        return row;
    };
    const TwoWayTests tests = TwoWayTestsOf(anova, rowFixed, columnFixed);
    ShowTest(table, source(rowName, dfA, anova.SSA, true), tests.Rows);
    ShowTest(table, source(columnName, dfB, anova.SSB, true), tests.Columns);
    ShowTest(table, source(QStringLiteral("Interaction"), dfAB, anova.SSAB, true), tests.Interaction);
    if (dfE > 0) source(QStringLiteral("Error"), dfE, anova.SSE, true);
    source(QStringLiteral("Total"), anova.N - 1, anova.SST, false);
    return table;
}

} // namespace Inference
