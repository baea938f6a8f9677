#include "model/DerivedNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace DerivedNumbers {

namespace {

// The most decimals worth asking for: past them the smallest subnormal is 0.
constexpr int mostDecimals = 330;

// The double nearest the text, or fallback when the text is no number.
double Read(const char* begin, const char* end, double fallback)
{
    double value = fallback;
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr == end ? value : fallback;
}

} // namespace

int Decimals(double x)
{
    if (!std::isfinite(x)) return 0;
    char buffer[64];
    const char* const begin = buffer;
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    const char* e = std::find(begin, end, 'e');
    const char* point = std::find(begin, e, '.');
    const int fraction = point == e ? 0 : static_cast<int>(e - point - 1);
    if (e == end) return fraction;
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    return std::clamp(fraction - exponent, 0, mostDecimals);
}

double AtDecimals(double x, int decimals)
{
    if (!std::isfinite(x)) return x;
    // Room for the whole digits of the largest double and the decimals asked for.
    char buffer[320 + mostDecimals];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, std::clamp(decimals, 0, mostDecimals));
    if (result.ec != std::errc()) return x;
    return Read(buffer, result.ptr, x);
}

double AtCarriedDigits(double x)
{
    if (!std::isfinite(x) || x == 0) return x;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    if (result.ec != std::errc()) return x;
    return Read(buffer, result.ptr, x);
}

double OfSum(double result, double x, double y) { return AtCarriedDigits(AtDecimals(result, std::max(Decimals(x), Decimals(y)))); }

} // namespace DerivedNumbers
