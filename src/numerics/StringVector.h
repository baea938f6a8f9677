#pragma once
// A list of texts wrapped in an object (items Name(1..Number)), where an array of arrays is
// needed. Equality of items ignores the case of A-Z, as everywhere in the system.
#include <string>
#include <string_view>
#include <vector>

class StringVector {
public:
    std::vector<std::string> Name = std::vector<std::string>(1);

    // The upper bound of Name.
    int Number() const;
    // The items, each followed by the platform's end of line.
    std::string ToString() const;
    // True when some item equals s (case of A-Z ignored).
    bool Member(std::string_view s) const;
    // A new vector of the distinct items, in order of first occurrence, spelt as there.
    StringVector Elements() const;
    // The number of items that are not the empty text (blanks count as text).
    int NonEmptyCount() const;
};
