// An OpenDocument spreadsheet: content.xml holds every sheet (<table:table table:name>) in
// order, each of rows of cells. A cell gives its type and value in attributes
// (office:value-type="float" office:value="1.5", "date" office:date-value, "time"
// office:time-value="PT12H30M00S", "boolean"), a text in its paragraphs. A row or cell may
// stand for several alike (number-rows-repeated, number-columns-repeated): empty ones, which
// a sheet writes to its edge by the million, are only counted, and a row or cell is repeated
// only where something follows or it holds a value.
#include "formats/Workbook.h"

#include "formats/CalendarText.h"
#include "formats/PartProgress.h"
#include "formats/SheetPart.h"
#include "formats/SheetRows.h"
#include "formats/SheetTable.h"
#include "formats/ZipXml.h"

#include <charconv>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Workbook {

namespace {

const QString kind = QStringLiteral("OpenDocument spreadsheet");

struct Cell {
    enum class Type { Empty, Number, Text } type = Type::Empty;
    double number = 0.0;
    std::string text;                 // UTF-8
};

struct OdsReading {
    SheetXml& part;
    SheetRows& rows;
    std::size_t want;                 // the sheet read, by its place
    PartProgress progress;
    QStringList names;                // every sheet's name, in order
    QString failure;
};

// A repeat count (number-rows-repeated, number-columns-repeated, text:c): 1 when the
// attribute is absent, at most most; 0 when it is no positive whole number a 64-bit count
// holds, which is damage.
std::int64_t Repeats(std::string_view text, std::int64_t most)
{
    if (text.empty()) return 1;
    std::int64_t n = 0;
    if (!SheetValues::ToInt64(text, n) || n < 1) return 0;
    return n > most ? most : n;
}

bool BadRepeat(OdsReading& r, std::string_view attribute, std::string_view text)
{
    r.failure = Damaged(kind, QStringLiteral("A repeat count %1=\"%2\" is out of range").arg(SheetValues::ToQString(attribute), SheetValues::ToQString(text).left(40)));
    return false;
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
bool CellText(OdsReading& r, std::string& text)
{
    const int depth = r.part.Depth();
    int paragraphs = 0;
    int skipping = 0;
    std::int64_t length = 0; // in UTF-16 code units, as the bound counts
    for (;;) {
        const SheetXml::Token token = r.part.Next();
        if (token == SheetXml::Token::Fault || token == SheetXml::Token::Done) {
            r.failure = Damaged(kind, r.part.Failure());
            return false;
        }
        const std::string_view name = token == SheetXml::Token::Text ? std::string_view() : r.part.Name();
        if (token == SheetXml::Token::End) {
            if (r.part.Depth() < depth) return true;
            if (name == "annotation" && skipping > 0) --skipping;
            continue;
        }
        const std::size_t before = text.size();
        if (token == SheetXml::Token::Start) {
            if (name == "annotation") ++skipping;
            if (skipping > 0) continue;
            if (name == "p" && paragraphs++ > 0) text += '\n';
            else if (name == "tab") text += '\t';
            else if (name == "line-break") text += '\n';
            else if (name == "s") {
                const std::string_view count = r.part.Attribute("c");
                const std::int64_t spaces = Repeats(count, 1024);
                if (spaces == 0) return BadRepeat(r, "text:c", count);
                text.append(static_cast<std::size_t>(spaces), ' ');
            }
        } else if (token == SheetXml::Token::Text && skipping == 0) {
            text += r.part.Text();
        }
        length += SheetValues::Utf16Length(std::string_view(text).substr(before));
        if (length > TableBuilder::MaxTextLength) {
            r.failure = QStringLiteral("A cell holds more than %1 characters").arg(TableBuilder::MaxTextLength);
            return false;
        }
    }
}

bool ReadCell(OdsReading& r, Cell& cell)
{
    // The attributes are read before the cell's text moves the reader on.
    const std::string type(r.part.Attribute("value-type"));
    std::string value;
    if (type == "float" || type == "percentage" || type == "currency") value = r.part.Attribute("value");
    else if (type == "date") value = r.part.Attribute("date-value");
    else if (type == "time") value = r.part.Attribute("time-value");
    else if (type == "boolean") value = r.part.Attribute("boolean-value");
    std::string text;
    if (!CellText(r, text)) return false;
    if (type == "float" || type == "percentage" || type == "currency") {
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), cell.number);
        if (error == std::errc() && end == value.data() + value.size() && !value.empty()) {
            cell.type = Cell::Type::Number;
            return true;
        }
    } else if (type == "date") {
        // A date-time to the millisecond, as every other format gives one; a day as written.
        cell.type = Cell::Type::Text;
        const std::optional<QString> moment = CalendarText::IsoMoment(value);
        cell.text = moment ? moment->toStdString() : SheetValues::ToQString(value).replace(u'T', u' ').toStdString();
        return true;
    } else if (type == "time") {
        cell.type = Cell::Type::Text;
        cell.text = TimeText(SheetValues::ToQString(value)).toStdString();
        return true;
    } else if (type == "boolean") {
        cell.type = Cell::Type::Text;
        cell.text = value == "true" ? "TRUE" : "FALSE";
        return true;
    }
    if (type.empty() && text.empty()) return true;
    cell.type = Cell::Type::Text;
    cell.text = std::move(text);
    return true;
}

bool Put(OdsReading& r, std::int64_t row, int column, const Cell& cell)
{
    const bool kept = cell.type == Cell::Type::Number ? r.rows.Number(row, column, cell.number) : r.rows.TextUtf8(row, column, cell.text);
    if (!kept && r.failure.isEmpty()) r.failure = r.rows.Builder().Failure();
    return kept;
}

// One row of the sheet read (the reader at its start), its cells put at row, repeated as it
// says; row moves past it. Empty rows are only counted; a row of values repeated is checked
// against the rows a sheet holds and the memory there is before any of it is placed.
bool ReadRow(OdsReading& r, std::int64_t& row, bool keep)
{
    const std::string_view rowsRepeated = r.part.Attribute("number-rows-repeated");
    const std::int64_t repeats = Repeats(rowsRepeated, std::numeric_limits<std::int64_t>::max());
    if (repeats == 0) return BadRepeat(r, "table:number-rows-repeated", rowsRepeated);
    const int depth = r.part.Depth();
    std::vector<std::pair<int, Cell>> cells;
    std::int64_t column = 0;
    for (;;) {
        const SheetXml::Token token = r.part.Next();
        if (token == SheetXml::Token::Fault || token == SheetXml::Token::Done) {
            r.failure = Damaged(kind, r.part.Failure());
            return false;
        }
        if (!r.progress.Tick()) return false;
        if (token == SheetXml::Token::End && r.part.Depth() < depth) break;
        if (token != SheetXml::Token::Start) continue;
        const std::string_view name = r.part.Name();
        if (name != "table-cell" && name != "covered-table-cell") continue;
        const std::string_view columnsRepeated = r.part.Attribute("number-columns-repeated");
        const std::int64_t across = Repeats(columnsRepeated, TextImport::MaxColumns + 1);
        if (across == 0) return BadRepeat(r, "table:number-columns-repeated", columnsRepeated);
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
        // Counted only; a row past a sheet's last is refused if a value ever lands there.
        row = repeats > TableBuilder::MaxRows - row ? TableBuilder::MaxRows : row + repeats;
        return true;
    }
    if (!r.rows.Room(row, repeats, static_cast<int>(cells.back().first) + 1)) {
        r.failure = r.rows.Builder().Failure();
        return false;
    }
    for (std::int64_t k = 0; k < repeats; ++k, ++row) {
        for (const auto& [at, cell] : cells)
            if (!Put(r, row, at, cell)) return false;
        if (!r.progress.Tick()) return false;
    }
    return true;
}

bool ReadContent(OdsReading& r)
{
    std::int64_t row = 0;
    bool inWanted = false;
    int tableDepth = 0;
    for (;;) {
        const SheetXml::Token token = r.part.Next();
        if (token == SheetXml::Token::Done) return true;
        if (token == SheetXml::Token::Fault) {
            r.failure = Damaged(kind, r.part.Failure());
            return false;
        }
        if (!r.progress.Tick()) return false;
        if (token == SheetXml::Token::Text) continue;
        const std::string_view name = r.part.Name();
        if (token == SheetXml::Token::Start && name == "table" && r.part.NamespaceUri().find("table") != std::string_view::npos) {
            if (r.names.size() >= 4096) continue;
            inWanted = static_cast<std::size_t>(r.names.size()) == r.want;
            r.names.append(SheetValues::ToQString(r.part.Attribute("name")));
            tableDepth = r.part.Depth();
            row = 0;
        } else if (token == SheetXml::Token::End && name == "table" && r.part.Depth() < tableDepth) {
            inWanted = false;
            tableDepth = 0;
        } else if (token == SheetXml::Token::Start && name == "table-row" && tableDepth > 0) {
            if (!ReadRow(r, row, inWanted)) return false;
        }
    }
}

// The sheet at place want read into builder, and every sheet's name.
bool ReadSheetAt(const ZipArchive& archive, const ForeignRead::Request& request, XmlReading reading, std::size_t want,
                 std::unique_ptr<TableBuilder>& builder, QStringList& names, QString& failure, bool& stopped)
{
    const QString partName = QStringLiteral("content.xml");
    const bool done = ReadSheetPart(archive, partName, reading, [&](SheetXml& part) {
        builder.reset(); // a first reading's cells go before a second's come
        builder = std::make_unique<TableBuilder>(request.Available);
        SheetRows rows(*builder);
        OdsReading content{part, rows, want, PartProgress(part, rows, request.Progress), {}, {}};
        const bool read = ReadContent(content);
        names = content.names;
        failure = content.failure;
        stopped = content.progress.Stopped();
        return read;
    });
    if (!done && !stopped)
        if (const QString fault = PartBytesFault(archive, partName); !fault.isEmpty()) failure = Damaged(kind, fault);
    return done;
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

ForeignRead::Result ReadOds(const ForeignRead::Request& request, XmlReading reading)
{
    const ZipArchive archive(request.Name);
    if (!archive.Failure().isEmpty()) return ForeignRead::Refused(Damaged(kind, archive.Failure()));
    if (Encrypted(archive))
        return ForeignRead::Refused(QStringLiteral("It is encrypted (protected by a password), which this program cannot read"));
    // The first sheet is read as the names of all are found; another, when chosen, after.
    std::unique_ptr<TableBuilder> builder;
    QStringList names;
    QString failure;
    bool stopped = false;
    if (!ReadSheetAt(archive, request, reading, 0, builder, names, failure, stopped)) {
        if (stopped) return ForeignRead::Stopped();
        return ForeignRead::Refused(failure);
    }
    if (names.isEmpty()) return ForeignRead::Refused(Damaged(kind, QStringLiteral("It holds no sheet")));
    if (names.size() > 1 && request.Choose) {
        const std::optional<int> choice = request.Choose(names);
        if (!choice) return ForeignRead::Stopped();
        if (*choice > 0 && *choice < names.size()) {
            if (!ReadSheetAt(archive, request, reading, static_cast<std::size_t>(*choice), builder, names, failure, stopped)) {
                if (stopped) return ForeignRead::Stopped();
                return ForeignRead::Refused(failure);
            }
        }
    }
    return SheetTable(*builder);
}

} // namespace Workbook
