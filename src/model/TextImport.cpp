#include "model/TextImport.h"

#include "model/ByteFinder.h"
#include "model/DecimalComma.h"
#include "model/TextDecoding.h"
#include "model/TextSurvey.h"
#include "numerics/Parallel.h"
#include "platform/Cores.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <system_error>

namespace TextImport {

namespace {

thread_local long long searchedCharacters = 0;

// The reader works on UTF-8 bytes: every character of the table's syntax is ASCII, and no
// byte of a multi-byte sequence is, so delimiters, quotes, blanks and line breaks are
// found byte by byte.
using Index = std::size_t;

// semicolons: the text is separated by semicolons (SemicolonSeparated), where a semicolon
// ends a field as a comma does.
bool IsFieldEnd(char c, bool semicolons)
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
    bool Quoted(Index i) const { return !quoted.empty() && quoted[i]; }
    bool Plain(Index i, char c) const { return chars[i] == c && !Quoted(i); }
    // Whether an empty quoted field stood at a position in [begin, end].
    bool EmptyQuotedWithin(Index begin, Index end) const
    {
        const auto it = std::lower_bound(emptyQuoted.begin(), emptyQuoted.end(), begin);
        return it != emptyQuoted.end() && *it <= end;
    }
};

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

// A run of bytes of a Marked text: [begin, end).
struct Span {
    Index begin = 0;
    Index end = 0;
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

// Resolves the text into m, which is not moved afterwards (its view may point into itself).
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

// Nested "{{a,b},{1,2}}" and flat "{1, 2, 3}" lists become lines of comma-separated items.
QString BraceLines(QString text)
{
    text.remove(u'"');
    if (text.startsWith(QStringLiteral("{{"))) {
        text.remove(u'\n').remove(u'\r').remove(u' ');
        text = text.mid(1, text.size() - 2);
        text.remove(u'{');
        text.replace(QStringLiteral("},"), QStringLiteral("}"));
        text.replace(u'}', u'\n');
        return text;
    }
    text.remove(u'\n').remove(u'\r').remove(u'\\').remove(u' ');
    text = text.mid(1, text.size() - 2);
    text.replace(u',', u'\n');
    return QStringLiteral("X\n") + text;
}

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

// The line breaks a text holds: CR, LF and CR-LF each end a line, in any mixture, so a line
// appended on one system to a file written on another is still a line of its own.
struct LineBreaks {
    bool cr = false;
    bool lf = false;
};

LineBreaks BreaksOf(const Marked& m, const TextSurvey& facts) { return {Contains(m, facts, '\r'), Contains(m, facts, '\n')}; }

bool IsBreak(const Marked& m, Index i) { return m.Plain(i, '\r') || m.Plain(i, '\n'); }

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

// Where the line after the break at i begins: a CR-LF is one break.
Index AfterBreak(const Marked& m, Index i)
{
    return i + 1 < m.Size() && m.Plain(i, '\r') && m.Plain(i + 1, '\n') ? i + 2 : i + 1;
}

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

bool BlankByte(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Quoted bytes are never trimmed, nor is a blank trimmed past an empty quoted field: a
// space-delimited line that begins or ends with "" keeps that field, its first or last.
Span TrimQuoted(const Marked& m, Span s)
{
    auto blank = [&](Index i) { return !m.Quoted(i) && BlankByte(m.chars[i]); };
    while (s.begin < s.end && blank(s.begin) && !m.EmptyQuotedWithin(s.begin, s.begin)) ++s.begin;
    while (s.end > s.begin && blank(s.end - 1) && !m.EmptyQuotedWithin(s.end, s.end)) --s.end;
    return s;
}

// Trims spaces and line-break characters at both ends; a TAB is never trimmed, so a
// TAB-delimited line that begins with an empty cell keeps it. (Every cell is trimmed: the
// text with nothing quoted, nearly every one, is trimmed here without a call.)
inline Span Trim(const Marked& m, Span s)
{
    if (!m.quoted.empty() || !m.emptyQuoted.empty()) return TrimQuoted(m, s);
    while (s.begin < s.end && BlankByte(m.chars[s.begin])) ++s.begin;
    while (s.end > s.begin && BlankByte(m.chars[s.end - 1])) --s.end;
    return s;
}

std::string_view Bytes(const Marked& m, Span s) { return m.chars.substr(s.begin, s.end - s.begin); }
QString Text(const Marked& m, Span s) { return TextDecoding::Utf8Text(Bytes(m, s)); }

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

// A missing cell is written "*", or NA as R writes a missing value in every column; a quoted
// "*" or "NA" is the text itself.
bool IsMissing(const Marked& m, Span s)
{
    const Index n = s.end - s.begin;
    if (n == 1) return m.Plain(s.begin, '*');
    return n == 2 && m.chars[s.begin] == 'N' && m.chars[s.begin + 1] == 'A' && !m.Quoted(s.begin);
}

// A new column, empty in the rows read so far. Nothing is reserved: a wide line followed
// by many blank lines must not cost a cell per column and line.
void AddColumn(Table& table)
{
    table.Headings.emplace_back();
    table.Columns.emplace_back(table.Rows);
    ++table.ColumnCount;
}

// Room in each column for a row per remaining line, so that the columns of a large file
// are not copied as they grow; only when that is at most a byte per byte of text, so a
// wide heading followed by many blank lines costs nothing.
// breaks: the line breaks (quoted or not) in the rest of the text, which holds bytes.
void ReserveRows(Table& table, std::size_t breaks, std::size_t bytes)
{
    const auto lines = breaks + 1;
    if (lines * table.Columns.size() > bytes) return;
    for (CellColumn& column : table.Columns) column.Reserve(lines);
}

// The line breaks of a text with quoted bytes from from on, counted as rows are reserved
// for: every byte of a kind that ends some line, quoted or not (CR-LF once), when one kind
// does.
std::size_t QuotedTextBreaks(const Marked& m, LineBreaks breaks, Index from)
{
    const std::string_view rest = m.chars.substr(std::min(from, m.Size()));
    if (breaks.cr && breaks.lf) return CountBreaks(rest, 0, rest.size());
    return static_cast<std::size_t>(std::count(rest.begin(), rest.end(), breaks.cr ? '\r' : '\n'));
}

// The rows read but not yet appended to the columns. A large table's rows are appended a
// block at a time, column by column with the columns side by side (no column's cells
// depend on another's), while the next block is being read.
class PendingRows {
public:
    explicit PendingRows(Table& table)
        : table_(table), severalCores_(Cores::Available() > 1), blockCells_(severalCores_ ? threadedBlockCells : oneCoreBlockCells)
    {
    }
    PendingRows(const PendingRows&) = delete;
    PendingRows& operator=(const PendingRows&) = delete;
    // Reading was cut short (by an exception): the block in hand is waited for, not lost
    // track of.
    ~PendingRows()
    {
        if (inHand_.valid()) inHand_.wait();
    }

    // A row of cells, one per column of the table as it stands; true when the blocks it
    // completed and handed to the columns since the last true hold a threaded block's cells:
    // the time to tell the progress, equally often however small the blocks.
    bool Add(const Marked& m, const std::vector<Span>& fields)
    {
        const auto columns = static_cast<std::size_t>(table_.ColumnCount);
        const std::size_t kept = std::min(fields.size(), columns);
        // The row's cells, missing ones empty, written in place.
        const std::size_t first = reading_.size();
        reading_.resize(first + columns);
        std::string_view* cells = reading_.data() + first;
        for (std::size_t k = 0; k < kept; ++k) {
            const Span field = Trim(m, fields[k]);
            if (!IsMissing(m, field)) cells[k] = std::string_view(m.chars.data() + field.begin, field.end - field.begin);
        }
        ++rows_;
        if (reading_.size() < blockCells_) return false;
        return HandOverTold(true);
    }

    // The end of a block of text, whose bytes are then replaced: every row read goes to the
    // columns before this returns. True as for Add: a file read in blocks of fewer cells than
    // a threaded block's is told as often as one read whole.
    bool EndOfBlock() { return HandOverTold(false); }

    // The rows read and not yet handed over.
    int Pending() const { return rows_; }

    // Appends every row read; needed before the table gains a column, and at the end.
    void Finish()
    {
        Wait();
        HandOver(false);
    }

private:
    // About 1 MB of cells a block shared among threads; a block of fewer than about 1,600
    // rows of ten columns is not worth the threads. On one core a block is small enough for
    // its bytes to be still in the cache when its columns read them.
    static constexpr std::size_t threadedBlockCells = std::size_t{1} << 16;
    static constexpr std::size_t oneCoreBlockCells = std::size_t{1} << 13;
    static constexpr std::size_t parallelCells = std::size_t{1} << 14;

    // The rows read go to the columns once the block before them has (see HandOver); true
    // when the cells handed over since the last true make a threaded block's worth, however
    // the blocks were cut: the time to tell the progress.
    bool HandOverTold(bool background)
    {
        untold_ += reading_.size();
        Wait();
        HandOver(background);
        if (untold_ < threadedBlockCells) return false;
        untold_ = 0;
        return true;
    }

    // The rows read go to the columns: in the background when asked and worth it, else
    // before this returns.
    void HandOver(bool background)
    {
        if (rows_ == 0) return;
        std::swap(reading_, appending_);
        reading_.clear();
        table_.Rows += rows_;
        rows_ = 0;
        // On one core the block is appended at once, while its bytes are still at hand.
        const bool parallel = severalCores_ && table_.ColumnCount > 1 && appending_.size() >= parallelCells;
        auto append = [this, parallel] {
            const auto columns = static_cast<std::size_t>(table_.ColumnCount);
            Parallel::ForEach(table_.ColumnCount, [&](int k) {
                const std::size_t first = static_cast<std::size_t>(k);
                table_.Columns[first].AppendUtf8Cells(appending_.data() + first, appending_.size() / columns, columns);
            }, parallel);
        };
        if (background && parallel) {
            try {
                inHand_ = std::async(std::launch::async, append);
                return;
            } catch (const std::system_error&) {
                // No thread to be had: the block is appended here instead.
            }
        }
        append();
    }

    // Waits for the block being appended; its failure is thrown here.
    void Wait()
    {
        if (inHand_.valid()) inHand_.get();
    }

    Table& table_;
    const bool severalCores_;                 // whether the process may run on more than one core
    const std::size_t blockCells_;
    std::vector<std::string_view> reading_;   // row by row, a cell per column
    std::vector<std::string_view> appending_; // the block handed over
    int rows_ = 0;                            // rows in reading_
    std::size_t untold_ = 0;                  // cells handed over since progress was last told
    std::future<void> inHand_;
};

// R writes a table with its row names (write.table's default, and a data frame printed in
// its console) as a heading line one field shorter than every data line: the headings name
// the last columns, and the first holds the row labels. A file whose every data line ends in
// an empty field (a delimiter closing each line) is not of that shape: its headings stand
// over the columns they begin.
class RowLabelShape {
public:
    void Heading(std::size_t fields) { headings_ = fields; }
    void DataLine(const Marked& m, const std::vector<Span>& fields)
    {
        ++lines_;
        if (fields.size() != headings_ + 1) {
            oneLonger_ = false;
            return;
        }
        const Span last = fields.back();
        const Span trimmed = Trim(m, last);
        if (trimmed.begin != trimmed.end || m.EmptyQuotedWithin(last.begin, last.end)) lastFieldsEmpty_ = false;
    }
    bool Holds() const { return lines_ > 0 && oneLonger_ && !lastFieldsEmpty_; }

private:
    std::size_t headings_ = 0;
    long long lines_ = 0;
    bool oneLonger_ = true;
    bool lastFieldsEmpty_ = true;
};

} // namespace

bool NotEmpty(QStringView line)
{
    for (QChar c : line)
        if (c.unicode() > 32 && c != u',' && c.unicode() != 0x00A0) return true;
    return false;
}

namespace {

Table ReadText(QStringView text, const Progress& progress)
{
    const QByteArray utf8 = text.toUtf8();
    return ReadUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), progress);
}

// A table of the one initial column and nothing else.
Table EmptyTable()
{
    Table empty;
    empty.Headings.emplace_back();
    empty.Columns.emplace_back();
    empty.ColumnCount = 1;
    return empty;
}

std::atomic<std::size_t> rowBound{MaxRows};

// Why a text with more data lines than a sheet holds gives no table.
QString RowsRefusal()
{
    return QStringLiteral("The data run on past %1 rows; a sheet holds at most %1 rows").arg(RowBound());
}

// The table of a reading that was stopped: nothing of it is kept.
Table StoppedTable()
{
    Table stopped = EmptyTable();
    stopped.Stopped = true;
    return stopped;
}

// How often a reading of one long line reports: every so many fields.
constexpr std::size_t fieldsBetweenReports = std::size_t{1} << 16;

// Where the first line that is not blank begins: leading empty lines are dropped; a line
// holding an empty quoted field is not empty.
Index FirstLine(const Marked& m)
{
    Index start = 0;
    while (start < m.Size() && IsBreak(m, start) && !m.EmptyQuotedWithin(start, start)) ++start;
    return start;
}

// A semicolon where the text is separated by them (SemicolonSeparated), else a TAB where the
// text holds one, else a comma where it holds one, else a space when the second line from
// start holds one, else a comma (one field a line).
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

} // namespace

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

// The lines of a text from its first one that is not blank, read into a table in turn:
// from the whole text at once, or from its blocks one after another as a file is read.
class LineReading {
public:
    // breaks: the whole text's line breaks (as TextSurvey counts them); size: its bytes.
    LineReading(char delimiter, std::size_t breaks, std::size_t size, const Progress& progress)
        : delimiter_(delimiter), breaks_(breaks), size_(size), progress_(progress)
    {
        table_.Headings.emplace_back();
        table_.Columns.emplace_back();
    }
    LineReading(const LineReading&) = delete;
    LineReading& operator=(const LineReading&) = delete;

    // Reads the lines of m from begin on: all of them when last, else those whose line break
    // lies within m, and not at its very end (a CR there may begin a CR-LF). m holds the
    // text from its byte offset on, after breaksBefore of its line breaks. Gives where the
    // lines not read begin; unless last, the rows read have gone to the columns, so m's
    // bytes may be replaced.
    Index Read(const Marked& m, LineBreaks breaks, Index begin, bool last, std::size_t offset, std::size_t breaksBefore);
    // Whether the reading ended early: a line too wide for a sheet, or the progress stopped it.
    bool Ended() const { return ended_; }
    // Whether the columns have their room: the line breaks before a block are no longer needed.
    bool Reserved() const { return reserved_; }
    Table Finish();

private:
    void End(Table table)
    {
        ended_ = true;
        result_ = std::move(table);
    }
    // Tells the part of the text read up to the byte at; false when the progress stops it.
    bool Tell(std::size_t at) const { return !progress_ || progress_(static_cast<double>(at) / static_cast<double>(size_)); }

    char delimiter_;
    std::size_t breaks_;
    std::size_t size_;
    const Progress& progress_;
    Table table_;
    PendingRows pending_{table_};
    RowLabelShape rowLabels_;
    QStringList widths_;
    std::vector<Span> fields_;
    bool heading_ = true;
    bool reserved_ = false;
    bool ended_ = false;
    Table result_;
};

Index LineReading::Read(const Marked& m, LineBreaks breaks, Index begin, bool last, std::size_t offset, std::size_t breaksBefore)
{
    const bool plain = m.quoted.empty() && m.emptyQuoted.empty();
    ByteFinder finder(m.chars, delimiter_, '\r', '\n');
    // Line by line in one pass; a line break at the very end of the text gives a last, empty
    // line.
    while (!ended_ && begin <= m.Size()) {
        const Index lineBegin = begin;
        const Line line = plain ? PlainLine(m, finder, delimiter_, begin, fields_) : MarkedLine(m, breaks, delimiter_, begin, fields_);
        if (!last && (line.end == m.Size() || (line.end + 1 == m.Size() && m.chars[line.end] == '\r'))) break;
        begin = line.next;
        if (line.blank) continue;
        if (line.count > MaxColumns) {
            // A line wider than any sheet (a file of one long line that ends in a line
            // break is all heading): refused before its fields are kept.
            Table refused = EmptyTable();
            refused.Refusal = QStringLiteral("A line holds %1 fields; a sheet holds at most %2 columns").arg(line.count).arg(MaxColumns);
            End(std::move(refused));
            break;
        }
        const int count = static_cast<int>(fields_.size());
        if (count > table_.ColumnCount) {
            pending_.Finish();
            // The sheet starts with one column, which the first line takes over.
            if (table_.ColumnCount == 0) table_.ColumnCount = 1;
            while (table_.ColumnCount < count) AddColumn(table_);
        }
        if (heading_) {
            for (int k = 0; k < count; ++k) {
                table_.Headings[static_cast<std::size_t>(k)] = Text(m, Trim(m, fields_[static_cast<std::size_t>(k)]));
                widths_ << QStringLiteral("80");
            }
            heading_ = false;
            table_.Classify = true;
            rowLabels_.Heading(fields_.size());
            continue;
        }
        if (static_cast<std::size_t>(table_.Rows) + static_cast<std::size_t>(pending_.Pending()) >= RowBound()) {
            Table refused = EmptyTable();
            refused.Refusal = RowsRefusal();
            End(std::move(refused));
            break;
        }
        rowLabels_.DataLine(m, fields_);
        if (!reserved_) {
            // Once the first data line has made every column, the row labels' included.
            const std::size_t before = breaksBefore + CountBreaks(m.chars, 0, lineBegin);
            // (A file that changed between its survey and its reading has no room reserved.)
            if (!m.quoted.empty()) ReserveRows(table_, QuotedTextBreaks(m, breaks, lineBegin), m.Size() - lineBegin);
            else if (before <= breaks_ && offset + lineBegin <= size_) ReserveRows(table_, breaks_ - before, size_ - (offset + lineBegin));
            reserved_ = true;
        }
        if (pending_.Add(m, fields_) && !Tell(offset + begin)) End(StoppedTable());
    }
    if (!last && !ended_ && pending_.EndOfBlock() && !Tell(offset + begin)) End(StoppedTable());
    return begin;
}

Table LineReading::Finish()
{
    if (ended_) return std::move(result_);
    pending_.Finish();
    // The columns' indexes of the texts appended are needed no more.
    for (CellColumn& column : table_.Columns) column.FinishAppending();
    if (rowLabels_.Holds()) {
        // The row labels' column is headed by an empty heading, as R's write.csv writes it,
        // so one data frame reads alike whichever way R wrote it.
        std::rotate(table_.Headings.begin(), table_.Headings.end() - 1, table_.Headings.end());
        widths_.prepend(QStringLiteral("80"));
    }
    if (delimiter_ == ';')
        for (CellColumn& column : table_.Columns) DecimalComma::ReadNumbers(column);
    table_.OriginalVariables = table_.ColumnCount;
    if (table_.ColumnCount == 0) table_.ColumnCount = 1;
    table_.Widths = widths_.join(u',');
    return std::move(table_);
}

namespace {

// A single line: one variable "X", one observation per field.
Table SingleLine(const Marked& m, char delimiter, Index start, const Progress& progress)
{
    Table table;
    table.Headings.push_back(QStringLiteral("X"));
    table.Columns.emplace_back();
    table.ColumnCount = 1;
    table.Widths = QStringLiteral("80");
    table.OriginalVariables = 1;
    const Span line = Trim(m, {start, m.Size()});
    // A line with nothing left after trimming has no fields.
    if (line.begin == line.end && !m.EmptyQuotedWithin(line.begin, line.end)) return table;
    // The fields are counted first and then appended where they lie: a line of millions
    // of cells keeps no list of them beside the column, whose room is had at once.
    std::size_t count = 0;
    ForEachField(m, line, delimiter, [&](Span) { ++count; });
    if (count > RowBound()) {
        table = EmptyTable();
        table.Refusal = RowsRefusal();
        return table;
    }
    CellColumn& column = table.Columns[0];
    column.Reserve(count);
    bool stopped = false;
    std::size_t appended = 0;
    ForEachField(m, line, delimiter, [&](Span field) {
        if (stopped) return;
        const Span cell = Trim(m, field);
        column.AppendUtf8(IsMissing(m, cell) ? std::string_view() : Bytes(m, cell));
        if (++appended % fieldsBetweenReports == 0 && progress)
            stopped = !progress(static_cast<double>(field.end) / static_cast<double>(m.Size()));
    });
    if (stopped) return StoppedTable();
    table.Rows = column.Size();
    column.FinishAppending();
    if (delimiter == ';') DecimalComma::ReadNumbers(column);
    table.Classify = table.Rows > 0;
    return table;
}

// The text read as a table, survey telling what it holds.
Table ReadSurveyed(std::string_view text, TextSurvey survey, const Progress& progress)
{
    // A byte-order mark (pasted text may begin with one) is not part of the first heading.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Brace lists read with every quote removed.
    const bool braceList = !text.empty() && text.front() == '{';
    QByteArray braces;
    if (braceList) {
        braces = BraceLines(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))).toUtf8();
        text = std::string_view(braces.constData(), static_cast<std::size_t>(braces.size()));
        survey = TextSurvey::Of(text);
    }
    const bool semicolons = !braceList && SemicolonSeparated(text);
    Marked m;
    Resolve(text, survey, !braceList, semicolons, m);
    // A text read where it lies was surveyed already; a resolved one is a text of its own.
    const TextSurvey facts = m.chars.data() == text.data() ? survey : TextSurvey::Of(m.chars);

    const LineBreaks breaks = BreaksOf(m, facts);
    const Index start = FirstLine(m);
    // Nothing but line breaks: an empty sheet with its one initial column.
    if (start == m.Size() && !m.EmptyQuotedWithin(start, start)) return EmptyTable();
    const char delimiter = Delimiter(m, facts, breaks, start, semicolons);
    if (FindBreak(m, breaks, start, m.Size()) == m.Size()) return SingleLine(m, delimiter, start, progress);
    LineReading lines(delimiter, facts.breaks, m.Size(), progress);
    lines.Read(m, breaks, start, true, 0, 0);
    return lines.Finish();
}

} // namespace

Table Read(QStringView text) { return ReadText(text, {}); }

Table ReadBytes(QByteArrayView bytes, const Progress& progress)
{
    const std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
    const TextSurvey survey = TextSurvey::Of(text);
    if (survey.nonAscii && !bytes.isValidUtf8()) return ReadText(TextDecoding::Decode(bytes), progress);
    return ReadSurveyed(text, survey, progress);
}

Table ReadUtf8(std::string_view text, const Progress& progress) { return ReadSurveyed(text, TextSurvey::Of(text), progress); }

bool BlockReading::Suits(const TextSurvey& whole) { return !whole.quote && !whole.doubleSpace && !whole.nonAscii; }

BlockReading::BlockReading(const TextSurvey& whole, std::size_t size, Progress progress)
    : whole_(whole), size_(size), progress_(std::move(progress))
{
}

BlockReading::~BlockReading() = default;

namespace {

// Whether the first bytes of a text, m, hold all that the reading of the whole text looks at
// before its lines: where its first line that is not blank begins (start), that line's break
// and, unless the delimiter is known (a TAB or a comma in the text), the second line's. A
// text that is nothing but its first line is read whole.
bool FirstLinesWithin(const Marked& m, LineBreaks breaks, bool knowsDelimiter, Index& start)
{
    if (m.Size() == 0 || m.chars.front() == '{') return false;
    start = FirstLine(m);
    const Index first = start < m.Size() ? FindBreak(m, breaks, start, m.Size()) : m.Size();
    if (first >= m.Size()) return false;
    // A first line holding a semicolon and a comma is told by the next line that is not
    // empty (SemicolonSeparated).
    if (Find(m, ';', start, first) < first && Find(m, ',', start, first) < first) {
        Index next = AfterBreak(m, first);
        while (next < m.Size() && IsBreak(m, next)) ++next;
        return next < m.Size() && FindBreak(m, breaks, next, m.Size()) < m.Size();
    }
    return knowsDelimiter || (first + 1 < m.Size() && FindBreak(m, breaks, AfterBreak(m, first), m.Size()) < m.Size());
}

} // namespace

bool BlockReading::Begins(std::string_view head)
{
    const TextSurvey survey = TextSurvey::Of(head);
    Marked m;
    m.chars = head;
    Index start = 0;
    return Suits(survey) && FirstLinesWithin(m, {survey.cr, survey.lf}, survey.tab || survey.comma, start);
}

std::size_t BlockReading::Read(std::string_view block, bool last)
{
    if (unsuited_ || Ended()) return 0;
    Marked m;
    m.chars = block;
    const LineBreaks breaks{whole_.cr, whole_.lf};
    Index begin = 0;
    if (!lines_) {
        // The first block holds what the whole text's reading finds before its lines.
        if (!Suits(whole_) || !FirstLinesWithin(m, breaks, whole_.tab || whole_.comma, begin)) {
            unsuited_ = true;
            return 0;
        }
        const char delimiter = Delimiter(m, whole_, breaks, begin, SemicolonSeparated(block));
        lines_ = std::make_unique<LineReading>(delimiter, whole_.breaks, size_, progress_);
    }
    const std::size_t read = lines_->Read(m, breaks, begin, last, offset_, breaksBefore_);
    if (!lines_->Reserved()) breaksBefore_ += CountBreaks(block, 0, read);
    offset_ += read;
    return read;
}

bool BlockReading::Ended() const { return lines_ && lines_->Ended(); }

Table BlockReading::Finish() { return lines_ ? lines_->Finish() : EmptyTable(); }

long long SearchedCharacters() { return searchedCharacters; }

std::size_t RowBound() { return rowBound.load(std::memory_order_relaxed); }

LoweredRowBound::LoweredRowBound(std::size_t rows) : previous_(rowBound.exchange(rows)) {}

LoweredRowBound::~LoweredRowBound() { rowBound.store(previous_); }

} // namespace TextImport
