#include "analyses/GoodnessOfFit.h"

#include "analyses/ReportNumbers.h"
#include "analyses/Frequencies.h"
#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Descriptive.h"
#include "numerics/StringRoutines.h"

#include <cmath>
#include <limits>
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
    // What each probability is divided by for the expected counts.
    double Divisor = 1;
    bool Refused = false;
    // The lines under the blank row: label and value of each in turn, or the refusal alone.
    std::vector<QString> Below;
};

// The probabilities as the test takes them: each divided by Divisor, so that they sum to 1. As R's
// chisq.test with rescale.p, a sum within sqrt(epsilon) of 1 is taken as it stands. A
// hypothesis no rescaling makes one is refused with the reason.
struct Hypothesis {
    double Sum = 0;
    double Divisor = 1;
    QString Refusal;
};

Hypothesis Rescaled(const std::vector<double>& probabilities)
{
    Hypothesis h;
    for (int i = 1; i <= UBound(probabilities); ++i) {
        const double p = probabilities[At(i)];
        if (!std::isfinite(p)) {
            h.Refusal = QStringLiteral("No test: a probability is not a number.");
            return h;
        }
        if (p < 0) {
            h.Refusal = QStringLiteral("No test: a probability is negative.");
            return h;
        }
        h.Sum += p;
    }
    if (!(h.Sum > 0)) h.Refusal = QStringLiteral("No test: every probability is 0.");
    else if (!std::isfinite(h.Sum)) h.Refusal = QStringLiteral("No test: the probabilities are too large to add.");
    else if (std::fabs(h.Sum - 1) > std::sqrt(std::numeric_limits<double>::epsilon())) h.Divisor = h.Sum;
    return h;
}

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
    result.ProbabilityRows = k;
    const Hypothesis hypothesis = Rescaled(probabilities);
    std::vector<QString> below; // the lines under the level rows and the blank row
    if (!hypothesis.Refusal.isEmpty()) {
        below = {hypothesis.Refusal};
    } else {
        double statistic = 0;
        int contributing = 0;
        for (int i = 1; i <= k; ++i) {
            const double observed = counts[At(i)];
            const double expected = probabilities[At(i)] / hypothesis.Divisor * n;
            if (expected > 0) {
                statistic += (observed - expected) * (observed - expected) / expected;
                ++contributing;
            }
        }
        const int df = contributing - 1;
        // Below one degree of freedom the upper tail is not defined: the cell stays empty.
        const QString p = df >= 1 ? Text(Numerics::PValueTable(Numerics::ChiSquareCumulative(statistic, df))) : QString();
        below = {QStringLiteral("Chi-square"), Sig(statistic), QStringLiteral("DF"), QString::number(df), QStringLiteral("P"), p};
        if (hypothesis.Divisor != 1) {
            below.insert(below.end(), {QString(), QString(), QStringLiteral("Probabilities sum to ") + Sig(hypothesis.Sum) + u':',
                                       QString(), QStringLiteral("each divided by the sum."), QString()});
        }
    }
    // Cells of two columns, label and value, a line each; a refusal is a line of one.
    const bool refused = !hypothesis.Refusal.isEmpty();
    auto levels = std::make_shared<const Levels>(Levels{labels, counts, probabilities, n, hypothesis.Divisor, refused, below});

    // A row per level, its label bold; a blank row; the statistic, its degrees of freedom and
    // P, and the note of a rescaling; or the reason there is no test.
    const int lines = refused ? 1 : static_cast<int>(below.size()) / 2;
    ReportGrid grid;
    grid.Rows = k + 1 + lines;
    grid.Columns = 4;
    grid.Cell = [levels, k](int row, int column) {
        if (row <= k) {
            const int i = row; // the level of the row
            switch (column) {
            case 0: return ReportCell{Label(levels->Labels, i), true, {}};
            case 1: return ReportCell{Stats::CountText(levels->Counts[At(i)]), false, {}};
            case ProbabilityColumn: return ReportCell{Sig(levels->Probabilities[At(i)]), false, {}};
            default:
                if (levels->Refused) return ReportCell{};
                return ReportCell{Sig(levels->Probabilities[At(i)] / levels->Divisor * levels->N), false, {}};
            }
        }
        const int line = row - k - 2; // after the blank row
        if (line < 0) return ReportCell{};
        if (levels->Refused) return line == 0 && column == 0 ? ReportCell{levels->Below.front(), false, {}} : ReportCell{};
        const std::size_t at = static_cast<std::size_t>(line) * 2 + static_cast<std::size_t>(column);
        if (column > 1 || at >= levels->Below.size()) return ReportCell{};
        return ReportCell{levels->Below[at], false, {}};
    };
    table.SetGrid(std::move(grid));
    table.KeyRows = lines;
    return result;
}

} // namespace Categorical
