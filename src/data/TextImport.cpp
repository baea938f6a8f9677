#include "data/TextImport.h"

#include <QStringList>

#include <optional>

namespace TextImport {

namespace {

// The text with its quoting resolved: every character, and whether it came from inside a
// quoted field (such characters are never delimiters, line breaks or blanks to trim).
struct Marked {
    QString chars;
    std::vector<bool> quoted; // empty when no character is quoted

    void Append(QChar c, bool q)
    {
        chars.append(c);
        quoted.push_back(q);
    }
    qsizetype Size() const { return chars.size(); }
    bool Quoted(qsizetype i) const { return !quoted.empty() && quoted[static_cast<std::size_t>(i)]; }
    bool Plain(qsizetype i, QChar c) const { return chars[i] == c && !Quoted(i); }
};

// A run of characters of a Marked text: [begin, end).
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// Resolves quoted fields; nullopt when a quoted field is still open at the end of the text.
std::optional<Marked> Unquote(const QString& text)
{
    Marked m;
    m.chars.reserve(text.size());
    m.quoted.reserve(static_cast<std::size_t>(text.size()));
    bool inQuotes = false;
    bool fieldStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    m.Append(c, true);
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                m.Append(c, true);
            }
            continue;
        }
        if (c == u'"') {
            // Only a quote that opens a field protects; any other is dropped.
            if (fieldStart) inQuotes = true;
            continue;
        }
        m.Append(c, false);
        fieldStart = c == u',' || c == u'\t' || c == u'\r' || c == u'\n' || c == u' ';
    }
    if (inQuotes) return std::nullopt;
    return m;
}

// Every character as it stands, none quoted (the text's quotes already removed).
Marked Plain(const QString& text)
{
    Marked m;
    m.chars = text;
    return m;
}

// Nested "{{a,b},{1,2}}" and flat "{1, 2, 3}" lists become lines of comma-separated items.
QString BraceLines(QString text)
{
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

Marked CollapseSpaces(const Marked& m)
{
    bool runs = false;
    for (qsizetype i = 1; i < m.Size() && !runs; ++i) runs = m.Plain(i, u' ') && m.Plain(i - 1, u' ');
    if (!runs) return m;
    Marked out;
    out.chars.reserve(m.Size());
    out.quoted.reserve(static_cast<std::size_t>(m.Size()));
    for (qsizetype i = 0; i < m.Size(); ++i) {
        if (m.Plain(i, u' ') && out.Size() > 0 && out.Plain(out.Size() - 1, u' ')) continue;
        out.Append(m.chars[i], m.Quoted(i));
    }
    return out;
}

void Split(const Marked& m, Span s, QChar at, std::vector<Span>& parts)
{
    parts.clear();
    qsizetype begin = s.begin;
    if (m.quoted.empty()) {
        // No quoted character: a fast search for each delimiter, within the span only, so
        // that a line without the delimiter does not search the rest of the text.
        const QStringView text = QStringView(m.chars).first(s.end);
        for (qsizetype i = text.indexOf(at, begin); i >= 0; i = text.indexOf(at, begin)) {
            parts.push_back({begin, i});
            begin = i + 1;
        }
        parts.push_back({begin, s.end});
        return;
    }
    for (qsizetype i = s.begin; i < s.end; ++i) {
        if (!m.Plain(i, at)) continue;
        parts.push_back({begin, i});
        begin = i + 1;
    }
    parts.push_back({begin, s.end});
}

std::vector<Span> Split(const Marked& m, Span s, QChar at)
{
    std::vector<Span> parts;
    Split(m, s, at, parts);
    return parts;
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

bool LineNotEmpty(const Marked& m, Span s)
{
    for (qsizetype i = s.begin; i < s.end; ++i)
        if (m.Quoted(i) || NotEmpty(QStringView(m.chars).mid(i, 1))) return true;
    return false;
}

// A missing cell is written "*"; a quoted "*" is the text itself.
bool IsStar(const Marked& m, Span s) { return s.end - s.begin == 1 && m.Plain(s.begin, u'*'); }

// A new column, empty in the rows read so far, with room for the rest.
void AddColumn(Table& table, std::size_t lines)
{
    table.Headings.emplace_back();
    table.Columns.emplace_back(static_cast<std::size_t>(table.Rows));
    table.Columns.back().reserve(lines);
    ++table.ColumnCount;
}

} // namespace

bool NotEmpty(QStringView line)
{
    for (QChar c : line)
        if (c.unicode() > 32 && c != u',' && c.unicode() != 0x00A0) return true;
    return false;
}

Table Read(const QString& text)
{
    Table table;
    // Brace lists, and texts whose quotes do not close, read with every quote removed.
    const bool braces = text.startsWith(u'{');
    std::optional<Marked> unquoted;
    if (!braces && text.contains(u'"')) unquoted = Unquote(text);
    Marked m;
    if (unquoted) {
        m = std::move(*unquoted);
    } else {
        QString stripped = text;
        if (stripped.contains(u'"')) stripped.remove(u'"');
        m = Plain(braces ? BraceLines(stripped) : stripped);
    }

    const QChar lineBreak = Contains(m, u'\r') ? u'\r' : u'\n';
    qsizetype start = 0;
    while (start < m.Size() && m.Plain(start, lineBreak)) ++start;
    if (start > 0) {
        m.chars.remove(0, start);
        if (!m.quoted.empty()) m.quoted.erase(m.quoted.begin(), m.quoted.begin() + static_cast<std::ptrdiff_t>(start));
    }
    if (m.Size() == 0) {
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
        const std::vector<Span> lines = Split(m, {0, m.Size()}, lineBreak);
        const Span second = lines.size() > 1 ? lines[1] : Span{};
        bool space = false;
        for (qsizetype i = second.begin; i < second.end && !space; ++i) space = m.Plain(i, u' ');
        if (!space) delimiter = u',';
    }
    m = CollapseSpaces(m);
    const std::vector<Span> lines = Split(m, {0, m.Size()}, lineBreak);

    if (lines.size() == 1) {
        table.Headings.push_back(QStringLiteral("X"));
        table.Columns.emplace_back();
        table.ColumnCount = 1;
        table.Widths = QStringLiteral("80");
        table.OriginalVariables = 1;
        const Span line = Trim(m, lines[0]);
        // A line with nothing left after trimming has no fields.
        if (line.begin == line.end) return table;
        for (const Span& field : Split(m, line, delimiter)) {
            table.Columns[0].push_back(Text(m, Trim(m, field)));
            ++table.Rows;
        }
        table.Classify = table.Rows > 0;
        return table;
    }

    table.Headings.emplace_back();
    table.Columns.emplace_back();
    table.Columns.back().reserve(lines.size());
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
            while (table.ColumnCount < count) AddColumn(table, lines.size());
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
            QString cell;
            if (k < count) {
                const Span field = Trim(m, fields[static_cast<std::size_t>(k)]);
                if (!IsStar(m, field)) cell = Text(m, field);
            }
            table.Columns[static_cast<std::size_t>(k)].push_back(std::move(cell));
        }
        ++table.Rows;
    }
    table.OriginalVariables = table.ColumnCount;
    if (table.ColumnCount == 0) table.ColumnCount = 1;
    table.Widths = widths.join(u',');
    return table;
}

} // namespace TextImport
