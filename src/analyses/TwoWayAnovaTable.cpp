#include "analyses/TwoWayAnovaTable.h"

#include "analyses/ReportNumbers.h"
#include "data/DataModel.h"
#include "data/Extraction.h"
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

Cells TwoWayCells(const DataModel& data, int v, int r, int c)
{
    const bool factors = FactorOkay(data, r) && FactorOkay(data, c);
    const int rows = factors ? data.Groups[At(r)] : 0;
    const int columns = factors ? data.Groups[At(c)] : 0;
    Cells cells(At(rows + 1), std::vector<std::vector<double>>(At(columns + 1), std::vector<double>{0.0}));
    Extraction::Walk(
        data, {v}, factors,
        [&](int o) {
            const std::size_t at = At(o);
            if (data.Categorical[At(r)][at].isEmpty() || data.Categorical[At(c)][at].isEmpty()) return false;
            const int i = data.Code[At(r)][at], j = data.Code[At(c)][at];
            return i >= 1 && i <= rows && j >= 1 && j <= columns;
        },
        [&](int o) {
            const std::size_t at = At(o);
            cells[At(data.Code[At(r)][at])][At(data.Code[At(c)][at])].push_back(data.Continuous[At(v)][at]);
        });
    return cells;
}

std::vector<std::vector<double>> CellMeansOf(const Cells& cells)
{
    std::vector<std::vector<double>> means(cells.size());
    for (std::size_t i = 1; i < cells.size(); ++i) {
        means[i].assign(cells[i].size(), 0.0);
        for (std::size_t j = 1; j < cells[i].size(); ++j) {
            const std::vector<double>& cell = cells[i][j];
            double sum = 0;
            for (std::size_t k = 1; k < cell.size(); ++k) sum += cell[k];
            means[i][j] = cell.size() > 1 ? sum / static_cast<double>(cell.size() - 1) : std::nan("");
        }
    }
    return means;
}

TwoWayAnova TwoWayAnalysis(const Cells& cells)
{
    TwoWayAnova anova;
    const int rows = UBound(cells);
    const int columns = rows >= 1 ? UBound(cells[1]) : 0;
    // The levels holding observations, in level order.
    std::vector<int> I, J;
    for (int i = 1; i <= rows; ++i) {
        bool held = false;
        for (int j = 1; j <= columns; ++j) held = held || Count(cells, i, j) > 0;
        if (held) I.push_back(i);
    }
    for (int j = 1; j <= columns; ++j) {
        bool held = false;
        for (int i = 1; i <= rows; ++i) held = held || Count(cells, i, j) > 0;
        if (held) J.push_back(j);
    }
    anova.a = static_cast<int>(I.size());
    anova.b = static_cast<int>(J.size());
    if (anova.a < 2 || anova.b < 2) return anova;
    // Every held row has a filled cell in a held column, so equal counts are at least 1.
    const int n = Count(cells, I[0], J[0]);
    for (int i : I)
        for (int j : J)
            if (Count(cells, i, j) != n) {
                anova.outcome = TwoWayAnova::Outcome::Unbalanced;
                return anova;
            }
    anova.outcome = TwoWayAnova::Outcome::Computed;
    anova.n = n;
    anova.N = anova.a * anova.b * n;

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

ReportTable TwoWayAnovaTable(const TwoWayAnova& anova, const QString& rowName, const QString& columnName,
                             bool rowFixed, bool columnFixed)
{
    ReportTable table;
    if (anova.outcome == TwoWayAnova::Outcome::Empty) return table;
    if (anova.outcome == TwoWayAnova::Outcome::Unbalanced) {
        table.AddRow(QStringLiteral("Unbalanced"));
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
