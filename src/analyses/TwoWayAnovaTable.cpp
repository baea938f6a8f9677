#include "analyses/TwoWayAnovaTable.h"

#include "analyses/ReportNumbers.h"
#include "model/DataModel.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/StringRoutines.h"

#include <cmath>

using Arrays::At;

namespace Inference {

namespace {

using Reports::Sig;

bool FactorOkay(const DataModel& data, int g)
{
    return g >= 1 && g <= UBound(data.Groups) && g <= UBound(data.Code) && g <= UBound(data.Categorical);
}

int Count(const Cells& cells, int i, int j) { return UBound(cells[At(i)][At(j)]); }

// A source's F and P against a denominator term, left empty when its sum of squares is not
// above 0.
void Test(ReportTable& table, int row, double SS, int df, double denominatorSS, int denominatorDf)
{
    if (!(denominatorSS > 0)) return;
    const double F = (SS / df) / (denominatorSS / denominatorDf);
    table.Cell(row, 4, Sig(F));
    table.Cell(row, 5, QString::fromStdString(Numerics::PValueTable(Numerics::FCumulative(F, df, denominatorDf))));
}

} // namespace

namespace {

// Walks the observations inside the slice with response v present and both factor cells
// filled, handing each one's cell and response to `take`.
template <typename Take>
void WalkCells(const DataModel& data, int v, int r, int c, int rows, int columns, Take take)
{
    Extraction::Walk(
        data, {v}, rows > 0 && columns > 0,
        [&](int o) {
            const std::size_t at = At(o);
            if (data.Categorical[At(r)][at].isEmpty() || data.Categorical[At(c)][at].isEmpty()) return false;
            const int i = data.Code[At(r)][at], j = data.Code[At(c)][at];
            return i >= 1 && i <= rows && j >= 1 && j <= columns;
        },
        [&](int o) {
            const std::size_t at = At(o);
            take(data.Code[At(r)][at], data.Code[At(c)][at], data.Continuous[At(v)][at]);
        });
}

int LevelsOf(const DataModel& data, int g, int other)
{
    return FactorOkay(data, g) && FactorOkay(data, other) ? data.Groups[At(g)] : 0;
}

// Which levels hold observations and whether the cells they make are balanced, from a count
// per cell.
template <typename CountAt>
TwoWayAnova Shape(int rows, int columns, CountAt count, std::vector<int>& I, std::vector<int>& J)
{
    TwoWayAnova anova;
    std::vector<char> heldRow(At(rows) + 1, 0), heldColumn(At(columns) + 1, 0);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j)
            if (count(i, j) > 0) heldRow[At(i)] = heldColumn[At(j)] = 1;
    for (int i = 1; i <= rows; ++i)
        if (heldRow[At(i)]) I.push_back(i);
    for (int j = 1; j <= columns; ++j)
        if (heldColumn[At(j)]) J.push_back(j);
    anova.a = static_cast<int>(I.size());
    anova.b = static_cast<int>(J.size());
    if (anova.a < 2 || anova.b < 2) return anova;
    // Every held row has a filled cell in a held column, so equal counts are at least 1.
    const int n = count(I[0], J[0]);
    anova.fewest = anova.most = {I[0], J[0], n};
    for (int i : I)
        for (int j : J) {
            const int k = count(i, j);
            if (k < anova.fewest.Count) anova.fewest = {i, j, k};
            if (k > anova.most.Count) anova.most = {i, j, k};
        }
    if (anova.fewest.Count != anova.most.Count) {
        anova.outcome = TwoWayAnova::Outcome::Unbalanced;
        return anova;
    }
    anova.outcome = TwoWayAnova::Outcome::Computed;
    anova.n = n;
    anova.N = anova.a * anova.b * n;
    return anova;
}

} // namespace

Cells TwoWayCells(const DataModel& data, int v, int r, int c)
{
    const int rows = LevelsOf(data, r, c), columns = LevelsOf(data, c, r);
    Cells cells(At(rows + 1), std::vector<std::vector<double>>(At(columns + 1), std::vector<double>{0.0}));
    WalkCells(data, v, r, c, rows, columns, [&](int i, int j, double y) { cells[At(i)][At(j)].push_back(y); });
    return cells;
}

CellSums TwoWayCellSums(const DataModel& data, int v, int r, int c)
{
    CellSums sums;
    sums.Rows = LevelsOf(data, r, c);
    sums.Columns = LevelsOf(data, c, r);
    const std::size_t cells = static_cast<std::size_t>(sums.Rows) * static_cast<std::size_t>(sums.Columns);
    sums.Count.assign(cells + 1, 0);
    sums.Sum.assign(cells + 1, 0.0);
    WalkCells(data, v, r, c, sums.Rows, sums.Columns, [&](int i, int j, double y) {
        const std::size_t at = static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(sums.Columns) + static_cast<std::size_t>(j);
        ++sums.Count[at];
        sums.Sum[at] += y;
    });
    return sums;
}

std::vector<std::vector<double>> CellMeansOf(const CellSums& sums)
{
    std::vector<std::vector<double>> means(At(sums.Rows) + 1);
    for (int i = 1; i <= sums.Rows; ++i) {
        means[At(i)].assign(At(sums.Columns) + 1, 0.0);
        for (int j = 1; j <= sums.Columns; ++j) {
            const int count = sums.CountAt(i, j);
            means[At(i)][At(j)] = count > 0 ? sums.Sum[static_cast<std::size_t>((i - 1) * sums.Columns + j)] / count : std::nan("");
        }
    }
    return means;
}

TwoWayAnova TwoWayShape(const CellSums& counts)
{
    std::vector<int> I, J;
    return Shape(counts.Rows, counts.Columns, [&](int i, int j) { return counts.CountAt(i, j); }, I, J);
}

TwoWayAnova TwoWayAnalysis(const Cells& cells)
{
    const int rows = UBound(cells);
    const int columns = rows >= 1 ? UBound(cells[1]) : 0;
    // The levels holding observations, in level order.
    std::vector<int> I, J;
    TwoWayAnova anova = Shape(rows, columns, [&](int i, int j) { return Count(cells, i, j); }, I, J);
    if (anova.outcome != TwoWayAnova::Outcome::Computed) return anova;
    const int n = anova.n;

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
            for (int k = 1; k <= n; ++k) sum += y[At(k)] - shift;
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
            for (int k = 1; k <= n; ++k) {
                const double x = y[At(k)] - shift;
                anova.SSE += (x - mean) * (x - mean);
                anova.SST += (x - grand) * (x - grand);
            }
        }
    return anova;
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
                             .arg(QString::fromLatin1(which), QString::number(c.Count), rowName,
                                  LevelName(rowLevels, c.Row), columnName, LevelName(columnLevels, c.Column)));
        };
        cell("Fewest", anova.fewest);
        cell("Most", anova.most);
        return table;
    }
    const QString heading[] = {"Source", "df", "SS", "MS", "F", "P"};
    table.AddRow(heading[0]);
    for (int c = 1; c < 6; ++c) table.Cell(0, c, heading[c]);
    const int dfA = anova.a - 1, dfB = anova.b - 1, dfAB = dfA * dfB, dfE = anova.dfE();
    auto source = [&table](const QString& name, int df, double SS, bool withMS) {
        const int row = table.AddRow(name);
        table.Cell(row, 1, QString::number(df));
        table.Cell(row, 2, Sig(SS));
        if (withMS) table.Cell(row, 3, Sig(SS / df));
        return row;
    };
    // A factor is tested against the error when the other factor is fixed and there is an
    // error term, else against the interaction.
    auto denominator = [&](bool otherFixed) {
        return otherFixed && dfE > 0 ? std::pair{anova.SSE, dfE} : std::pair{anova.SSAB, dfAB};
    };
    const int rowFactor = source(rowName, dfA, anova.SSA, true);
    const auto [rowSS, rowDf] = denominator(columnFixed);
    Test(table, rowFactor, anova.SSA, dfA, rowSS, rowDf);
    const int columnFactor = source(columnName, dfB, anova.SSB, true);
    const auto [columnSS, columnDf] = denominator(rowFixed);
    Test(table, columnFactor, anova.SSB, dfB, columnSS, columnDf);
    const int interaction = source(QStringLiteral("Interaction"), dfAB, anova.SSAB, true);
    if (dfE > 0) {
        Test(table, interaction, anova.SSAB, dfAB, anova.SSE, dfE);
        source(QStringLiteral("Error"), dfE, anova.SSE, true);
    }
    source(QStringLiteral("Total"), anova.N - 1, anova.SST, false);
    return table;
}

} // namespace Inference
