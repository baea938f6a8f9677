// An Office Open XML workbook: xl/workbook.xml names the sheets (and whether its days count
// from 1904), xl/_rels/workbook.xml.rels finds each sheet's part, xl/sharedStrings.xml holds
// the texts that cells give by index, xl/styles.xml tells which cells show dates, and the
// sheet's part holds its rows of cells <c r="B2" s="style" t="type"><v>value</v></c>.
#include "formats/Workbook.h"

#include "formats/CalendarText.h"
#include "formats/PartProgress.h"
#include "formats/SheetPart.h"
#include "formats/SheetRows.h"
#include "formats/SheetTable.h"
#include "formats/ZipXml.h"
#include "model/OpeningCost.h"

#include <QFile>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Workbook {

namespace {

enum class Shown : unsigned char { Number, Day, Moment, Time };

struct Sheet {
    QString name;
    QString relation;
    QString part;
};

// A fault of the XML of a part, or the part missing, as the workbook's reason.
QString PartFailure(const XmlPart& part) { return Damaged(QStringLiteral("Excel workbook"), part.Failure()); }
QString PartFailure(const SheetXml& part) { return Damaged(QStringLiteral("Excel workbook"), part.Failure()); }

// What the reading is given besides the file.
struct Options {
    std::int64_t available;
    XmlReading reading;
};

// The text of the element the reader is at the start of, to its end, appended to text as
// UTF-8; nested elements' texts joined, those of elements named skip left out. False at a
// fault or a text too long.
bool ElementText(SheetXml& xml, std::string& text, std::string_view skip)
{
    // The UTF-16 code units appended, counted piece by piece: a long text of many runs is
    // never counted again from its start.
    std::int64_t length = 0;
    const int depth = xml.Depth();
    int skipping = 0;
    for (;;) {
        const SheetXml::Token token = xml.Next();
        if (token == SheetXml::Token::Fault || token == SheetXml::Token::Done) return false;
        if (token == SheetXml::Token::Start && xml.Name() == skip) ++skipping;
        if (token == SheetXml::Token::End) {
            if (xml.Depth() < depth) return true;
            if (xml.Name() == skip && skipping > 0) --skipping;
        }
        if (token == SheetXml::Token::Text && skipping == 0) {
            const std::size_t before = text.size();
            text += xml.Text();
            length += SheetValues::Utf16Length(std::string_view(text).substr(before));
            if (length > TableBuilder::MaxTextLength) return false;
        }
    }
}

// An attribute whose local name is name in a namespace (r:id), whatever its prefix.
QString NamespacedAttribute(const QXmlStreamAttributes& attributes, QStringView name)
{
    for (const QXmlStreamAttribute& a : attributes)
        if (a.name() == name && !a.namespaceUri().isEmpty()) return a.value().toString();
    return QString();
}

// A part named relative to the folder xl/ ("worksheets/sheet1.xml", "../xl/x.xml") or from
// the archive's root ("/xl/worksheets/sheet1.xml").
QString PartPath(const QString& target)
{
    QStringList parts;
    const QString full = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
    for (const QString& piece : full.split(u'/', Qt::SkipEmptyParts)) {
        if (piece == QStringLiteral("..")) {
            if (!parts.isEmpty()) parts.removeLast();
        } else if (piece != QStringLiteral(".")) {
            parts.append(piece);
        }
    }
    return parts.join(u'/');
}

// A number format's code shows a date, a date-time or a time when, outside quoted texts,
// escaped characters and [colour] sections, it holds y or d (a day), h or s (a time), or m
// beside either; [h], [m] and [s] are elapsed times.
Shown ShownByCode(const QString& code)
{
    bool day = false, time = false, month = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            if (close < 0) break;
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i + 1);
            if (close < 0) break;
            const QString inside = code.mid(i + 1, close - i - 1).toLower();
            if (inside.startsWith(u'h') || inside.startsWith(u's') || inside == QStringLiteral("mm") || inside == QStringLiteral("m")) time = true;
            i = close;
        } else if (c == u';') {
            break; // the first section tells
        } else if (c == u'y' || c == u'd') {
            day = true;
        } else if (c == u'h' || c == u's') {
            time = true;
        } else if (c == u'm') {
            month = true;
        }
    }
    if (day && time) return Shown::Moment;
    if (day || (month && !time)) return month || day ? Shown::Day : Shown::Number;
    if (time) return Shown::Time;
    return Shown::Number;
}

Shown ShownByBuiltIn(int id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58)) return Shown::Day;
    if (id == 22) return Shown::Moment;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return Shown::Time;
    return Shown::Number;
}

int IntOf(QStringView text, int otherwise)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : otherwise;
}

// How each cell style (by its index) shows a number.
bool ReadStyles(const ZipArchive& archive, std::vector<Shown>& styles, QString& failure)
{
    const QString name = QStringLiteral("xl/styles.xml");
    if (archive.PartSize(name) < 0) return true;
    XmlPart part(archive, name);
    std::map<int, Shown> codes;
    bool inCellXfs = false;
    for (;;) {
        const QXmlStreamReader::TokenType token = part.Next();
        if (token == QXmlStreamReader::EndDocument) return true;
        if (token == QXmlStreamReader::Invalid) {
            failure = PartFailure(part);
            return false;
        }
        const QStringView element = part.Xml().name();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = part.Xml().attributes();
            if (element == u"numFmt") {
                codes[IntOf(XmlAttribute(attributes, QLatin1String("numFmtId")), -1)] = ShownByCode(XmlAttribute(attributes, QLatin1String("formatCode")).toString());
            } else if (element == u"cellXfs") {
                inCellXfs = true;
            } else if (element == u"xf" && inCellXfs) {
                if (styles.size() >= static_cast<std::size_t>(1 << 20)) continue;
                const int id = IntOf(XmlAttribute(attributes, QLatin1String("numFmtId")), 0);
                const auto custom = codes.find(id);
                styles.push_back(custom != codes.end() ? custom->second : ShownByBuiltIn(id));
            }
        } else if (token == QXmlStreamReader::EndElement && element == u"cellXfs") {
            inCellXfs = false;
        }
    }
}

// The workbook's shared texts, as UTF-8 (the form a column appends in), one after another.
class SharedTexts {
public:
    void Clear()
    {
        bytes_.clear();
        ends_.clear();
    }
    // The text to append the next one to, and its end once appended.
    std::string& Bytes() { return bytes_; }
    void End() { ends_.push_back(bytes_.size()); }
    std::size_t Size() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const
    {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(begin, ends_[i] - begin);
    }

private:
    std::string bytes_;
    std::vector<std::size_t> ends_;
};

bool ReadSharedStrings(const ZipArchive& archive, const Options& options, SharedTexts& strings, QString& failure)
{
    const QString name = QStringLiteral("xl/sharedStrings.xml");
    const std::int64_t size = archive.PartSize(name);
    if (size < 0) return true;
    // Held whole: at most two bytes a character of its XML, and a text's own overhead.
    if (options.available >= 0 && 3 * size > options.available) {
        failure = OpeningCost::Refusal(3 * size, options.available);
        return false;
    }
    const bool read = ReadSheetPart(archive, name, options.reading, [&](SheetXml& part) {
        strings.Clear();
        for (;;) {
            const SheetXml::Token token = part.Next();
            if (token == SheetXml::Token::Done) return true;
            if (token == SheetXml::Token::Start && part.Name() == "si") {
                if (!ElementText(part, strings.Bytes(), "rPh")) {
                    failure = part.Failure().isEmpty() ? QStringLiteral("A text is longer than %1 characters").arg(TableBuilder::MaxTextLength)
                                  : PartFailure(part);
                    return false;
                }
                strings.End();
            } else if (token == SheetXml::Token::Fault) {
                failure = PartFailure(part);
                return false;
            }
        }
    });
    if (!read)
        if (const QString fault = PartBytesFault(archive, name); !fault.isEmpty()) failure = Damaged(QStringLiteral("Excel workbook"), fault);
    return read;
}

// The sheets in order, and whether the workbook's days count from 1904.
bool ReadWorkbook(const ZipArchive& archive, std::vector<Sheet>& sheets, bool& from1904, QString& failure)
{
    XmlPart workbook(archive, QStringLiteral("xl/workbook.xml"));
    const bool read = EachElement(workbook, [&] {
        const QXmlStreamAttributes attributes = workbook.Xml().attributes();
        if (workbook.Xml().name() == u"sheet" && sheets.size() < 4096) {
            sheets.push_back(Sheet{XmlAttribute(attributes, QLatin1String("name")).toString(), NamespacedAttribute(attributes, u"id"), QString()});
        } else if (workbook.Xml().name() == u"workbookPr") {
            const QStringView date1904 = XmlAttribute(attributes, QLatin1String("date1904"));
            from1904 = date1904 == u"1" || date1904 == u"true";
        }
    });
    if (!read) {
        failure = PartFailure(workbook);
        return false;
    }
    XmlPart relations(archive, QStringLiteral("xl/_rels/workbook.xml.rels"));
    std::map<QString, QString> targets;
    const bool related = EachElement(relations, [&] {
        if (relations.Xml().name() != u"Relationship" || targets.size() >= 65536) return;
        const QXmlStreamAttributes attributes = relations.Xml().attributes();
        targets[XmlAttribute(attributes, QLatin1String("Id")).toString()] = XmlAttribute(attributes, QLatin1String("Target")).toString();
    });
    if (!related) {
        failure = PartFailure(relations);
        return false;
    }
    for (Sheet& sheet : sheets) {
        const auto target = targets.find(sheet.relation);
        if (target != targets.end()) sheet.part = PartPath(target->second);
    }
    if (sheets.empty()) {
        failure = Damaged(QStringLiteral("Excel workbook"), QStringLiteral("It names no sheet"));
        return false;
    }
    return true;
}

// A cell reference's column ("B2": 1) and row ("B2": 1), both from 0; false when it is none.
bool CellPlace(std::string_view reference, std::int64_t& row, int& column)
{
    std::size_t i = 0;
    std::int64_t c = 0;
    for (; i < reference.size() && i < 4 && reference[i] >= 'A' && reference[i] <= 'Z'; ++i)
        c = 26 * c + (reference[i] - 'A' + 1);
    std::int64_t r = 0;
    std::size_t digits = 0;
    for (; i < reference.size() && digits < 10 && reference[i] >= '0' && reference[i] <= '9'; ++i, ++digits)
        r = 10 * r + (reference[i] - '0');
    if (c == 0 || digits == 0 || r == 0 || i != reference.size()) return false;
    row = r - 1;
    column = static_cast<int>(c - 1);
    return true;
}

struct SheetReading {
    SheetXml& part;
    SheetRows& rows;
    const SharedTexts& strings;
    const std::vector<Shown>& styles;
    bool from1904;
    PartProgress progress;
    QString failure;
};

// A serial day number of the workbook (days and their fraction) as the text of its format.
std::optional<QString> Calendar(Shown shown, double serial, bool from1904)
{
    // Days to 1970-01-01 from the serial's origin: 1899-12-30 (so that 1900-03-01 is 61, as
    // the 1900 system counts it with its 29 February 1900), or 1904-01-01.
    double days = from1904 ? serial - 24107.0 : serial - 25569.0;
    if (!from1904 && serial < 61) days += 1.0;
    switch (shown) {
    case Shown::Number: return std::nullopt;
    case Shown::Day:
        if (serial != std::floor(serial)) return CalendarText::Moment(days * 86400.0);
        return CalendarText::Day(days);
    case Shown::Moment: return CalendarText::Moment(days * 86400.0);
    case Shown::Time: return CalendarText::TimeOfDay(serial * 86400.0);
    }
    return std::nullopt;
}

// A cell's type (t=), told before its value is read.
enum class CellType : unsigned char { Number, Shared, Text, Boolean, Error };

CellType TypeOf(std::string_view type)
{
    if (type == "s") return CellType::Shared;
    if (type == "str" || type == "inlineStr") return CellType::Text;
    if (type == "b") return CellType::Boolean;
    if (type == "e") return CellType::Error;
    return CellType::Number;
}

bool PutCell(SheetReading& s, std::int64_t row, int column, CellType type, int style, const std::string& value, bool hasValue)
{
    if (!hasValue) return true;
    if (type == CellType::Shared) {
        std::uint64_t index = 0;
        if (!SheetValues::ToUInt64(value, index) || index >= s.strings.Size()) {
            s.failure = Damaged(QStringLiteral("Excel workbook"), QStringLiteral("A cell names a text the workbook does not hold"));
            return false;
        }
        return s.rows.TextUtf8(row, column, s.strings[index]);
    }
    if (type == CellType::Text) return s.rows.TextUtf8(row, column, value);
    if (type == CellType::Boolean) return s.rows.TextUtf8(row, column, SheetValues::TrimmedIs(value, "1") ? "TRUE" : "FALSE");
    if (type == CellType::Error) return true;
    double number = 0.0;
    if (!SheetValues::TrimmedToDouble(value, number)) return s.rows.TextUtf8(row, column, value);
    const Shown shown = style >= 0 && static_cast<std::size_t>(style) < s.styles.size() ? s.styles[static_cast<std::size_t>(style)] : Shown::Number;
    if (const std::optional<QString> calendar = Calendar(shown, number, s.from1904)) return s.rows.Text(row, column, *calendar);
    return s.rows.Number(row, column, number);
}

bool ReadSheet(SheetReading& s)
{
    std::int64_t row = -1;
    int column = -1;
    std::string value;
    for (;;) {
        SheetXml::Token token = s.part.Next();
        if (token == SheetXml::Token::Done) return true;
        if (token == SheetXml::Token::Fault) {
            s.failure = PartFailure(s.part);
            return false;
        }
        if (!s.progress.Tick()) return false;
        if (token != SheetXml::Token::Start) continue;
        const std::string_view element = s.part.Name();
        if (element == "row") {
            // A row's number, when given, is a sheet's row: one beyond them is damage, as
            // is one no count holds.
            const std::string_view given = s.part.Attribute("r");
            std::int64_t number = 0;
            if (given.empty()) {
                number = row + 2;
            } else if (!SheetValues::ToInt64(given, number) || number < 1) {
                s.failure = Damaged(QStringLiteral("Excel workbook"), QStringLiteral("A row's number %1 is not a row's").arg(SheetValues::ToQString(given).left(40)));
                return false;
            }
            if (number > TableBuilder::MaxRows) {
                s.failure = QStringLiteral("It holds %1 rows; a sheet holds at most %2").arg(number).arg(TableBuilder::MaxRows);
                return false;
            }
            row = number - 1;
            column = -1;
        } else if (element == "c") {
            std::int64_t cellRow = row;
            int cellColumn = column + 1;
            const std::string_view reference = s.part.Attribute("r");
            if (!reference.empty() && !CellPlace(reference, cellRow, cellColumn)) {
                s.failure = Damaged(QStringLiteral("Excel workbook"), QStringLiteral("A cell's place %1 is not a cell's").arg(SheetValues::ToQString(reference)));
                return false;
            }
            if (cellRow < 0) cellRow = 0;
            if (cellRow >= TableBuilder::MaxRows) {
                s.failure = QStringLiteral("It holds %1 rows; a sheet holds at most %2").arg(cellRow + 1).arg(TableBuilder::MaxRows);
                return false;
            }
            column = cellColumn;
            const CellType type = TypeOf(s.part.Attribute("t"));
            const int style = SheetValues::ToInt(s.part.Attribute("s"), -1);
            // The cell's value: <v>, or an inline string's <is>; a formula <f> is skipped.
            bool hasValue = false;
            const int depth = s.part.Depth();
            for (;;) {
                token = s.part.Next();
                if (token == SheetXml::Token::Fault || token == SheetXml::Token::Done) {
                    s.failure = PartFailure(s.part);
                    return false;
                }
                if (token == SheetXml::Token::End && s.part.Depth() < depth) break;
                if (token != SheetXml::Token::Start) continue;
                const std::string_view inner = s.part.Name();
                if (inner == "v" || inner == "is") {
                    value.clear();
                    if (!ElementText(s.part, value, "rPh")) {
                        s.failure = s.part.Failure().isEmpty() ? QStringLiteral("A cell holds more than %1 characters").arg(TableBuilder::MaxTextLength)
                                                               : PartFailure(s.part);
                        return false;
                    }
                    hasValue = true;
                }
            }
            if (!PutCell(s, cellRow, cellColumn, type, style, value, hasValue)) {
                if (s.failure.isEmpty()) s.failure = s.rows.Builder().Failure();
                return false;
            }
        }
    }
}

// An encrypted workbook is not a ZIP archive but a compound document holding the
// encrypted one.
bool CompoundDocument(const QByteArray& name)
{
    QFile file(QFile::decodeName(name));
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.read(8) == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

} // namespace

QString Damaged(const QString& kind, const QString& why)
{
    if (why.startsWith(QStringLiteral("It is encrypted"))) return why;
    return QStringLiteral("It is damaged or is not an %1 (%2)").arg(kind, why);
}

ForeignRead::Result ReadXlsx(const ForeignRead::Request& request, XmlReading reading)
{
    if (CompoundDocument(request.Name))
        return ForeignRead::Refused(QStringLiteral("It is encrypted (protected by a password) or is an older Excel file, which this program cannot read"));
    const ZipArchive archive(request.Name);
    if (!archive.Failure().isEmpty()) return ForeignRead::Refused(Damaged(QStringLiteral("Excel workbook"), archive.Failure()));
    std::vector<Sheet> sheets;
    bool from1904 = false;
    QString failure;
    if (!ReadWorkbook(archive, sheets, from1904, failure)) return ForeignRead::Refused(failure);
    std::size_t chosen = 0;
    if (sheets.size() > 1 && request.Choose) {
        QStringList names;
        for (const Sheet& sheet : sheets) names.append(sheet.name);
        const std::optional<int> choice = request.Choose(names);
        if (!choice) return ForeignRead::Stopped();
        if (*choice >= 0 && static_cast<std::size_t>(*choice) < sheets.size()) chosen = static_cast<std::size_t>(*choice);
    }
    const Options options{request.Available, reading};
    std::vector<Shown> styles;
    if (!ReadStyles(archive, styles, failure)) return ForeignRead::Refused(failure);
    SharedTexts strings;
    if (!ReadSharedStrings(archive, options, strings, failure)) return ForeignRead::Refused(failure);
    const QString sheetPart = sheets[chosen].part;
    // The builder's cells, checked as they come; the sheet's XML, an upper bound on them.
    std::unique_ptr<TableBuilder> builder;
    bool stopped = false;
    const QString partName = sheetPart.isEmpty() ? QStringLiteral("xl/worksheets/sheet1.xml") : sheetPart;
    const bool read = ReadSheetPart(archive, partName, reading, [&](SheetXml& part) {
        builder.reset(); // a first reading's cells go before a second's come
        builder = std::make_unique<TableBuilder>(request.Available);
        SheetRows rows(*builder);
        SheetReading sheet{part, rows, strings, styles, from1904, PartProgress(part, rows, request.Progress), QString()};
        const bool done = ReadSheet(sheet);
        failure = sheet.failure;
        stopped = sheet.progress.Stopped();
        return done;
    });
    if (!read) {
        if (stopped) return ForeignRead::Stopped();
        if (const QString fault = PartBytesFault(archive, partName); !fault.isEmpty())
            return ForeignRead::Refused(Damaged(QStringLiteral("Excel workbook"), fault));
        return ForeignRead::Refused(failure.isEmpty() ? builder->Failure() : failure);
    }
    return SheetTable(*builder);
}

} // namespace Workbook
