#include "analyses/NumericalSummaries.h"

#include "analyses/EqualValues.h"

#include "numerics/Arrays.h"
#include "numerics/CountedValues.h"
#include "numerics/Descriptive.h"
#include "numerics/Sorting.h"
#include "numerics/StringRoutines.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Stats {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

QString Masked(double x, const std::string& mask) { return Text(StringRoutines::Format(x, mask)); }

// Four significant figures, or nothing for an undefined value.
QString SigFigsOrBlank(double x) { return std::isfinite(x) ? Text(StringRoutines::EasySigFigs(x)) : QString(); }

enum Row { N = 1, Mean, StDev, StError, Median, Q1, Q3, IQR, Min, Max, Range, SSQ, Skewness, Kurtosis, P2_5, P97_5, GM };

// The shape of x written with `decimals` decimals and at least `integers` integer digits:
// the integer digits of |x| rounded at the last decimal, counted with a margin so that a
// rounding in the last place of x never adds one unseen; a minus where x is below 0.
CellRoom::NumberShape FixedShape(double x, int decimals, int integers)
{
    if (!std::isfinite(x)) return {};
    const double reach = (std::fabs(x) + 0.5 * std::pow(10.0, -decimals)) * (1 + 1e-9);
    int digits = 1;
    for (double power = 10; reach >= power && digits < 400; power *= 10) ++digits;
    return {std::max(digits, integers) + decimals, x < 0, decimals > 0};
}

// The shape of four significant figures of x (SigFigs): its leading figure's decade e gives
// 4 - e digits below 1 (from "0." on), 4 from 1 to 1000 and e + 1 from there, with no point;
// one more where the figures round up to the next decade. Near a power of ten, where the
// decade SigFigs takes may differ from this one by one, the widest of the three decades.
CellRoom::NumberShape FourFiguresShape(double x)
{
    if (!std::isfinite(x)) return {0, false, false}; // written blank
    if (x == 0) return {1, false, false};
    const double a = std::fabs(x);
    const int decade = static_cast<int>(std::floor(std::log10(a)));
    const double lead = a / std::pow(10.0, decade);
    auto digits = [](int e, bool carry) { return e < 0 ? 4 - e : e < 3 ? 4 + carry : e + 1 + carry; };
    if (lead > 1 + 1e-9 && lead < 9.9994)
        return {digits(decade, false), x < 0, decade < 3};
    return {std::max({digits(decade - 1, true), digits(decade, true), digits(decade + 1, true)}), x < 0, true};
}

} // namespace

const std::array<QString, SummaryRows>& SummaryLabels()
{
    static const std::array<QString, SummaryRows> labels = {
        QString(),          QStringLiteral("n"),        QStringLiteral("Mean"),     QStringLiteral("St Dev"),
        QStringLiteral("St Error"), QStringLiteral("Median"), QStringLiteral("Q1"),  QStringLiteral("Q3"),
        QStringLiteral("IQR"),      QStringLiteral("Min"),    QStringLiteral("Max"), QStringLiteral("Range"),
        QStringLiteral("SSQ"),      QStringLiteral("Skewness"), QStringLiteral("Kurtosis"),
        QStringLiteral("2.5%"),     QStringLiteral("97.5%"),  QStringLiteral("GM")};
    return labels;
}

int SummaryDecimals(double n, double s)
{
    const double q = 2 * s / std::sqrt(n);
    if (!(q > 0) || !std::isfinite(q)) return FallbackDecimals;
    // The natural logarithms are divided (not log10): at q = 0.1 the quotient lies just above
    // -1, and the decimals shown depend on it.
    const double digits = std::ceil(std::log(q) / std::log(10.0));
    return 3 - static_cast<int>(digits);
}

NumericalSummary SummaryOf(const Numerics::CountedValues& sorted)
{
    NumericalSummary summary;
    const double n = summary.N = std::max(Numerics::Total(sorted), 0.0);
    if (n == 0) return summary;

    const bool equal = summary.Equal = AllEqual(sorted.Values);
    const double s = summary.Spread = equal ? 0.0 : Numerics::CountedStandardDeviation(sorted);
    summary.Mean = Numerics::CountedMean(sorted);
    if (n > 1) {
        summary.StDev = s;
        summary.StError = s / std::sqrt(n);
        summary.SSQ = (n - 1) * (s * s);
    }
    if (n > 2 && !equal) summary.Skewness = Numerics::CountedSkewness(sorted);
    if (n > 3 && !equal) summary.Kurtosis = Numerics::CountedKurtosis(sorted);

    const double p25 = Numerics::CountedPercentile(sorted, 25);
    const double p75 = Numerics::CountedPercentile(sorted, 75);
    summary.Median = Numerics::CountedPercentile(sorted, 50);
    summary.Q1 = p25;
    summary.Q3 = p75;
    summary.IQR = p75 - p25;
    const double minimum = Numerics::Minimum(sorted.Values);
    const double maximum = Numerics::Maximum(sorted.Values);
    summary.Min = minimum;
    summary.Max = maximum;
    summary.Range = maximum - minimum;
    summary.P2_5 = Numerics::CountedPercentile(sorted, 2.5);
    summary.P97_5 = Numerics::CountedPercentile(sorted, 97.5);

    // The library gives -1 at a negative value: no geometric mean.
    const double gm = Numerics::CountedGeometricMean(sorted);
    if (gm >= 0) summary.GM = gm;
    return summary;
}

std::array<QString, SummaryRows> NumericalStats(const NumericalSummary& summary)
{
    std::array<QString, SummaryRows> rows;
    rows[N] = QString::number(static_cast<qlonglong>(summary.N));
    if (summary.N == 0) return rows;
    const std::string value = Numerics::FormatString(SummaryDecimals(summary.N, summary.Spread));
    const std::string spread = value + "0";
    const auto write = [&](Row row, const std::optional<double>& x, const std::string& mask) {
        if (x) rows[row] = Masked(*x, mask);
    };
    const auto figures = [&](Row row, const std::optional<double>& x) {
        if (x) rows[row] = SigFigsOrBlank(*x);
    };
    write(Mean, summary.Mean, value);
    write(StDev, summary.StDev, spread);
    write(StError, summary.StError, spread);
    write(SSQ, summary.SSQ, spread);
    figures(Skewness, summary.Skewness);
    figures(Kurtosis, summary.Kurtosis);
    for (const auto& [row, x] : {std::pair{Median, summary.Median}, std::pair{Q1, summary.Q1}, std::pair{Q3, summary.Q3},
                                 std::pair{IQR, summary.IQR}, std::pair{Min, summary.Min}, std::pair{Max, summary.Max},
                                 std::pair{Range, summary.Range}, std::pair{P2_5, summary.P2_5}, std::pair{P97_5, summary.P97_5}})
        write(row, x, value);
    figures(GM, summary.GM);
    return rows;
}

std::array<QString, SummaryRows> NumericalStats(const Numerics::CountedValues& sorted) { return NumericalStats(SummaryOf(sorted)); }

std::array<QString, SummaryRows> NumericalStats(const std::vector<double>& sorted)
{
    return NumericalStats(Numerics::CountedOnce(sorted));
}

std::vector<CellRoom::NumberShape> NumericalStatsShapes(const Numerics::CountedValues& sorted)
{
    const NumericalSummary summary = SummaryOf(sorted);
    const double n = summary.N;
    std::vector<CellRoom::NumberShape> shapes{FixedShape(n, 0, 1)};
    if (n == 0) return shapes;
    const double s = summary.Spread;
    // FormatString: no decimals below 1, at most 5; the spreads one more ("-0" + "0": two
    // integer places, no point).
    const int d = SummaryDecimals(n, s);
    const int value = d < 1 ? 0 : std::min(d, 5);
    const int spread = d < 1 ? 0 : value + 1;
    const int spreadIntegers = d < 1 ? 2 : 1;
    shapes.push_back(FixedShape(*summary.Min, value, 1));
    shapes.push_back(FixedShape(*summary.Max, value, 1));
    shapes.push_back(FixedShape(*summary.Range, value, 1));
    shapes.push_back(FixedShape(s, spread, spreadIntegers));
    shapes.push_back(FixedShape((n - 1) * (s * s), spread, spreadIntegers));
    for (const std::optional<double>& x : {summary.Skewness, summary.Kurtosis, summary.GM})
        if (x) shapes.push_back(FourFiguresShape(*x));
    return shapes;
}

std::vector<CellRoom::NumberShape> NumericalStatsShapes(const std::vector<double>& sorted)
{
    return NumericalStatsShapes(Numerics::CountedOnce(sorted));
}

QString SummaryColumnWidth(int levels)
{
    const double percent = std::max(20.0, 100.0 / (levels + 1));
    return QString::number(percent) + u'%';
}

std::vector<int> SummaryColumnOrder(const std::vector<double>& keys)
{
    const int k = UBound(keys);
    std::vector<double> known{0.0};
    std::vector<int> knownLevel{0};
    std::vector<int> unknownLevel;
    for (int i = 1; i <= k; ++i) {
        if (std::isnan(keys[static_cast<std::size_t>(i)])) {
            unknownLevel.push_back(i);
        } else {
            known.push_back(keys[static_cast<std::size_t>(i)]);
            knownLevel.push_back(i);
        }
    }
    std::vector<int> perm;
    Numerics::PermutationAscending(known, perm);
    std::vector<int> order{0};
    for (int g = 1; g <= UBound(perm); ++g) order.push_back(knownLevel[static_cast<std::size_t>(perm[static_cast<std::size_t>(g)])]);
    order.insert(order.end(), unknownLevel.begin(), unknownLevel.end());
    return order;
}

double LabelNumber(const QString& label)
{
    const std::string text = label.trimmed().toStdString();
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    double x = 0;
    const auto result = std::from_chars(first, last, x);
    return result.ec == std::errc() ? x : 0.0;
}

} // namespace Stats
