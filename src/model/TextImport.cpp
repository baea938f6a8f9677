#include "model/TextImport.h"

#include "model/ImportDelimiter.h"
#include "model/ImportLineReading.h"
#include "model/ImportQuotes.h"
#include "model/ImportTable.h"
#include "model/TextDecoding.h"
#include "model/TextSurvey.h"

#include <QByteArray>

#include <memory>

namespace TextImport {

namespace {

Table ReadText(QStringView text, const Progress& progress)
{
    const QByteArray utf8 = text.toUtf8();
    return ReadUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), progress);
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

bool NotEmpty(QStringView line)
{
    for (QChar c : line)
        if (c.unicode() > 32 && c != u',' && c.unicode() != 0x00A0) return true;
    return false;
}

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

} // namespace TextImport
