/*
 * Computes one measure of association for paired data and lays it out as label and value texts.
 * Both AssociationRows overloads reduce their input to an observation count, a constant-variable
 * flag and a callback that computes the measure, so RowsOf formats raw and counted pairs alike.
 * For the two correlations RowsOf goes on to AddTest, which formats what CorrelationTestOf
 * computes. An undefined correlation travels this path as NaN and ends as blank values beside
 * their labels.
 */
#include "analyses/Association.h"

#include "analyses/EqualValues.h"

#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/CountedPairs.h"
#include "numerics/CountedValues.h"
#include "numerics/Descriptive.h"
#include "numerics/NormalDistribution.h"
#include "numerics/Ranks.h"
#include "numerics/StringRoutines.h"

#include <cmath>
#include <limits>

namespace Stats {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

QString CorrelationText(double r)
{
    return std::isfinite(r) ? Text(StringRoutines::Format(r, "+0.0000;-0.0000;0.0000")) : QString();
}

// n is a double because it may be a total of counts. For Pearson, r = 0.5 over n = 27 gives SE =
// sqrt(0.75 / 25) = 0.1732 and t = 2.887 with 25 degrees of freedom.
std::optional<CorrelationTest> CorrelationTestOf(Method method, double n, double r)
{
    // With two pairs a correlation is +1 or -1 and its test has nothing to go on.
    if (n < 3 || !std::isfinite(r)) return std::nullopt;
    if (method == Method::Pearson) {
        // At |r| = 1 the standard error is 0 and t would divide by it; a value rounded past 1
        // would put a negative number under the root.
        if (!(std::abs(r) < 1)) return std::nullopt;
        const double se = std::sqrt((1 - r * r) / (n - 2));
        const double t = r / se;
        return CorrelationTest{se, t, 2 * Numerics::StudentsCumulative(std::abs(t), static_cast<int>(n - 2))};
    }
    if (method == Method::Spearman) {
        // This spread depends on n alone, so r = 1 or -1 is still tested: n = 26 gives 0.2, and r
        // = 0.5 then gives z = 2.5.
        const double sd = std::sqrt(1.0 / (n - 1));
        const double z = r / sd;
        return CorrelationTest{sd, z, 2 * Numerics::NormalCumulative(std::abs(z))};
    }
    return std::nullopt;
}

std::array<QString, 3> AddTest(Method method, double n, double r)
{
    const std::optional<CorrelationTest> test = CorrelationTestOf(method, n, r);
    // Three empty texts, so the rows keep their labels and number when there is no test.
    if (!test) return {};
    return {Text(StringRoutines::Format(test->Spread, "0.0000")), Text(StringRoutines::TValue(test->Statistic)),
            Text(Numerics::PValueTable(test->P))};
}

namespace {

// The rows of the measure, over n observations, from the routine that computes each measure
// and whether either variable is constant.
template <class Measure>
std::vector<LabelledText> RowsOf(Method method, double n, bool constant, Measure measure)
{
    auto withTest = [n, method](double r, const char* spreadLabel, const char* statisticLabel) {
        const std::array<QString, 3> test = AddTest(method, n, r);
        return std::vector<LabelledText>{{QStringLiteral("r"), CorrelationText(r)},
                                         {QString::fromLatin1(spreadLabel), test[0]},
                                         {QString::fromLatin1(statisticLabel), test[1]},
                                         {QStringLiteral("P"), test[2]}};
    };
    // A constant variable covaries with nothing, and its correlation is 0/0.
    switch (method) {
    case Method::Covariance:
        // A constant variable gets an exact 0, since a rounding residue would show up in four
        // significant figures.
        return {{QStringLiteral("s"), Text(StringRoutines::SigFigs(constant ? 0.0 : measure(method), 4))}};
    case Method::Pearson:
        // The NaN blanks all four values: CorrelationText returns an empty text for it and
        // CorrelationTestOf no test.
        return withTest(constant ? std::numeric_limits<double>::quiet_NaN() : measure(method), "SE", "T");
    case Method::Spearman: return withTest(measure(method), "SD", "Z");
    case Method::Repeatability: return {{QStringLiteral("CR"), Text(StringRoutines::SigFigs(measure(method), 4))}};
    }
    return {};
}

} // namespace

std::vector<LabelledText> AssociationRows(Method method, const std::vector<double>& xs, const std::vector<double>& ys)
{
    // The callback holds references to the samples, which is sound because RowsOf calls it before
    // returning.
    return RowsOf(method, UBound(xs), AllEqual(xs) || AllEqual(ys), [&](Method m) {
        switch (m) {
        case Method::Covariance: return Numerics::Covariance(xs, ys);
        case Method::Pearson: return Numerics::Correlation(xs, ys);
        case Method::Spearman: return Numerics::CorrelationSpearman(xs, ys);
        case Method::Repeatability: return Numerics::Repeatability(xs, ys);
        }
        return 0.0;
    });
}

std::vector<LabelledText> AssociationRows(Method method, const Numerics::CountedPairs& pairs)
{
    // n is the sum of the counts, not the number of distinct pairs: three pairs with counts 2, 1
    // and 4 are tested as n = 7.
    return RowsOf(method, Numerics::Total(Numerics::CountedValues{pairs.X, pairs.Counts}),
                  AllEqual(pairs.X) || AllEqual(pairs.Y), [&](Method m) {
                      switch (m) {
                      case Method::Covariance: return Numerics::CountedCovariance(pairs);
                      case Method::Pearson: return Numerics::CountedCorrelation(pairs);
                      case Method::Spearman: return Numerics::CountedSpearman(pairs);
                      case Method::Repeatability: return Numerics::CountedRepeatability(pairs);
                      }
                      return 0.0;
                  });
}

} // namespace Stats
