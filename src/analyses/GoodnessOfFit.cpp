#include "analyses/GoodnessOfFit.h"

#include "analyses/ReportNumbers.h"
#include "analyses/Frequencies.h"
#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Descriptive.h"
#include "numerics/StringRoutines.h"

using Arrays::At;

namespace Categorical {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }
using Reports::Sig;
QString Label(const std::vector<QString>& labels, int i) { return i <= UBound(labels) ? labels[At(i)] : QString(); }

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
        const int row = table.AddRow(Label(labels, i));
        table.Cell(row, 1, Stats::CountText(observed));
        table.Cell(row, ProbabilityColumn, Sig(probabilities[At(i)]));
        table.Cell(row, 3, Sig(expected));
        table.CellBold(row, 0);
        if (expected > 0) {
            statistic += (observed - expected) * (observed - expected) / expected;
            ++contributing;
        }
    }
    result.ProbabilityRows = k;
    table.AddRow(QString());
    table.Cell(table.AddRow(QStringLiteral("Chi-square")), 1, Sig(statistic));
    const int df = contributing - 1;
    table.Cell(table.AddRow(QStringLiteral("DF")), 1, QString::number(df));
    // Below one degree of freedom the upper tail is not defined: the cell stays empty.
    const int p = table.AddRow(QStringLiteral("P"));
    if (df >= 1) table.Cell(p, 1, Text(Numerics::PValueTable(Numerics::ChiSquareCumulative(statistic, df))));
    return result;
}

} // namespace Categorical
