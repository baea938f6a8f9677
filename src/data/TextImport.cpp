#include "data/TextImport.h"

#include <QStringList>

#include <algorithm>

namespace TextImport {

namespace {

bool IsFieldEnd(QChar c) { return c == u',' || c == u'\t' || c == u'\r' || c == u'\n'; }

// The text with its quoting resolved and its runs of unquoted spaces reduced to one: every
// character, whether it came from inside a quoted field (such characters are never
// delimiters, line breaks or blanks to trim), and where empty quoted fields stood.
struct Marked {
    QString chars;
    std::vector<bool> quoted;             // empty while no character is quoted
    std::vector<qsizetype> emptyQuoted;   // positions in chars, ascending

    qsizetype Size() const { return chars.size(); }
    bool Quoted(qsizetype i) const { return !quoted.empty() && quoted[static_cast<std::size_t>(i)]; }
    bool Plain(qsizetype i, QChar c) const { return chars[i] == c && !Quoted(i); }
    // Whether an empty quoted field stood at a position in [begin, end].
    bool EmptyQuotedWithin(qsizetype begin, qsizetype end) const
    {
        const auto it = std::lower_bound(emptyQuoted.begin(), emptyQuoted.end(), begin);
        return it != emptyQuoted.end() && *it <= end;
    }
};

// Builds a Marked text character by character into storage sized once.
class MarkedWriter {
public:
    explicit MarkedWriter(qsizetype capacity) { m_.chars.resize(capacity); out_ = m_.chars.data(); }

    void Append(QChar c, bool q)
    {
        // A plain space after a plain space adds nothing.
        if (!q && c == u' ' && lastPlainSpace_) return;
        lastPlainSpace_ = !q && c == u' ';
        if (q && m_.quoted.empty()) m_.quoted.assign(static_cast<std::size_t>(size_), false);
        if (q || !m_.quoted.empty()) m_.quoted.push_back(q);
        out_[size_++] = c;
    }
    void MarkEmptyQuoted() { m_.emptyQuoted.push_back(size_); }
    Marked Finish()
    {
        m_.chars.resize(size_);
        return std::move(m_);
    }

private:
    Marked m_;
    QChar* out_ = nullptr;
    qsizetype size_ = 0;
    bool lastPlainSpace_ = false;
};

// A run of characters of a Marked text: [begin, end).
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The closing quote of a quoted field opened at open: the first quote after it that is not
// doubled, when spaces and then a delimiter, a line break or the end of the text follow it;
// -1 otherwise. The search stops at that first quote, so reading stays linear in the text.
qsizetype ClosingQuote(QStringView text, qsizetype open)
{
    qsizetype k = text.indexOf(u'"', open + 1);
    while (k >= 0 && k + 1 < text.size() && text[k + 1] == u'"') k = text.indexOf(u'"', k + 2);
    if (k < 0) return -1;
    qsizetype after = k + 1;
    while (after < text.size() && text[after] == u' ') ++after;
    return after == text.size() || IsFieldEnd(text[after]) ? k : -1;
}

Marked Resolve(QStringView text, bool honourQuotes)
{
    // Most texts hold no quote and no run of spaces: they stand as they are.
    if (!text.contains(u'"') && !text.contains(QStringLiteral("  "))) {
        Marked plain;
        plain.chars = text.toString();
        return plain;
    }
    MarkedWriter m(text.size());
    bool fieldStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            const qsizetype close = honourQuotes && fieldStart ? ClosingQuote(text, i) : -1;
            if (close >= 0) {
                if (close == i + 1) m.MarkEmptyQuoted();
                for (qsizetype k = i + 1; k < close; ++k) {
                    m.Append(text[k], true);
                    if (text[k] == u'"') ++k; // "" is one quote
                }
                i = close;
                fieldStart = false;
            }
            // A quote that protects nothing is dropped.
            continue;
        }
        m.Append(c, false);
        fieldStart = IsFieldEnd(c) || c == u' ';
    }
    return m.Finish();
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

bool Contains(const Marked& m, QChar c)
{
    if (m.quoted.empty()) return m.chars.contains(c);
    for (qsizetype i = 0; i < m.Size(); ++i)
        if (m.Plain(i, c)) return true;
    return false;
}

// The first plain occurrence of c in [from, end), or end.
qsizetype Find(const Marked& m, QChar c, qsizetype from, qsizetype end)
{
    if (m.quoted.empty()) {
        const qsizetype i = QStringView(m.chars).first(end).indexOf(c, from);
        return i < 0 ? end : i;
    }
    for (qsizetype i = from; i < end; ++i)
        if (m.Plain(i, c)) return i;
    return end;
}

void Split(const Marked& m, Span s, QChar at, std::vector<Span>& parts)
{
    parts.clear();
    qsizetype begin = s.begin;
    for (qsizetype i = Find(m, at, begin, s.end); i < s.end; i = Find(m, at, begin, s.end)) {
        parts.push_back({begin, i});
        begin = i + 1;
    }
    parts.push_back({begin, s.end});
}

// Trims spaces and line-break characters at both ends; a TAB is never trimmed, so a
// TAB-delimited line that begins with an empty cell keeps it.
Span Trim(const Marked& m, Span s)
{
    auto blank = [&](qsizetype i) {
        return !m.Quoted(i) && (m.chars[i] == u' ' || m.chars[i] == u'\r' || m.chars[i] == u'\n');
    };
    while (s.begin < s.end && blank(s.begin)) ++s.begin;
    while (s.end > s.begin && blank(s.end - 1)) --s.end;
    return s;
}

QString Text(const Marked& m, Span s) { return m.chars.mid(s.begin, s.end - s.begin); }
QStringView View(const Marked& m, Span s) { return QStringView(m.chars).sliced(s.begin, s.end - s.begin); }

bool LineNotEmpty(const Marked& m, Span s)
{
    if (m.EmptyQuotedWithin(s.begin, s.end)) return true;
    for (qsizetype i = s.begin; i < s.end; ++i)
        if (m.Quoted(i) || NotEmpty(QStringView(m.chars).mid(i, 1))) return true;
    return false;
}

// A missing cell is written "*"; a quoted "*" is the text itself.
bool IsStar(const Marked& m, Span s) { return s.end - s.begin == 1 && m.Plain(s.begin, u'*'); }

// A new column, empty in the rows read so far. Nothing is reserved: a wide line followed
// by many blank lines must not cost a cell per column and line.
void AddColumn(Table& table)
{
    table.Headings.emplace_back();
    table.Columns.emplace_back(table.Rows);
    ++table.ColumnCount;
}

} // namespace

bool NotEmpty(QStringView line)
{
    for (QChar c : line)
        if (c.unicode() > 32 && c != u',' && c.unicode() != 0x00A0) return true;
    return false;
}

Table Read(QStringView text)
{
    Table table;
    // A byte-order mark (pasted text may begin with one) is not part of the first heading.
    if (text.startsWith(QChar(0xFEFF))) text = text.mid(1);
    // Brace lists read with every quote removed.
    const Marked m = text.startsWith(u'{') ? Resolve(BraceLines(text.toString()), false) : Resolve(text, true);

    const QChar lineBreak = Contains(m, u'\r') ? u'\r' : u'\n';
    // Leading empty lines are dropped; a line holding an empty quoted field is not empty.
    qsizetype start = 0;
    while (start < m.Size() && m.Plain(start, lineBreak) && !m.EmptyQuotedWithin(start, start)) ++start;
    if (start == m.Size() && !m.EmptyQuotedWithin(start, start)) {
        // Nothing but line breaks: an empty sheet with its one initial column.
        table.Headings.emplace_back();
        table.Columns.emplace_back();
        table.ColumnCount = 1;
        return table;
    }

    QChar delimiter = u' ';
    if (Contains(m, u'\t')) {
        delimiter = u'\t';
    } else if (Contains(m, u',')) {
        delimiter = u',';
    } else {
        const qsizetype first = Find(m, lineBreak, start, m.Size());
        const qsizetype secondBegin = std::min(first + 1, m.Size());
        const qsizetype secondEnd = Find(m, lineBreak, secondBegin, m.Size());
        if (Find(m, u' ', secondBegin, secondEnd) == secondEnd) delimiter = u',';
    }
    std::vector<Span> lines;
    Split(m, {start, m.Size()}, lineBreak, lines);

    if (lines.size() == 1) {
        table.Headings.push_back(QStringLiteral("X"));
        table.Columns.emplace_back();
        table.ColumnCount = 1;
        table.Widths = QStringLiteral("80");
        table.OriginalVariables = 1;
        const Span line = Trim(m, lines[0]);
        // A line with nothing left after trimming has no fields.
        if (line.begin == line.end && !m.EmptyQuotedWithin(line.begin, line.end)) return table;
        std::vector<Span> fields;
        Split(m, line, delimiter, fields);
        for (const Span& field : fields) {
            table.Columns[0].Append(View(m, Trim(m, field)));
            ++table.Rows;
        }
        table.Classify = table.Rows > 0;
        return table;
    }

    table.Headings.emplace_back();
    table.Columns.emplace_back();
    bool heading = true;
    QStringList widths;
    std::vector<Span> fields;
    for (const Span& raw : lines) {
        const Span line = Trim(m, raw);
        if (!LineNotEmpty(m, line)) continue;
        Split(m, line, delimiter, fields);
        const int count = static_cast<int>(fields.size());
        if (count > table.ColumnCount) {
            // The sheet starts with one column, which the first line takes over.
            if (table.ColumnCount == 0) table.ColumnCount = 1;
            while (table.ColumnCount < count) AddColumn(table);
        }
        if (heading) {
            for (int k = 0; k < count; ++k) {
                table.Headings[static_cast<std::size_t>(k)] = Text(m, Trim(m, fields[static_cast<std::size_t>(k)]));
                widths << QStringLiteral("80");
            }
            heading = false;
            table.Classify = true;
            continue;
        }
        for (int k = 0; k < table.ColumnCount; ++k) {
            QStringView cell;
            if (k < count) {
                const Span field = Trim(m, fields[static_cast<std::size_t>(k)]);
                if (!IsStar(m, field)) cell = View(m, field);
            }
            table.Columns[static_cast<std::size_t>(k)].Append(cell);
        }
        ++table.Rows;
    }
    table.OriginalVariables = table.ColumnCount;
    if (table.ColumnCount == 0) table.ColumnCount = 1;
    table.Widths = widths.join(u',');
    return table;
}

} // namespace TextImport
