#include "numerics/StringRoutines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <string>

namespace StringRoutines {

namespace {

// The decimal exponent of a positive finite a, as its shortest scientific text gives it.
int DecimalExponent(double a)
{
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, a, std::chars_format::scientific).ptr;
    const char* e = std::find(text, end, 'e') + 1;
    if (*e == '+') ++e;
    int exponent = 0;
    std::from_chars(e, end, exponent);
    return exponent;
}

// a rounded to a whole multiple of 10^h, as its correctly rounded digits in scientific form
// (digits and exponent; used where the quotient a / 10^h no longer holds its units digit).
std::string RoundedScientific(double a, int h)
{
    char text[64];
    const int precision = DecimalExponent(a) - h;
    const auto end = std::to_chars(text, text + sizeof text, a, std::chars_format::scientific, precision < 0 ? 0 : precision).ptr;
    return std::string(text, end);
}

// a rounded to a whole multiple of 10^h: the double nearest to d * 10^h, d the whole number of
// units, or nothing when that lies beyond the largest double. Multiplying d by 10^h instead
// would round twice and, from 1e23 on where 10^h is not exact, land on a double whose
// shortest digits are not d and zeros (5e23 came out as 500000000000000060000000). Below
// 10^-300 the power underflows (subnormal values need 10^-327), so there the units are
// counted in two steps. From 2^53 units on, the quotient has already lost its units digit
// (4399794952306183 to 17 figures came out as 4399794952306182.5), so the value's own
// decimal digits are rounded instead.
std::optional<double> RoundToPowerOfTen(double a, int h)
{
    const double quotient = h >= -300 ? a / std::pow(10.0, h) : a * 1e300 / std::pow(10.0, h + 300);
    char text[80];
    const char* end;
    if (quotient >= 0x1p53) {
        const std::string scientific = RoundedScientific(a, h);
        end = std::copy(scientific.begin(), scientific.end(), text);
    } else {
        auto* at = std::to_chars(text, text + 40, std::round(quotient), std::chars_format::fixed, 0).ptr;
        *at++ = 'e';
        end = std::to_chars(at, text + sizeof text, h).ptr;
    }
    double rounded = 0;
    if (std::from_chars(text, end, rounded).ec == std::errc::result_out_of_range) return std::nullopt;
    return rounded;
}

// A value that rounds past the largest double is written from its rounded digits: the kept
// figures and then zeros (h >= 0 there), never "INF".
std::string DigitsBeyondLargest(double a, int h, bool negative, char signMark)
{
    const std::string scientific = RoundedScientific(a, h);
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::stoi(scientific.substr(e + 1));
    const int zeros = exponent - static_cast<int>(digits.size()) + 1;
    if (zeros > 0) digits.append(static_cast<std::size_t>(zeros), '0');
    if (negative) return "-" + digits;
    return signMark == '+' ? "+" + digits : digits;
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
    const double e = std::floor(std::log(a) / std::log(10.0));
    const int h = static_cast<int>(e) - n + 1; // |e| < 330 for any finite non-zero x
    const std::optional<double> rounded = RoundToPowerOfTen(a, h);
    if (!rounded) return DigitsBeyondLargest(a, h, x < 0, signMark);
    const double m = x < 0 ? -*rounded : *rounded;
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
