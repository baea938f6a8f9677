#include "model/ImportQuotes.h"

namespace TextImport {

namespace {

// Builds a Marked text byte by byte into its own storage, sized once.
class MarkedWriter {
public:
    MarkedWriter(Marked& m, Index capacity) : m_(m) { m_.owned.resize(capacity); }

    void Append(char c, bool q)
    {
        // A plain space after a plain space adds nothing.
        if (!q && c == ' ' && lastPlainSpace_) return;
        lastPlainSpace_ = !q && c == ' ';
        if (q && m_.quoted.empty()) m_.quoted.assign(size_, false);
        if (q || !m_.quoted.empty()) m_.quoted.push_back(q);
        m_.owned[size_++] = c;
    }
    void MarkEmptyQuoted()
    {
        m_.emptyQuoted.push_back(size_);
        // The spaces on either side delimit the empty field: neither run absorbs the other.
        lastPlainSpace_ = false;
    }
    void Finish()
    {
        m_.owned.resize(size_);
        m_.chars = m_.owned;
    }

private:
    Marked& m_;
    Index size_ = 0;
    bool lastPlainSpace_ = false;
};

// The first quote after open that is not doubled ("" is one quote) nor, with escapes, taken
// by a backslash (a backslash takes the byte after it, so \" is a quote of the text and \\"
// a backslash pair before the quote); npos when there is none.
Index NextQuote(std::string_view text, Index open, bool escapes)
{
    for (Index k = open + 1; k < text.size();) {
        k = text.find_first_of(escapes ? std::string_view("\"\\") : std::string_view("\""), k);
        if (k == std::string_view::npos) break;
        if (text[k] == '\\' || (k + 1 < text.size() && text[k + 1] == '"')) k += 2;
        else return k;
    }
    return std::string_view::npos;
}

// Whether the quote at k closes its field: a space, a comma, a TAB, a line break or the end
// of the text follows it. The delimiter is chosen only once the quotes are resolved, so any
// of them closes: a space-delimited line (R's write.table) has the next field's opening
// quote just after the space.
bool Closes(std::string_view text, Index k, bool semicolons)
{
    return k != std::string_view::npos && (k + 1 == text.size() || text[k + 1] == ' ' || IsFieldEnd(text[k + 1], semicolons));
}

// The closing quote of a quoted field opened at open, npos when its first quote does not
// close it. R's write.table writes a quote inside a quoted text as \" (its default, qmethod
// "escape"), which R's read.table reads as the quote: where a backslash stands before the
// field's first quote, the field is read so (escaped set), when that reading closes it;
// otherwise, as in a file that doubles its quotes and ends a text with a backslash
// ("C:\dir\",1), the first quote closes as it would without the backslash. Each search
// stops at a quote that no backslash takes, at the latest the next field's opening one, so
// reading stays linear in the text.
Index ClosingQuote(std::string_view text, Index open, bool semicolons, bool& escaped)
{
    const Index plain = NextQuote(text, open, false);
    const Index end = plain == std::string_view::npos ? text.size() : plain;
    escaped = text.substr(open + 1, end - open - 1).find('\\') != std::string_view::npos;
    if (escaped) {
        const Index close = NextQuote(text, open, true);
        if (Closes(text, close, semicolons)) return close;
        escaped = false;
    }
    return Closes(text, plain, semicolons) ? plain : std::string_view::npos;
}

} // namespace

void Resolve(std::string_view text, const TextSurvey& survey, bool honourQuotes, bool semicolons, Marked& m)
{
    // Most texts hold no quote and no run of spaces: they are read where they lie.
    if (!survey.quote && !survey.doubleSpace) {
        m.chars = text;
        return;
    }
    MarkedWriter writer(m, text.size());
    bool fieldStart = true;
    for (Index i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            bool escaped = false;
            const Index close = honourQuotes && fieldStart ? ClosingQuote(text, i, semicolons, escaped) : std::string_view::npos;
            if (close != std::string_view::npos) {
                if (close == i + 1) writer.MarkEmptyQuoted();
                for (Index k = i + 1; k < close; ++k) {
                    if (escaped && text[k] == '\\') {
                        // \" is the quote; a backslash before any other byte stays, as R
                        // keeps it. The pair ends before the closing quote, which no
                        // backslash takes.
                        if (text[k + 1] != '"') writer.Append('\\', true);
                        writer.Append(text[++k], true);
                        continue;
                    }
                    writer.Append(text[k], true);
                    if (text[k] == '"') ++k; // "" is one quote
                }
                i = close;
                fieldStart = false;
            }
            // A quote that protects nothing is dropped.
            continue;
        }
        writer.Append(c, false);
        fieldStart = IsFieldEnd(c, semicolons) || c == ' ';
    }
    writer.Finish();
}

} // namespace TextImport
