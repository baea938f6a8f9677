#pragma once
// Word helpers of the reasoning engine: the last word of a sentence, the number test that
// tells number words from other words, and the splitting of assistant texts into lines.
#include <string>
#include <string_view>
#include <vector>

namespace StringRoutines {

// The text after the last blank: the whole text when it has no blank, the empty text when
// it ends with a blank.
std::string LastWord(std::string_view text);

// The single-space-separated fields of the text (two blanks in a row enclose an empty word;
// the empty text has none), and their number. The fields are views into the text.
std::vector<std::string_view> SplitWords(std::string_view text);
int Words(std::string_view text);
// The reading form of run-together capitalised words: each capital A-Z in lower case,
// preceded by a blank unless it starts the text or follows one ("VeryTall" is "very tall").
// A text of capitals alone, the empty text included, is returned as it is.
std::string PrettyWords(std::string_view text);

// True when the text is already the default number text of the number it reads as:
// "42", "-7" and "3.5" are numbers; "007", "3.50", "1e3", "Tom" and "" are not.
bool NumberQ(std::string_view text);

// The number at the start of a text (0 when it does not start with one), and the
// default text of a number. The assistant turns numbers into words with this pair only.
double LeadingNumberValue(std::string_view text);
std::string DefaultNumberText(double x);

// The text split into lines at CR, LF or CR-LF alike. Every line is returned, empty ones
// included; a final line end does not start another line.
std::vector<std::string> AssistantLines(std::string_view text);

// The text without leading and trailing blanks, tabs and line ends.
std::string TrimWhite(std::string_view text);

} // namespace StringRoutines
