// An OpenDocument spreadsheet: content.xml holds every sheet (<table:table table:name>) in
// order, each of rows of cells. A cell gives its type and value in attributes
// (office:value-type="float" office:value="1.5", "date" office:date-value, "time"
// office:time-value="PT12H30M00S", "boolean"), a text in its paragraphs. A row or cell may
// stand for several alike (number-rows-repeated, number-columns-repeated): empty ones, which
// a sheet writes to its edge by the million, are only counted, and a row or cell is repeated
// only where something follows or it holds a value.
#include "formats/Workbook.h"

#include "formats/SheetRows.h"
#include "formats/ZipXml.h"

#include <charconv>
#include <memory>
#include <vector>

namespace Workbook {

namespace {

const QString kind = QStringLiteral("OpenDocument spreadsheet");

struct Cell {
    enum class Type { Empty, Number, Text } type = Type::Empty;
    double number = 0.0;
    QString text;
};

struct OdsReading {
    XmlPart& part;
    SheetRows& rows;
    std::size_t want;                 // the sheet read, by its place
    const TextImport::Progress& progress;
    QStringList names;                // every sheet's name, in order
    QString failure;
    bool stopped = false;
    std::int64_t tokens = 0;
};

std::int64_t Repeats(QStringView text, std::int64_t most)
{
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (!ok || n < 1) return 1;
    return n > most ? most : n;
}

// "PT12H30M00S" or "PT12H30M00.5S" as "12:30:00" / "12:30:00.5".
QString TimeText(QStringView duration)
{
    QStringView rest = duration;
    if (rest.startsWith(u"PT")) rest = rest.mid(2);
    QString hours = QStringLiteral("00"), minutes = QStringLiteral("00"), seconds = QStringLiteral("00");
    qsizetype start = 0;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar c = rest[i];
        if (c.isDigit() || c == u'.') continue;
        QString number = rest.mid(start, i - start).toString();
        if (number.indexOf(u'.') == 1 || number.size() == 1) number.prepend(u'0');
        if (c == u'H') hours = number;
        else if (c == u'M') minutes = number;
        else if (c == u'S') seconds = number;
        start = i + 1;
    }
    return hours + u':' + minutes + u':' + seconds;
}

// The text of a cell's paragraphs (each a line), with text:s spaces, tabs and line breaks;
// notes (office:annotation) are left out.
bool CellText(OdsReading& r, QString& text)
{
    const int depth = r.part.Depth();
    int paragraphs = 0;
    int skipping = 0;
    for (;;) {
        const QXmlStreamReader::TokenType token = r.part.Next();
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument) {
            r.failure = Damaged(kind, r.part.Failure());
            return false;
        }
        const QStringView name = r.part.Xml().name();
        if (token == QXmlStreamReader::EndElement) {
            if (r.part.Depth() < depth) return true;
            if (name == u"annotation" && skipping > 0) --skipping;
            continue;
        }
        if (token == QXmlStreamReader::StartElement) {
            if (name == u"annotation") ++skipping;
            if (skipping > 0) continue;
            if (name == u"p" && paragraphs++ > 0) text += u'\n';
            else if (name == u"tab") text += u'\t';
            else if (name == u"line-break") text += u'\n';
            else if (name == u"s") text += QString(static_cast<qsizetype>(Repeats(XmlAttribute(r.part.Xml().attributes(), QLatin1String("c")), 1024)), u' ');
        } else if (token == QXmlStreamReader::Characters && skipping == 0) {
            text += r.part.Xml().text();
        }
        if (text.size() > TableBuilder::MaxTextLength) {
            r.failure = QStringLiteral("A cell holds more than %1 characters").arg(TableBuilder::MaxTextLength);
            return false;
        }
    }
}

bool ReadCell(OdsReading& r, Cell& cell)
{
    const QXmlStreamAttributes attributes = r.part.Xml().attributes();
    const QStringView type = XmlAttribute(attributes, QLatin1String("value-type"));
    QString text;
    if (!CellText(r, text)) return false;
    if (type == u"float" || type == u"percentage" || type == u"currency") {
        const QByteArray bytes = XmlAttribute(attributes, QLatin1String("value")).toLatin1();
        const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), cell.number);
        if (error == std::errc() && end == bytes.constData() + bytes.size() && !bytes.isEmpty()) {
            cell.type = Cell::Type::Number;
            return true;
        }
    } else if (type == u"date") {
        cell.type = Cell::Type::Text;
        cell.text = XmlAttribute(attributes, QLatin1String("date-value")).toString().replace(u'T', u' ');
        return true;
    } else if (type == u"time") {
        cell.type = Cell::Type::Text;
        cell.text = TimeText(XmlAttribute(attributes, QLatin1String("time-value")));
        return true;
    } else if (type == u"boolean") {
        cell.type = Cell::Type::Text;
        cell.text = XmlAttribute(attributes, QLatin1String("boolean-value")) == u"true" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        return true;
    }
    if (type.isEmpty() && text.isEmpty()) return true;
    cell.type = Cell::Type::Text;
    cell.text = std::move(text);
    return true;
}

bool Put(OdsReading& r, std::int64_t row, int column, const Cell& cell)
{
    const bool kept = cell.type == Cell::Type::Number ? r.rows.Number(row, column, cell.number) : r.rows.Text(row, column, cell.text);
    if (!kept && r.failure.isEmpty()) r.failure = r.rows.Builder().Failure();
    return kept;
}

bool Tick(OdsReading& r)
{
    if (++r.tokens % 65536 == 0 && r.progress && !r.progress(r.part.Done())) {
        r.stopped = true;
        return false;
    }
    return true;
}

// One row of the sheet read (the reader at its start), its cells put at row, repeated as it
// says; row moves past it. Empty rows are only counted.
bool ReadRow(OdsReading& r, std::int64_t& row, bool keep)
{
    const std::int64_t repeats = Repeats(XmlAttribute(r.part.Xml().attributes(), QLatin1String("number-rows-repeated")), TableBuilder::MaxRows);
    const int depth = r.part.Depth();
    std::vector<std::pair<int, Cell>> cells;
    std::int64_t column = 0;
    for (;;) {
        const QXmlStreamReader::TokenType token = r.part.Next();
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument) {
            r.failure = Damaged(kind, r.part.Failure());
            return false;
        }
        if (!Tick(r)) return false;
        if (token == QXmlStreamReader::EndElement && r.part.Depth() < depth) break;
        if (token != QXmlStreamReader::StartElement) continue;
        const QStringView name = r.part.Xml().name();
        if (name != u"table-cell" && name != u"covered-table-cell") continue;
        const std::int64_t across = Repeats(XmlAttribute(r.part.Xml().attributes(), QLatin1String("number-columns-repeated")), TextImport::MaxColumns + 1);
        Cell cell;
        if (!ReadCell(r, cell)) return false;
        if (keep && cell.type != Cell::Type::Empty) {
            if (column + across > static_cast<std::int64_t>(TextImport::MaxColumns)) {
                r.failure = QStringLiteral("A row holds more than %1 cells; a sheet holds at most %1 columns").arg(TextImport::MaxColumns);
                return false;
            }
            for (std::int64_t k = 0; k < across; ++k) cells.emplace_back(static_cast<int>(column + k), cell);
        }
        column += across;
    }
    if (cells.empty()) {
        row += repeats;
        return true;
    }
    for (std::int64_t k = 0; k < repeats; ++k, ++row) {
        for (const auto& [at, cell] : cells)
            if (!Put(r, row, at, cell)) return false;
        if (!Tick(r)) return false;
    }
    return true;
}

bool ReadContent(OdsReading& r)
{
    std::int64_t row = 0;
    bool inWanted = false;
    int tableDepth = 0;
    for (;;) {
        const QXmlStreamReader::TokenType token = r.part.Next();
        if (token == QXmlStreamReader::EndDocument) return true;
        if (token == QXmlStreamReader::Invalid) {
            r.failure = Damaged(kind, r.part.Failure());
            return false;
        }
        if (!Tick(r)) return false;
        const QStringView name = r.part.Xml().name();
        if (token == QXmlStreamReader::StartElement && name == u"table" && r.part.Xml().namespaceUri().contains(u"table")) {
            if (r.names.size() >= 4096) continue;
            inWanted = static_cast<std::size_t>(r.names.size()) == r.want;
            r.names.append(XmlAttribute(r.part.Xml().attributes(), QLatin1String("name")).toString());
            tableDepth = r.part.Depth();
            row = 0;
        } else if (token == QXmlStreamReader::EndElement && name == u"table" && r.part.Depth() < tableDepth) {
            inWanted = false;
            tableDepth = 0;
        } else if (token == QXmlStreamReader::StartElement && name == u"table-row" && tableDepth > 0) {
            if (!ReadRow(r, row, inWanted)) return false;
        }
    }
}

// The sheet at place want read into builder, and every sheet's name.
bool ReadSheetAt(const ZipArchive& archive, const ForeignRead::Request& request, std::size_t want, TableBuilder& builder,
                 QStringList& names, QString& failure, bool& stopped)
{
    XmlPart part(archive, QStringLiteral("content.xml"));
    SheetRows rows(builder);
    OdsReading reading{part, rows, want, request.Progress, {}, {}, false, 0};
    const bool read = ReadContent(reading);
    names = reading.names;
    failure = reading.failure;
    stopped = reading.stopped;
    return read;
}

// Whether the manifest says the document's parts are encrypted.
bool Encrypted(const ZipArchive& archive)
{
    XmlPart part(archive, QStringLiteral("META-INF/manifest.xml"));
    bool encrypted = false;
    EachElement(part, [&] { encrypted = encrypted || part.Xml().name() == u"encryption-data"; });
    return encrypted;
}

} // namespace

ForeignRead::Result ReadOds(const ForeignRead::Request& request)
{
    const ZipArchive archive(request.Name);
    if (!archive.Failure().isEmpty()) return ForeignRead::Refused(Damaged(kind, archive.Failure()));
    if (Encrypted(archive))
        return ForeignRead::Refused(QStringLiteral("It is encrypted (protected by a password), which this program cannot read"));
    // The first sheet is read as the names of all are found; another, when chosen, after.
    auto builder = std::make_unique<TableBuilder>(request.Available);
    QStringList names;
    QString failure;
    bool stopped = false;
    if (!ReadSheetAt(archive, request, 0, *builder, names, failure, stopped)) {
        if (stopped) return ForeignRead::Stopped();
        return ForeignRead::Refused(failure);
    }
    if (names.isEmpty()) return ForeignRead::Refused(Damaged(kind, QStringLiteral("It holds no sheet")));
    if (names.size() > 1 && request.Choose) {
        const std::optional<int> choice = request.Choose(names);
        if (!choice) return ForeignRead::Stopped();
        if (*choice > 0 && *choice < names.size()) {
            builder = std::make_unique<TableBuilder>(request.Available);
            if (!ReadSheetAt(archive, request, static_cast<std::size_t>(*choice), *builder, names, failure, stopped)) {
                if (stopped) return ForeignRead::Stopped();
                return ForeignRead::Refused(failure);
            }
        }
    }
    return builder->Finish();
}

} // namespace Workbook
