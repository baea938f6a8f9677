/*
 * Turns the counts of a variable's levels into one level's proportion, its standard error,
 * interval and optional z test, and then into report text. ProportionOf does the arithmetic and
 * OneProportionText writes its result; OneProportionReport runs both with the same choice. The
 * interval follows Alpha while the text prints Percentage, so a caller has to keep the two in
 * step.
 */
#include "analyses/OneProportion.h"

#include "model/CellNumbers.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/NormalDistribution.h"
#include "numerics/StringRoutines.h"

#include <cmath>
#include <cstdint>

using Arrays::At;

namespace Categorical {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

double TwoSidedCritical(double alpha) { return Numerics::InverseNormal(1 - alpha / 2); }

} // namespace

double NormalPValue(double z, Alternative sides)
{
    switch (sides) {
    case Alternative::NotEqual:
        // NormalCumulative serves here as the upper tail, so doubling it at |z| gives the
        // two-sided P; ALNORM with false gives the lower tail.
        return 2 * Numerics::NormalCumulative(std::fabs(z));
    case Alternative::Greater:
        return Numerics::NormalCumulative(z);
    case Alternative::Less:
        break;
    }
    return Numerics::ALNORM(z, false);
}

int ProportionDecimals(std::int64_t n)
{
    // Counted in whole numbers: the logarithm's rounding would misplace exact powers of ten.
    int d = 1;
    // For n = 100 the loop sees 99 and 9, so d ends at 3; for n = 101 it sees 100, 10 and 1, so d
    // ends at 4.
    for (std::int64_t m = n - 1; m > 0; m /= 10) ++d;
    return d;
}

std::optional<OneProportion> ProportionOf(const std::vector<double>& counts, const ProportionChoice& choice)
{
    const double total = Numerics::Sum(counts);
    // The negated comparison refuses a NaN total as well, and the index is checked before counts
    // is read at Success.
    if (!(total > 0) || choice.Success < 1 || choice.Success > UBound(counts)) return std::nullopt;
    OneProportion result;
    // A count of observations: whole, its rows' counts adding up to 2^53 at most.
    const double n = result.N = total;
    const double p = result.P = counts[At(choice.Success)] / n;
    const double se = result.Error = std::sqrt(p * (1 - p) / n);
    const double margin = TwoSidedCritical(choice.Alpha) * se;
    result.Lower = p - margin;
    result.Upper = p + margin;
    // With p at 0 or 1 the error is 0: the interval shrinks to p and no test is made, even when
    // the hypothesised error was chosen.
    if (se > 0) {
        const double p0 = CellNumbers::TypedNumber(choice.TestValue).value_or(0);
        const bool hypothesis = choice.Error == StandardError::Hypothesis;
        // The hypothesised value's standard error is real and positive only strictly
        // inside (0, 1); elsewhere there is no test.
        if (!hypothesis || (p0 > 0 && p0 < 1)) {
            // With p = 0.6, n = 100 and p0 = 0.5 the hypothesised error is 0.05 and z is 2; the
            // sample error, about 0.049, gives about 2.04.
            const double testError = hypothesis ? std::sqrt(p0 * (1 - p0) / n) : se;
            const double z = (p - p0) / testError;
            result.Test = OneProportion::ZTest{z, NormalPValue(z, choice.Sides)};
        }
    }
    return result;
}

QString OneProportionText(const OneProportion& proportion, const ProportionChoice& choice)
{
    const std::string mask = Numerics::FormatString(ProportionDecimals(static_cast<std::int64_t>(proportion.N)));
    const QChar end = u'\n';
    QString report = QStringLiteral("Proportion ") + choice.SuccessLabel + QStringLiteral(" = ") +
                     Text(StringRoutines::Format(proportion.P, mask)) + end;
    report += QStringLiteral("SE = ") + Text(StringRoutines::EasySigFigs(proportion.Error)) + end;
    report += choice.Percentage + QStringLiteral(" CI = (") + Text(Numerics::PValue(proportion.Lower)) +
              QStringLiteral(", ") + Text(Numerics::PValue(proportion.Upper)) + QStringLiteral(")") + end;
    if (proportion.Test) {
        report += QStringLiteral("Z = ") + Text(StringRoutines::EasySigFigs(proportion.Test->Z)) + end;
        report += QStringLiteral("P") + Text(Numerics::PValueEquals(proportion.Test->P)) + end;
    }
    return report + end;
}

QString OneProportionReport(const std::vector<double>& counts, const ProportionChoice& choice)
{
    const std::optional<OneProportion> proportion = ProportionOf(counts, choice);
    return proportion ? OneProportionText(*proportion, choice) : QString();
}

} // namespace Categorical
