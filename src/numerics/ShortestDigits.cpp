/*
 * Splits a double's shortest scientific text into digits and a decimal exponent, and rounds such
 * digit strings by decimal carry.
 */
#include "numerics/ShortestDigits.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace StringRoutines {

ShortestDecimal ShortestDigits(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    ShortestDecimal shortest;
    // For 1250 the text is 1.25e+03, which leaves Digits "125" and Exponent 3.
    shortest.Digits = std::string(scientific.substr(0, e));
    if (shortest.Digits.size() > 1) shortest.Digits.erase(1, 1); // the point after the first digit
    // std::from_chars accepts a minus sign but no plus, so a plus is stepped over.
    const std::string_view exponent = scientific.substr(e + (scientific[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), shortest.Exponent);
    return shortest;
}

std::string KeptDigits(const std::string& digits, std::size_t keep)
{
    std::string kept = digits.substr(0, std::min(keep, digits.size()));
    kept.resize(keep, '0');
    if (keep < digits.size() && digits[keep] >= '5') {
        // Trailing nines turn to zeros until a digit can take the carry: "1996" kept to 3 gives
        // "200", but "996" kept to 2 gives "100", one digit longer than keep.
        std::size_t k = kept.size();
        while (k > 0 && kept[k - 1] == '9') kept[--k] = '0';
        if (k > 0) kept[k - 1]++;
        else kept.insert(kept.begin(), '1');
    }
    return kept;
}

} // namespace StringRoutines
