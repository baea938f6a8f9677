#pragma once
// The shortest decimal digits of a double (those that read back as the same double, as
// std::to_chars writes them), which every number text rounds from.
#include <cstddef>
#include <string>

namespace StringRoutines {

// magnitude = 0.Digits x 10^(Exponent + 1): the first digit stands at the place 10^Exponent.
struct ShortestDecimal {
    std::string Digits;
    int Exponent = 0;
};

// The shortest digits of a finite magnitude >= 0 (0 gives "0" at the place 10^0).
ShortestDecimal ShortestDigits(double magnitude);

// The first `keep` digits (padded with zeros), rounded up when the next digit is 5 or more:
// an exact half of the shortest digits rounds away from zero. A carry past the first digit
// adds a "1" in front.
std::string KeptDigits(const std::string& digits, std::size_t keep);

} // namespace StringRoutines
