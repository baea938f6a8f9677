#pragma once
// What a text holds of the bytes the reader's choices turn on, found in one pass over it
// rather than a search of the whole text for each.
#include <cstddef>
#include <string_view>

struct TextSurvey {
    bool quote = false;        // a double quote
    bool doubleSpace = false;  // two spaces in a row
    bool cr = false;
    bool lf = false;
    bool tab = false;
    bool comma = false;
    bool nonAscii = false;     // a byte of 0x80 or more, without which the text is UTF-8
    bool nul = false;          // a NUL byte, which no text file holds
    std::size_t breaks = 0;    // line breaks: each LF, and each CR that no LF follows

    static TextSurvey Of(std::string_view text);
    // Adds the next piece of the text surveyed so far: the survey of the pieces in turn is
    // the survey of the text they make.
    void Append(std::string_view piece);

private:
    char last_ = 0;            // the last byte surveyed
};

// The line breaks in [begin, end) of text, each counted as the whole text's survey counts
// it: a CR just before end is one unless the byte at end is an LF.
std::size_t CountBreaks(std::string_view text, std::size_t begin, std::size_t end);
