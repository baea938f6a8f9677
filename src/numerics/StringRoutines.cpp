#include "numerics/StringRoutines.h"

#include "numerics/ShortestDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <string>
#include <string_view>

namespace StringRoutines {

namespace {

// The units of a at the place 10^h: its shortest decimal digits (those it is written with
// everywhere else) cut at that place, an exact half of them rounding away from zero. Working
// on the digits rather than on a / 10^h keeps every figure: from 10^23 on, and below
// 10^-22, the power of ten is not a double, and the quotient was off in its last figure
// (4.8147862700964634e23 to one figure came out as 500000000000000060000000).
std::string UnitsAt(const ShortestDecimal& shortest, int h)
{
    const int keep = shortest.Exponent - h + 1; // digits at or above the place 10^h
    if (keep < 0) return "0";
    const std::string units = KeptDigits(shortest.Digits, static_cast<std::size_t>(keep));
    return units.empty() ? "0" : units;
}

// The units of a at the place 10^h with the digits below it dropped, not rounded.
std::string CutDigits(const ShortestDecimal& shortest, int h)
{
    const int keep = shortest.Exponent - h + 1;
    if (keep <= 0) return "0";
    std::string units = shortest.Digits.substr(0, static_cast<std::size_t>(keep));
    units.resize(static_cast<std::size_t>(keep), '0');
    return units;
}

// The double nearest to units * 10^h; false when it lies beyond the range of doubles.
bool ReadScaled(const std::string& units, int h, double& value)
{
    const std::string scaled = units + "e" + std::to_string(h);
    return std::from_chars(scaled.data(), scaled.data() + scaled.size(), value).ec != std::errc::result_out_of_range;
}

// x rounded to n significant figures and written with exactly as many decimals as the last
// kept place needs. The decade comes from ln|x| / ln 10, so at 1000, 10^6, 10^9 (where the
// quotient falls just below the whole number) one more decimal is written: 1000 -> 1000.0.
std::string SignificantFigures(double x, int n, char signMark)
{
    if (x == 0) return "0";
    if (!std::isfinite(x)) return Format(x, "-0"); // no decade to take; written as text
    if (n < 1) n = 1;
    if (n > 40) n = 40; // beyond the digits of a double; keeps the power of ten finite
    const double a = std::fabs(x);
    // Where the quotient lands just above a whole number (values a hair below a power of
    // ten), the decade is the digits' own, so no figure asked for is lost.
    const ShortestDecimal shortest = ShortestDigits(a);
    const double e = std::min(std::floor(std::log(a) / std::log(10.0)), static_cast<double>(shortest.Exponent));
    const int h = static_cast<int>(e) - n + 1; // |e| < 330 for any finite non-zero x
    std::string units = UnitsAt(shortest, h);
    // The double nearest to units * 10^h. Rounded up past the largest double, the figures
    // are cut instead (rounded toward zero), so the text still reads back as a number.
    double rounded = 0;
    if (!ReadScaled(units, h, rounded)) {
        if (h < 0) return "0"; // below the smallest double
        units = CutDigits(shortest, h);
        if (!ReadScaled(units, h, rounded)) return Format(x, "-0");
    }
    const double m = x < 0 ? -rounded : rounded;
    std::string mask(1, signMark);
    mask += '0';
    if (h < 0) mask += "." + std::string(static_cast<std::size_t>(-h), '0');
    return Format(m, mask);
}

} // namespace

std::string SigFigs(double x, int n) { return SignificantFigures(x, n, '-'); }

std::string EasySigFigs(double x) { return SigFigs(x, 4); }

std::string SigFigsPM(double x, int n) { return SignificantFigures(x, n, '+'); }

std::string EasySigFigsPM(double x) { return SigFigsPM(x, 4); }

std::string TValue(double x) { return Format(x, "-0.00"); }

std::string WholeNumber(double x) { return Format(x, "-0"); }

std::string RemoveDoubleSpaces(std::string s)
{
    // Repeatedly halving runs of blanks ends with one blank per run; do that in one pass.
    std::string r;
    r.reserve(s.size());
    for (const char c : s)
        if (!(c == ' ' && !r.empty() && r.back() == ' ')) r += c;
    return r;
}

} // namespace StringRoutines

namespace Numerics {

namespace {

constexpr double PFloor = 0.0001;
constexpr const char* PMask = "-0.0000";

} // namespace

std::string FormatString(int d)
{
    if (d < 1) return "-0";
    if (d > 5) return "-0.00000";
    return "-0." + std::string(static_cast<std::size_t>(d), '0');
}

std::string PValue(double p) { return StringRoutines::Format(p, PMask); }

namespace {

// m 10^e, 1 <= m < 10, as four significant digits and a signed exponent of at least two
// digits ("2.867e-07"); a mantissa that rounds up to 10 moves the exponent.
std::string Scientific(double mantissa, long long exponent)
{
    std::string digits = StringRoutines::Format(mantissa, "0.000");
    if (digits == "10.000") {
        digits = "1.000";
        ++exponent;
    }
    const long long size = exponent < 0 ? -exponent : exponent;
    const std::string power = std::to_string(size);
    return digits + (exponent < 0 ? "e-" : "e+") + (size < 10 ? "0" : "") + power;
}

} // namespace

std::string ProbabilityText(double p, double logP)
{
    constexpr double lowestPower = -99999; // below 1e-99999 the text gives only the bound
    if (std::isnan(p)) return "NaN";
    const bool hasLog = !std::isnan(logP);
    if (p <= 0 && (!hasLog || logP == -HUGE_VAL)) return PValue(0);
    if (p >= 1 && (!hasLog || logP == 0)) return PValue(1);
    if (p >= 0.99995) return "> 0.9999";
    if (p >= PFloor) return PValue(p);
    // The power of ten from p itself while p is a normal number, from its logarithm below.
    if (p >= std::numeric_limits<double>::min()) {
        long long exponent = static_cast<long long>(std::floor(std::log10(p)));
        double mantissa = p / std::pow(10.0, static_cast<double>(exponent));
        if (mantissa >= 10) {
            mantissa /= 10;
            ++exponent;
        } else if (mantissa < 1) {
            mantissa *= 10;
            --exponent;
        }
        return Scientific(mantissa, exponent);
    }
    const double power = logP / std::log(10.0);
    if (!(power >= lowestPower)) return "< 1e-99999";
    const double exponent = std::floor(power);
    return Scientific(std::pow(10.0, power - exponent), static_cast<long long>(exponent));
}

std::string PValueEquals(double p)
{
    if (p < PFloor) return " < 0.0001";
    return " = " + PValue(p);
}

std::string PValueTable(double p)
{
    if (p < PFloor) return "<0.0001";
    return PValue(p);
}

} // namespace Numerics
