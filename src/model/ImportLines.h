#pragma once
// Finding a text's lines and their fields: the plain (unquoted) occurrences of a byte, the
// line breaks (CR, LF and CR-LF each end a line, in any mixture, so a line appended on one
// system to a file written on another is still a line of its own), and one line at a time
// with its fields, trimmed.
#include "model/ImportMarked.h"

#include <QString>

#include <cstddef>
#include <vector>

class ByteFinder;
struct TextSurvey;

namespace TextImport {

// Whether m holds c unquoted; facts is the survey of m's bytes.
bool Contains(const Marked& m, const TextSurvey& facts, char c);

// The first plain occurrence of c in [from, end), or end.
Index Find(const Marked& m, char c, Index from, Index end);

// The kinds of line break a text holds.
struct LineBreaks {
    bool cr = false;
    bool lf = false;
};

LineBreaks BreaksOf(const Marked& m, const TextSurvey& facts);

inline bool IsBreak(const Marked& m, Index i) { return m.Plain(i, '\r') || m.Plain(i, '\n'); }

// The first plain line break in [from, end), or end. A text of one kind of break is searched
// for that byte alone, as fast as any one byte is found.
Index FindBreak(const Marked& m, LineBreaks breaks, Index from, Index end);

// Where the line after the break at i begins: a CR-LF is one break.
inline Index AfterBreak(const Marked& m, Index i)
{
    return i + 1 < m.Size() && m.Plain(i, '\r') && m.Plain(i + 1, '\n') ? i + 2 : i + 1;
}

// Where the first line that is not blank begins: leading empty lines are dropped; a line
// holding an empty quoted field is not empty.
Index FirstLine(const Marked& m);

// Visits the fields of s between plain occurrences of at, in turn.
template <class Visit>
void ForEachField(const Marked& m, Span s, char at, Visit visit)
{
    Index begin = s.begin;
    for (Index i = Find(m, at, begin, s.end); i < s.end; i = Find(m, at, begin, s.end)) {
        visit(Span{begin, i});
        begin = i + 1;
    }
    visit(Span{begin, s.end});
}

QString Text(const Marked& m, Span s);

// One line of the text: where it lies, trimmed; its fields (into a list kept by the caller,
// at most MaxColumns of them) and how many it has in full; where the next line begins.
// A blank line's fields are not looked at.
struct Line {
    Span span;
    bool blank = false;
    std::size_t count = 0;
    Index end = 0;   // its line break, or the text's end
    Index next = 0;
};

// The line at begin, its break found first and then its fields, each search minding the
// quoted bytes.
Line MarkedLine(const Marked& m, LineBreaks breaks, char delimiter, Index begin, std::vector<Span>& fields);

// The line at begin of a text in which nothing is quoted: its fields and its break found in
// one pass, by a finder of the delimiter and the line breaks over m's bytes.
Line PlainLine(const Marked& m, ByteFinder& finder, char delimiter, Index begin, std::vector<Span>& fields);

// Counts characters searched on this thread (SearchedCharacters).
void CountSearched(long long characters);

} // namespace TextImport
