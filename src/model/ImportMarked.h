#pragma once
// The text as the table reader reads it: UTF-8 bytes with their quoting resolved (which
// bytes came from inside a quoted field, where empty quoted fields stood), a run of them
// (Span), and what every cell of it needs: trimming and the missing-value marks.
//
// The reader works on UTF-8 bytes: every character of the table's syntax is ASCII, and no
// byte of a multi-byte sequence is, so delimiters, quotes, blanks and line breaks are found
// byte by byte.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace TextImport {

using Index = std::size_t;

// semicolons: the text is separated by semicolons (SemicolonSeparated), where a semicolon
// ends a field as a comma does.
inline bool IsFieldEnd(char c, bool semicolons)
{
    return c == ',' || c == '\t' || c == '\r' || c == '\n' || (semicolons && c == ';');
}

// The text with its quoting resolved and its runs of unquoted spaces reduced to one: every
// byte, whether it came from inside a quoted field (such bytes are never delimiters, line
// breaks or blanks to trim), and where empty quoted fields stood. A text that needs no
// change is read where it lies.
struct Marked {
    Marked() = default;
    Marked(const Marked&) = delete;
    Marked& operator=(const Marked&) = delete;

    std::string_view chars;
    std::string owned;                 // the bytes, when they differ from the input
    std::vector<bool> quoted;          // empty while no byte is quoted
    std::vector<Index> emptyQuoted;    // positions in chars, ascending

    Index Size() const { return chars.size(); }
    // Whether nothing was quoted: the bytes are read as they lie, no byte minded.
    bool Unquoted() const { return quoted.empty() && emptyQuoted.empty(); }
    bool Quoted(Index i) const { return !quoted.empty() && quoted[i]; }
    bool Plain(Index i, char c) const { return chars[i] == c && !Quoted(i); }
    // Whether an empty quoted field stood at a position in [begin, end].
    bool EmptyQuotedWithin(Index begin, Index end) const
    {
        const auto it = std::lower_bound(emptyQuoted.begin(), emptyQuoted.end(), begin);
        return it != emptyQuoted.end() && *it <= end;
    }
};

// A run of bytes of a Marked text: [begin, end).
struct Span {
    Index begin = 0;
    Index end = 0;
};

inline std::string_view Bytes(const Marked& m, Span s) { return m.chars.substr(s.begin, s.end - s.begin); }

inline bool BlankByte(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Quoted bytes are never trimmed, nor is a blank trimmed past an empty quoted field: a
// space-delimited line that begins or ends with "" keeps that field, its first or last.
Span TrimQuoted(const Marked& m, Span s);

// Trims spaces and line-break characters at both ends; a TAB is never trimmed, so a
// TAB-delimited line that begins with an empty cell keeps it. (Every cell is trimmed: the
// text with nothing quoted, nearly every one, is trimmed here without a call.)
inline Span Trim(const Marked& m, Span s)
{
    if (!m.Unquoted()) return TrimQuoted(m, s);
    while (s.begin < s.end && BlankByte(m.chars[s.begin])) ++s.begin;
    while (s.end > s.begin && BlankByte(m.chars[s.end - 1])) --s.end;
    return s;
}

// A missing cell is written "*", or NA as R writes a missing value in every column; a quoted
// "*" or "NA" is the text itself.
inline bool IsMissing(const Marked& m, Span s)
{
    const Index n = s.end - s.begin;
    if (n == 1) return m.Plain(s.begin, '*');
    return n == 2 && m.chars[s.begin] == 'N' && m.chars[s.begin + 1] == 'A' && !m.Quoted(s.begin);
}

// A field's cell as the columns take it: trimmed, and empty when missing.
inline std::string_view Cell(const Marked& m, Span field)
{
    const Span cell = Trim(m, field);
    return IsMissing(m, cell) ? std::string_view() : Bytes(m, cell);
}

} // namespace TextImport
