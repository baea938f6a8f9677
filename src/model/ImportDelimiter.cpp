#include "model/ImportDelimiter.h"

#include "model/TextImport.h"

#include <algorithm>

namespace TextImport {

namespace {

// The line of text from i, quoted fields passed over: its semicolons and whether it holds a
// comma or a TAB outside quotes; i is left on the line break that ends it (or the end).
// unclosed: a quote is left open at the end of the text.
struct LineMarks {
    std::size_t semicolons = 0;
    bool comma = false;
    bool tab = false;
    bool unclosed = false;
};

LineMarks MarksOfLine(std::string_view text, Index& i)
{
    LineMarks marks;
    bool quoted = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted; // "" inside a quoted field toggles twice
        else if (quoted) continue;
        else if (c == '\r' || c == '\n') break;
        else if (c == ',') marks.comma = true;
        else if (c == '\t') marks.tab = true;
        else if (c == ';') ++marks.semicolons;
    }
    marks.unclosed = quoted;
    return marks;
}

} // namespace

bool SemicolonSeparated(std::string_view text)
{
    // The line the delimiter is chosen by (FirstLine): after the leading line breaks.
    Index i = 0;
    while (i < text.size() && (text[i] == '\r' || text[i] == '\n')) ++i;
    const LineMarks first = MarksOfLine(text, i);
    // A quote left open to the end: the line's fields are not told.
    if (first.semicolons == 0 || first.tab || first.unclosed) return false;
    if (!first.comma) return true;
    // A comma in the first line may be a heading's own ("Preis, netto;Menge"): the
    // semicolons separate when the next line splits into as many fields by them. A comma-
    // separated file whose heading holds a semicolon has a next line of fewer.
    while (i < text.size() && (text[i] == '\r' || text[i] == '\n')) ++i;
    if (i == text.size()) return true;
    const LineMarks second = MarksOfLine(text, i);
    return second.semicolons == first.semicolons && !second.tab && !second.unclosed;
}

char Delimiter(const Marked& m, const TextSurvey& facts, LineBreaks breaks, Index start, bool semicolons)
{
    if (semicolons) return ';';
    if (Contains(m, facts, '\t')) return '\t';
    if (Contains(m, facts, ',')) return ',';
    const Index first = FindBreak(m, breaks, start, m.Size());
    const Index secondBegin = std::min(AfterBreak(m, first), m.Size());
    const Index secondEnd = FindBreak(m, breaks, secondBegin, m.Size());
    return Find(m, ' ', secondBegin, secondEnd) == secondEnd ? ',' : ' ';
}

} // namespace TextImport
