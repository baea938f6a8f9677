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
// levels (from index 1), the test, and the result rows' two cells.
struct Levels {
    std::vector<QString> Labels;
    std::vector<double> Counts;
    std::vector<double> Probabilities;
    GoodnessTest Test;
    // The lines under the blank row: label and value of each in turn, or the refusal alone.
    std::vector<QString> Below;
};

QString RefusalText(GoodnessTest::Refusal refusal)
{
    switch (refusal) {
    case GoodnessTest::Refusal::NotANumber: return QStringLiteral("No test: a probability is not a number.");
    case GoodnessTest::Refusal::Negative: return QStringLiteral("No test: a probability is negative.");
    case GoodnessTest::Refusal::AllZero: return QStringLiteral("No test: every probability is 0.");
    case GoodnessTest::Refusal::TooLarge: return QStringLiteral("No test: the probabilities are too large to add.");
    case GoodnessTest::Refusal::None: break;
    }
    return {};
}

} // namespace

GoodnessTest GoodnessOfFitTest(const std::vector<double>& counts, const std::vector<double>& probabilities)
{
    GoodnessTest test;
    test.N = Numerics::Sum(counts);
    // The probabilities as the test takes them: each divided by Divisor, so that they sum to
    // 1. As R's chisq.test with rescale.p, a sum within sqrt(epsilon) of 1 is taken as it
    // stands. A hypothesis no rescaling makes one is refused with the reason.
    for (int i = 1; i <= UBound(probabilities); ++i) {
        const double p = probabilities[At(i)];
        if (!std::isfinite(p)) {
            test.Refused = GoodnessTest::Refusal::NotANumber;
            return test;
        }
        if (p < 0) {
            test.Refused = GoodnessTest::Refusal::Negative;
            return test;
        }
        test.Sum += p;
    }
    if (!(test.Sum > 0)) test.Refused = GoodnessTest::Refusal::AllZero;
    else if (!std::isfinite(test.Sum)) test.Refused = GoodnessTest::Refusal::TooLarge;
    else if (std::fabs(test.Sum - 1) > std::sqrt(std::numeric_limits<double>::epsilon())) test.Divisor = test.Sum;
    if (test.Refused != GoodnessTest::Refusal::None) return test;
    const int k = UBound(counts);
    Redim(test.Expected, k);
    int contributing = 0;
    for (int i = 1; i <= k; ++i) {
        const double observed = counts[At(i)];
        const double expected = test.Expected[At(i)] = probabilities[At(i)] / test.Divisor * test.N;
        if (expected > 0) {
            test.Statistic += (observed - expected) * (observed - expected) / expected;
            ++contributing;
        }
    }
    test.Df = contributing - 1;
    // Below one degree of freedom the upper tail is not defined.
    if (test.Df >= 1) test.P = Numerics::ChiSquareCumulative(test.Statistic, test.Df);
    return test;
}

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
    GoodnessTest test = GoodnessOfFitTest(counts, probabilities);
    const bool refused = test.Refused != GoodnessTest::Refusal::None;
    std::vector<QString> below; // the lines under the level rows and the blank row
    if (refused) {
        below = {RefusalText(test.Refused)};
    } else {
        // Below one degree of freedom the P cell stays empty.
        const QString p = test.P ? Text(Numerics::PValueTable(*test.P)) : QString();
        below = {QStringLiteral("Chi-square"), Sig(test.Statistic), QStringLiteral("DF"), QString::number(test.Df), QStringLiteral("P"), p};
        if (test.Divisor != 1) {
            below.insert(below.end(), {QString(), QString(), QStringLiteral("Probabilities sum to ") + Sig(test.Sum) + u':',
                                       QString(), QStringLiteral("each divided by the sum."), QString()});
        }
    }
    // Cells of two columns, label and value, a line each; a refusal is a line of one.
    auto levels = std::make_shared<const Levels>(Levels{labels, counts, probabilities, std::move(test), below});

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
                if (levels->Test.Expected.empty()) return ReportCell{};
                return ReportCell{Sig(levels->Test.Expected[At(i)]), false, {}};
            }
        }
        const int line = row - k - 2; // after the blank row
        if (line < 0) return ReportCell{};
        if (levels->Test.Refused != GoodnessTest::Refusal::None) return line == 0 && column == 0 ? ReportCell{levels->Below.front(), false, {}} : ReportCell{};
        const std::size_t at = static_cast<std::size_t>(line) * 2 + static_cast<std::size_t>(column);
        if (column > 1 || at >= levels->Below.size()) return ReportCell{};
        return ReportCell{levels->Below[at], false, {}};
    };
    table.SetGrid(std::move(grid));
    table.KeyRows = lines;
    return result;
}

} // namespace Categorical
