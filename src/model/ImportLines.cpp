#include "model/ImportLines.h"

#include "model/ByteFinder.h"
#include "model/TextDecoding.h"
#include "model/TextImport.h"
#include "model/TextSurvey.h"

#include <cstring>

namespace TextImport {

namespace {

thread_local long long searchedCharacters = 0;

} // namespace

void CountSearched(long long characters) { searchedCharacters += characters; }

long long SearchedCharacters() { return searchedCharacters; }

// Whether m holds c unquoted; facts is the survey of m's bytes.
bool Contains(const Marked& m, const TextSurvey& facts, char c)
{
    if (m.quoted.empty()) {
        switch (c) {
        case '\t': return facts.tab;
        case ',': return facts.comma;
        case '\r': return facts.cr;
        case '\n': return facts.lf;
        default: return m.chars.find(c) != std::string_view::npos;
        }
    }
    for (Index i = 0; i < m.Size(); ++i)
        if (m.Plain(i, c)) return true;
    return false;
}

// The first plain occurrence of c in [from, end), or end.
Index Find(const Marked& m, char c, Index from, Index end)
{
    if (from >= end) return end;
    Index found = end;
    if (m.quoted.empty()) {
        const void* hit = std::memchr(m.chars.data() + from, c, end - from);
        if (hit) found = static_cast<Index>(static_cast<const char*>(hit) - m.chars.data());
    } else {
        for (Index i = from; i < end; ++i)
            if (m.Plain(i, c)) {
                found = i;
                break;
            }
    }
    searchedCharacters += static_cast<long long>(found - from);
    return found;
}

LineBreaks BreaksOf(const Marked& m, const TextSurvey& facts) { return {Contains(m, facts, '\r'), Contains(m, facts, '\n')}; }

// The first plain line break in [from, end), or end. A text of one kind of break is searched
// for that byte alone, as fast as any one byte is found.
Index FindBreak(const Marked& m, LineBreaks breaks, Index from, Index end)
{
    if (!breaks.cr) return Find(m, '\n', from, end);
    if (!breaks.lf) return Find(m, '\r', from, end);
    if (from >= end) return end;
    Index found = end;
    if (m.quoted.empty()) {
        // The first LF, then a CR before it: a CR-LF text finds its CR just before the LF.
        const char* data = m.chars.data();
        const void* lf = std::memchr(data + from, '\n', end - from);
        if (lf) found = static_cast<Index>(static_cast<const char*>(lf) - data);
        const void* cr = std::memchr(data + from, '\r', found - from);
        if (cr) found = static_cast<Index>(static_cast<const char*>(cr) - data);
    } else {
        for (Index i = from; i < end; ++i)
            if (IsBreak(m, i)) {
                found = i;
                break;
            }
    }
    searchedCharacters += static_cast<long long>(found - from);
    return found;
}

namespace {

// The fields of s into parts; false, with parts cut short, when there are more than most.
bool Split(const Marked& m, Span s, char at, std::vector<Span>& parts, std::size_t most)
{
    parts.clear();
    Index begin = s.begin;
    for (Index i = Find(m, at, begin, s.end); i < s.end; i = Find(m, at, begin, s.end)) {
        if (parts.size() == most) return false;
        parts.push_back({begin, i});
        begin = i + 1;
    }
    if (parts.size() == most) return false;
    parts.push_back({begin, s.end});
    return true;
}

// The fields of s (a line found too wide), counted in full for the message.
std::size_t FieldCount(const Marked& m, Span s, char at)
{
    std::size_t count = 0;
    ForEachField(m, s, at, [&](Span) { ++count; });
    return count;
}

// NotEmpty over UTF-8: a byte above 32 other than a comma, where the two bytes of the
// non-breaking space count as blank.
bool LineNotEmpty(const Marked& m, Span s)
{
    if (m.EmptyQuotedWithin(s.begin, s.end)) return true;
    for (Index i = s.begin; i < s.end; ++i) {
        if (m.Quoted(i)) return true;
        const auto c = static_cast<unsigned char>(m.chars[i]);
        if (c == 0xC2 && i + 1 < s.end && static_cast<unsigned char>(m.chars[i + 1]) == 0xA0 && !m.Quoted(i + 1)) {
            ++i;
            continue;
        }
        if (c > 32 && c != ',') return true;
    }
    return false;
}

} // namespace

// Quoted bytes are never trimmed, nor is a blank trimmed past an empty quoted field: a
// space-delimited line that begins or ends with "" keeps that field, its first or last.
Span TrimQuoted(const Marked& m, Span s)
{
    auto blank = [&](Index i) { return !m.Quoted(i) && BlankByte(m.chars[i]); };
    while (s.begin < s.end && blank(s.begin) && !m.EmptyQuotedWithin(s.begin, s.begin)) ++s.begin;
    while (s.end > s.begin && blank(s.end - 1) && !m.EmptyQuotedWithin(s.end, s.end)) --s.end;
    return s;
}

QString Text(const Marked& m, Span s) { return TextDecoding::Utf8Text(Bytes(m, s)); }

// The line at begin, its break found first and then its fields, each search minding the
// quoted bytes.
Line MarkedLine(const Marked& m, LineBreaks breaks, char delimiter, Index begin, std::vector<Span>& fields)
{
    const Index end = FindBreak(m, breaks, begin, m.Size());
    Line line{Trim(m, {begin, end}), false, 0, end, AfterBreak(m, end)};
    line.blank = !LineNotEmpty(m, line.span);
    if (line.blank) return line;
    line.count = Split(m, line.span, delimiter, fields, MaxColumns) ? fields.size() : FieldCount(m, line.span, delimiter);
    return line;
}

// The line at begin of a text in which nothing is quoted: its fields and its break found in
// one pass. The fields are those of the trimmed line: spaces, the only bytes trimmed within
// a line, delimit fields only in a space-delimited text, where those at the line's ends are
// passed over.
Line PlainLine(const Marked& m, ByteFinder& finder, char delimiter, Index begin, std::vector<Span>& fields)
{
    const std::string_view chars = m.chars;
    if (delimiter == ' ')
        while (begin < chars.size() && chars[begin] == ' ') ++begin;
    fields.clear();
    std::size_t count = 0;
    Index end = begin;
    // Each field after the first begins just after the delimiter the finder last gave.
    Index fieldBegin = begin;
    for (Index at = finder.Next(begin);; at = finder.Following()) {
        ++count;
        if (fields.size() < MaxColumns) fields.push_back({fieldBegin, at});
        if (at == chars.size() || chars[at] != delimiter) {
            end = at;
            break;
        }
        fieldBegin = at + 1;
    }
    // Every byte of the line but its delimiters was searched.
    searchedCharacters += static_cast<long long>(end - begin - (count - 1));
    Line line{Trim(m, {begin, end}), false, count, end, AfterBreak(m, end)};
    line.blank = !LineNotEmpty(m, line.span);
    if (delimiter == ' ') {
        // Each trailing space began a field of its own, which the trimmed line lacks.
        line.count -= end - line.span.end;
        if (fields.size() > line.count) fields.resize(line.count);
    }
    return line;
}

// Where the first line that is not blank begins: leading empty lines are dropped; a line
// holding an empty quoted field is not empty.
Index FirstLine(const Marked& m)
{
    Index start = 0;
    while (start < m.Size() && IsBreak(m, start) && !m.EmptyQuotedWithin(start, start)) ++start;
    return start;
}

} // namespace TextImport
