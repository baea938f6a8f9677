#include "analyses/GoodnessOfFit.h"

#include "analyses/ReportNumbers.h"
#include "analyses/Frequencies.h"
#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Descriptive.h"
#include "numerics/StringRoutines.h"

#include <memory>

using Arrays::At;

namespace Categorical {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }
using Reports::Sig;
QString Label(const std::vector<QString>& labels, int i) { return i <= UBound(labels) ? labels[At(i)] : QString(); }

// What the table's grid makes its cells from: the labels, counts and probabilities of the
// levels (from index 1), the count of observations, and the result rows' two cells.
struct Levels {
    std::vector<QString> Labels;
    std::vector<double> Counts;
    std::vector<double> Probabilities;
    double N = 0;
    QString Results[3][2];
};

} // namespace

GoodnessOfFit GoodnessOfFitTable(const std::vector<QString>& labels, const std::vector<double>& counts,
                                 std::vector<double>& probabilities)
{
    GoodnessOfFit result;
    ReportTable& table = result.Table;
    table.ColumnCount = 4;
    table.ColumnWidths = QStringLiteral("122,95,95,95");
    const double n = Numerics::Sum(counts);
    if (!(n > 0)) return result;
    const int k = UBound(counts);
    table.AddRow(QString());
    if (k == 1) {
        table.Cell(0, 1, QStringLiteral("Observed"));
        const int row = table.AddRow(Label(labels, 1));
        table.Cell(row, 1, Stats::CountText(counts[1]));
        return result;
    }
    table.Cell(0, 1, QStringLiteral("Observed"));
    table.Cell(0, 2, QStringLiteral("Probability"));
    table.Cell(0, 3, QStringLiteral("Expected"));
    if (UBound(probabilities) != k) {
        Redim(probabilities, k);
        for (int i = 1; i <= k; ++i) probabilities[At(i)] = 1.0 / k;
    }
    double statistic = 0;
    int contributing = 0;
    for (int i = 1; i <= k; ++i) {
        const double observed = counts[At(i)];
        const double expected = probabilities[At(i)] * n;
        if (expected > 0) {
            statistic += (observed - expected) * (observed - expected) / expected;
            ++contributing;
        }
    }
    result.ProbabilityRows = k;
    const int df = contributing - 1;
    // Below one degree of freedom the upper tail is not defined: the cell stays empty.
    const QString p = df >= 1 ? Text(Numerics::PValueTable(Numerics::ChiSquareCumulative(statistic, df))) : QString();
    auto levels = std::make_shared<const Levels>(
        Levels{labels, counts, probabilities, n,
               {{QStringLiteral("Chi-square"), Sig(statistic)}, {QStringLiteral("DF"), QString::number(df)}, {QStringLiteral("P"), p}}});

    // A row per level, its label bold; a blank row; the statistic, its degrees of freedom and P.
    ReportGrid grid;
    grid.Rows = k + 4;
    grid.Columns = 4;
    grid.Cell = [levels, k](int row, int column) {
        if (row <= k) {
            const int i = row; // the level of the row
            switch (column) {
            case 0: return ReportCell{Label(levels->Labels, i), true, {}};
            case 1: return ReportCell{Stats::CountText(levels->Counts[At(i)]), false, {}};
            case ProbabilityColumn: return ReportCell{Sig(levels->Probabilities[At(i)]), false, {}};
            default: return ReportCell{Sig(levels->Probabilities[At(i)] * levels->N), false, {}};
            }
        }
        const int result = row - k - 2; // after the blank row
        if (result < 0 || result > 2 || column > 1) return ReportCell{};
        return ReportCell{levels->Results[result][column], false, {}};
    };
    table.SetGrid(std::move(grid));
    table.KeyRows = 3;
    return result;
}

} // namespace Categorical
