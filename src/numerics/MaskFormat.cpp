// The mask formatter behind all number text: writes a Double by a short mask such as "-0.00".
// Digits come from std::to_chars, never from the C locale, so the point is always ".".
#include "numerics/StringRoutines.h"

#include "numerics/ShortestDigits.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace StringRoutines {

namespace {

// One section of a mask: literal text around a run of digit places.
struct Section {
    std::string prefix;      // text before the first digit place or point
    std::string suffix;      // text after the last one
    int integerZeros = 0;    // "0" places before the point: minimum integer digits
    int decimalZeros = 0;    // "0" places after the point: decimals always written
    int decimalHashes = 0;   // "#" places after the point: decimals written when not zero
};

Section ParseSection(std::string_view mask)
{
    Section s;
    std::size_t i = 0;
    while (i < mask.size() && mask[i] != '0' && mask[i] != '#' && mask[i] != '.') s.prefix += mask[i++];
    bool afterPoint = false;
    for (; i < mask.size(); ++i) {
        const char c = mask[i];
        if (c == '.' && !afterPoint) afterPoint = true;
        else if (c == '0') (afterPoint ? s.decimalZeros : s.integerZeros)++;
        else if (c == '#') { if (afterPoint) s.decimalHashes++; }
        else break;
    }
    s.suffix = std::string(mask.substr(i));
    return s;
}

std::vector<std::string_view> SplitSections(std::string_view mask)
{
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = mask.find(';', start);
        sections.push_back(mask.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return sections;
        start = end + 1;
    }
}

// The digits of |x| rounded at the given number of decimals: the integer digits (no leading
// zeros, empty for 0) and exactly `decimals` decimals. The rounding works on the shortest
// decimal that reads back as the same double (what the value is written as elsewhere), an
// exact half of that decimal rounding away from zero; so 2.675 gives 2.68, and 1e300 is a 1
// followed by zeros rather than the binary value's full expansion.
struct Digits {
    std::string integer;
    std::string fraction;
    bool IsZero() const { return integer.empty() && fraction.find_first_not_of('0') == std::string::npos; }
};

Digits RoundedDigits(double magnitude, int decimals)
{
    // The shortest digits, cut after the given decimals: as many digits as stand at or
    // above the last decimal place, with zeros in front for a magnitude below it.
    const ShortestDecimal shortest = ShortestDigits(magnitude);
    const int before = shortest.Exponent + 1; // digits before the point
    const std::size_t kept = static_cast<std::size_t>(decimals);
    std::string all;
    if (before + decimals < 0) all = std::string(kept, '0'); // below half the last place
    else {
        std::string digits = shortest.Digits;
        if (before < 0) digits.insert(0, static_cast<std::size_t>(-before), '0');
        all = KeptDigits(digits, static_cast<std::size_t>(std::max(before, 0) + decimals));
    }
    std::string integer = all.substr(0, all.size() - kept);
    const std::string fraction = all.substr(all.size() - kept);
    const std::size_t firstDigit = integer.find_first_not_of('0');
    integer = firstDigit == std::string::npos ? std::string() : integer.substr(firstDigit);
    return {integer, fraction};
}

// |x| by one section's digit places (no sign).
std::string Body(const Digits& d, const Section& s)
{
    std::string integer = d.integer;
    if (static_cast<int>(integer.size()) < s.integerZeros)
        integer.insert(0, static_cast<std::size_t>(s.integerZeros) - integer.size(), '0');
    std::string fraction = d.fraction;
    while (static_cast<int>(fraction.size()) > s.decimalZeros && fraction.back() == '0') fraction.pop_back();
    if (fraction.empty()) return integer.empty() ? "0" : integer;
    return integer + "." + fraction;
}

// A single-section mask: a "-" in the prefix marks where a minus goes, a "+" where the sign
// of any value goes; without either, a negative value gets a leading minus.
std::string FormatSigned(double x, const Section& s)
{
    const Digits d = RoundedDigits(std::fabs(x), s.decimalZeros + s.decimalHashes);
    const bool negative = x < 0 && !d.IsZero();
    std::string prefix = s.prefix;
    const std::size_t mark = prefix.find_first_of("+-");
    if (mark == std::string::npos) {
        if (negative) prefix.insert(0, "-");
    } else if (negative) {
        prefix[mark] = '-';
    } else if (prefix[mark] == '-') {
        prefix.erase(mark, 1);
    }
    return prefix + Body(d, s) + s.suffix;
}

} // namespace

std::string Format(double x, std::string_view mask)
{
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";

    const std::vector<std::string_view> parts = SplitSections(mask);
    if (parts.size() == 1) return FormatSigned(x, ParseSection(parts[0]));

    // Sections for positive, negative and zero values; the signs in them are plain text. A
    // value that rounds to zero in its own section is written by the zero section.
    const Section positive = ParseSection(parts[0]);
    const Section negative = ParseSection(parts[1]);
    const Section zero = parts.size() > 2 ? ParseSection(parts[2]) : positive;
    const auto write = [](const Section& s, const Digits& d) { return s.prefix + Body(d, s) + s.suffix; };
    const auto rounded = [x](const Section& s) { return RoundedDigits(std::fabs(x), s.decimalZeros + s.decimalHashes); };
    if (x != 0) {
        const Section& own = x > 0 ? positive : negative;
        const Digits d = rounded(own);
        if (!d.IsZero()) return write(own, d);
    }
    return write(zero, RoundedDigits(0, zero.decimalZeros + zero.decimalHashes));
}

} // namespace StringRoutines
