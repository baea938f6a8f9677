#pragma once
// The system's one text equality: the case of the basic Latin letters A-Z is ignored,
// nothing else is. TextCompare orders texts consistently with it.
#include <string_view>

namespace Text {

inline char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Equals(std::string_view a, std::string_view b);
// Negative, zero or positive as a sorts before, equal to or after b.
int Compare(std::string_view a, std::string_view b);

} // namespace Text
