/*
 * Splits texts at blanks and line ends, and converts between numbers and their text. The functions
 * keep no state. NumberQ joins the two conversions: it reads a text with LeadingNumberValue,
 * writes the result with DefaultNumberText and compares it with the original.
 */
#include "assistant/WordRoutines.h"

#include "numerics/TextEquality.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace StringRoutines {

std::string LastWord(std::string_view text)
{
    const std::size_t blank = text.rfind(' ');
    if (blank == std::string_view::npos) return std::string(text);
    return std::string(text.substr(blank + 1));
}

int Words(std::string_view text)
{
    if (text.empty()) return 0;
    // Counts blanks, not runs of them, to agree with SplitWords: "a  b" with two blanks has 3
    // fields, the middle one empty.
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), ' '));
}

std::vector<std::string_view> SplitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    if (text.empty()) return words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) {
            words.push_back(text.substr(start));
            return words;
        }
        words.push_back(text.substr(start, end - start));
        // When the text ends with a blank, start now equals its size; the next round then adds an
        // empty last word and returns.
        start = end + 1;
    }
}

std::string PrettyWords(std::string_view text)
{
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    // Without this, "TOM" would come out as "t o m".
    if (std::all_of(text.begin(), text.end(), capital)) return std::string(text);
    std::string pretty;
    pretty.reserve(text.size() + text.size() / 4);
    char previous = 0;
    for (const char c : text) {
        if (capital(c)) {
            // previous holds the original character, so adjacent capitals are split as well: "ABc"
            // becomes "a bc".
            if (previous != 0 && previous != ' ') pretty += ' ';
            pretty += static_cast<char>(c + 32);
        } else {
            pretty += c;
        }
        previous = c;
    }
    return pretty;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of the text: sign, digits, an optional
// fraction and an optional exponent; 0 when the text does not start with a number.
std::size_t NumberPrefixLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) { ++i; ++digits; }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) { ++i; ++digits; }
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" are numbers, while
    // "-" and "." are not.
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        const std::size_t exponentStart = j;
        while (j < text.size() && IsDigit(text[j])) ++j;
        // The exponent is taken only when a digit follows it: "2em" has the prefix "2", and "1e+"
        // the prefix "1".
        if (j > exponentStart) i = j;
    }
    return i;
}

} // namespace

double LeadingNumberValue(std::string_view text)
{
    const std::size_t length = NumberPrefixLength(text);
    if (length == 0) return 0.0;
    std::string_view number = text.substr(0, length);
    // std::from_chars accepts a leading minus but no plus.
    if (number.front() == '+') number.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // A value out of the range of double, such as "1e999", also gives 0.
    if (result.ec != std::errc()) return 0.0;
    return value;
}

std::string DefaultNumberText(double x)
{
    char buffer[64];
    // Without a format or precision, std::to_chars writes the shortest text that reads back as the
    // same double, whatever the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

bool NumberQ(std::string_view text)
{
    // A text that starts with no number needs no test of its own: "Tom" reads as 0, is written "0"
    // and differs. "3.50" fails because it comes back as "3.5".
    return Text::Equals(DefaultNumberText(LeadingNumberValue(text)), text);
}

std::vector<std::string> AssistantLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // Steps onto the LF of a CR-LF pair, so that the pair ends one line and not two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        ++i;
    }
    // Adds a last line without a line end; after a final line end start equals the size and
    // nothing is added.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string TrimWhite(std::string_view text)
{
    auto white = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && white(text[first])) ++first;
    while (last > first && white(text[last - 1])) --last;
    // For a text of white characters alone the first loop brings first up to last, and the result
    // is empty.
    return std::string(text.substr(first, last - first));
}

} // namespace StringRoutines
