// The scanner that reads a workbook's sheets fast gives every cell, heading and refusal
// exactly as Qt's XML reader does: each workbook here is read both ways and the tables
// compared whole. Sheets as spreadsheets write them (declarations, namespaces, shared texts
// with rich runs, inline strings, entities, empty cells, gaps in r=, dates, booleans,
// errors, preserved white space, lines ended CR LF) are read by the scanner itself; what
// it leaves (comments, CDATA, other encodings, faults of every kind) goes to Qt's reader,
// and the reading is the same.
#include "formats/Workbook.h"

#include "common/TableText.h"
#include "common/TestFiles.h"
#include "formats/WorkbookParts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using WorkbookParts::Part;

using TableText::Describe;

// The extension picks the reader, so a path ending in anything but ".ods" is read as .xlsx. Both
// kinds of reading get the same request, which leaves the XML reading as the one difference
// between two calls on the same path.
TextImport::Table Read(const QString& path, XmlReading reading)
{
    ForeignRead::Request request;
    request.Name = QFile::encodeName(path);
    request.Available = std::int64_t{1} << 30;
    // Answers with the last name offered: for the two tables of odsTables that is index 1,
    // "second", so its rows are the ones compared. An answer of 0 would leave the table with
    // dates, notes and repeated cells untested.
    request.Choose = [](const QStringList& names) { return std::optional<int>(static_cast<int>(names.size()) - 1); };
    return path.endsWith(QLatin1String(".ods")) ? Workbook::ReadOds(request, reading) : Workbook::ReadXlsx(request, reading);
}

// Read by Qt's reader and by the scanner, the same; by the scanner alone too when it reads
// the workbook itself, else refused by it as left to Qt's reader.
void ExpectSameReading(const QString& path, bool scanned)
{
    // Qt's reading is the yardstick for the other two. Tables are compared through their
    // descriptions, so a mismatch prints both as text.
    const std::string safe = Describe(Read(path, XmlReading::Safe));
    EXPECT_EQ(Describe(Read(path, XmlReading::Scanned)), safe);
    const TextImport::Table alone = Read(path, XmlReading::ScannedOnly);
    // The refusal is recognised by its wording, here and in the random test; a change to that
    // message must be made in both places. Expecting false also guards against the scanner
    // starting to accept markup it should hand over.
    if (scanned) EXPECT_EQ(Describe(alone), safe);
    else EXPECT_TRUE(alone.Refusal.contains(QLatin1String("left to the full reader"))) << alone.Refusal.toStdString();
}

// Must stay above the byte arrays that follow: they join it in while they are being initialised,
// and objects of one source file are initialised in the order they are defined.
const QByteArray mainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// Wraps rows in the surroundings of a real sheet, so a reader has to pass over views, columns and
// margins to reach the cells. It also declares the x14ac prefix that the rows use. A caller can
// replace the declaration with a byte order mark, another encoding or nothing at all.
QByteArray Worksheet(const QByteArray& rows, const QByteArray& declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n")
{
    return declaration + "<worksheet xmlns=\"" + mainNs +
           "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
           "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" mc:Ignorable=\"x14ac\" "
           "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\"><dimension ref=\"A1:F9\"/>"
           "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\" "
           "x14ac:dyDescent=\"0.25\"/><cols><col min=\"1\" max=\"1\" width=\"9.14\" customWidth=\"1\"/></cols><sheetData>" +
           rows + "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";
}

// Shared texts: plain, rich runs, a phonetic reading left out, preserved spaces, entities.
const QByteArray strings = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<sst xmlns=\"" + mainNs +
                           "\" count=\"6\" uniqueCount=\"5\"><si><t>name</t></si><si><t>value</t></si>"
                           "<si><r><rPr><b/><sz val=\"11\"/></rPr><t>bold</t></r><r><t xml:space=\"preserve\"> and plain </t></r></si>"
                           "<si><t>\xe6\xbc\xa2\xe5\xad\x97</t><rPh sb=\"0\" eb=\"2\"><t>\xe3\x81\x8b\xe3\x82\x93\xe3\x81\x98</t></rPh>"
                           "<phoneticPr fontId=\"1\"/></si><si><t>a &amp; b &lt;c&gt; &#233;&#x1F600;</t></si></sst>";

// Cell styles 0 to 3: a number, a day (built in), a date-time and a time (own formats).
const QByteArray styles = "<styleSheet xmlns=\"" + mainNs +
                          "\"><numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd\\ hh:mm\"/>"
                          "<numFmt numFmtId=\"165\" formatCode=\"[h]:mm:ss\"/></numFmts><cellXfs count=\"4\">"
                          "<xf numFmtId=\"0\"/><xf numFmtId=\"14\" applyNumberFormat=\"1\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
                          "</cellXfs></styleSheet>";

// Rows of every kind of cell a sheet holds, in the markup spreadsheets write.
const QByteArray everyCell =
    "<row r=\"1\" spans=\"1:6\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
    "<c r=\"C1\" t=\"inlineStr\"><is><t>when</t></is></c><c r=\"D1\" t=\"str\"><v>flag</v></c><c r=\"E1\"><v>5</v></c></row>"
    "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c><c r=\"B2\"><v>0.1</v></c><c r=\"C2\" s=\"1\"><v>45322</v></c>"
    "<c r=\"D2\" t=\"b\"><v>1</v></c><c r=\"E2\" t=\"e\"><v>#N/A</v></c><c r=\"F2\"><f>E2*2</f><v>10</v></c></row>"
    "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>3</v></c><c r=\"B3\"><v>-1.5E-3</v></c><c r=\"C3\" s=\"2\"><v>45322.5208333333</v></c>"
    "<c r=\"D3\" t=\"b\"><v> 0 </v></c><c r=\"E3\" s=\"3\"/><c r=\"F3\" t=\"str\"><f>\"x\"&amp;\"y\"</f><v>xy</v></c></row>"
    "<row r=\"5\"><c r=\"A5\" t=\"s\"><v>4</v></c><c r=\"B5\"><v> 7 </v></c><c r=\"C5\" s=\"3\"><v>0.75</v></c>"
    "<c r=\"D5\" t=\"inlineStr\"><is><r><t>rich</t></r><r><rPr><i/></rPr><t xml:space=\"preserve\">  inline  </t></r></is></c></row>"
    "<row r=\"6\"><c t=\"inlineStr\"><is><t>no place</t></is></c><c><v>123456789012345678</v></c><c r=\"E6\"><v></v></c>"
    "<c r=\"F6\"><v>abc</v></c></row>"
    "<row r=\"7\"/><row><c t='inlineStr' s = '0'><is><t>single &apos;quoted&apos; &quot;values&quot;</t></is></c>"
    "<c r=\"B8\" custom=\"a &amp; b &lt; c\"><v>1e300</v></c><c r=\"C8\"><v>\xc2\xa0" "5</v></c></row>"
    "<row r=\"9\"><c r=\"A9\" t=\"inlineStr\"><is><t>line\r\nbreak, lone\rreturn,\ttab,\nfeed</t></is></c>"
    "<c r=\"B9\" t=\"inlineStr\"><is><t>&#13;&#10;&#9;kept &#x10FFFF; \xf0\x9f\x98\x80 ]] ] &gt;</t></is></c>"
    "<c r=\"C9\" t=\"inlineStr\"><is>\n  <t>spaced</t>\n</is></c><x:c xmlns:x=\"" + mainNs + "\" r=\"D9\"><x:v>4</x:v></x:c></row>";

// An .ods of two tables: numbers, percentages, dates, times, booleans, texts of several
// paragraphs with spaces, tabs and line breaks, notes, repeated and covered cells.
const QByteArray odsTables =
    "<table:table table:name=\"first\"><table:table-row><table:table-cell office:value-type=\"string\"><text:p>a</text:p>"
    "</table:table-cell></table:table-row></table:table>"
    "<table:table table:name=\"second\" table:style-name=\"ta1\"><table:table-column table:number-columns-repeated=\"3\"/>"
    "<table:table-row table:style-name=\"ro1\"><table:table-cell office:value-type=\"string\" calcext:value-type=\"string\">"
    "<text:p>x</text:p></table:table-cell><table:table-cell office:value-type=\"string\"><text:p>when</text:p></table:table-cell>"
    "<table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"string\"><text:p>two</text:p></table:table-cell>"
    "</table:table-row><table:table-row table:number-rows-repeated=\"2\"><table:table-cell office:value-type=\"float\" "
    "office:value=\"0.1\"><text:p>0.1</text:p></table:table-cell><table:table-cell office:value-type=\"date\" "
    "office:date-value=\"2024-01-31T12:30:00\"/><table:table-cell office:value-type=\"time\" office:time-value=\"PT12H30M00.5S\"/>"
    "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"/></table:table-row>"
    "<table:table-row><table:table-cell office:value-type=\"percentage\" office:value=\"0.25\"/><table:table-cell>"
    "<text:p>one<text:s text:c=\"3\"/>two<text:tab/>three</text:p><text:p>line<text:line-break/>broken "
    "<text:span text:style-name=\"T1\">&amp; &#x3B1;</text:span></text:p><office:annotation><text:p>note</text:p>"
    "</office:annotation></table:table-cell><table:covered-table-cell/><table:table-cell office:value-type=\"currency\" "
    "office:currency=\"EUR\" office:value=\"-3\"/></table:table-row>"
    "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell table:number-columns-repeated=\"1024\"/>"
    "</table:table-row></table:table>";

// Adds the calcext namespace to the root element, because odsTables has a calcext:value-type
// attribute. With the prefix undeclared the content would not be well formed, and the case that
// expects the scanner to read it alone would fail.
QByteArray Ods(const QByteArray& tables)
{
    QByteArray content = WorkbookParts::OdsContent(tables);
    content.replace("xmlns:text=", "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\" xmlns:text=");
    return content;
}

// A sheet longer than the scanner's buffer, its last text too, so that it is given in
// pieces; every kind of item in it (entities, references, multi-byte characters, CR LF,
// "]]") falls across an edge of the pieces the scanner alone is given.
QByteArray LongSheet()
{
    QByteArray rows = "<row><c t=\"inlineStr\"><is><t>text</t></is></c><c t=\"inlineStr\"><is><t>n</t></is></c></row>";
    // Five texts are combined with zero to six trailing spaces, a pattern that repeats after 35
    // rows. The row lengths therefore keep changing, which moves each kind of item to many
    // different offsets in the stream. The reference &#1114111; is U+10FFFF, the highest character
    // there is.
    const char* texts[] = {"a&amp;b&lt;&#x42;", "\xc3\xa9\xe6\xbc\xa2\xf0\x9f\x98\x80", "x\r\ny\rz", "]]]&gt;", "&#1114111;&#x9;"};
    for (int r = 0; r < 4000; ++r) {
        rows += "<row r=\"" + QByteArray::number(r + 2) + "\"><c r=\"A" + QByteArray::number(r + 2) + "\" t=\"inlineStr\"><is><t>";
        rows += texts[r % 5];
        rows += QByteArray(r % 7, ' ') + "</t></is></c><c><v>" + QByteArray::number(r * 0.37, 'g', 15) + "</v></c></row>";
    }
    // and one text long enough to be given in pieces
    QByteArray piece = "abc&amp;\xc3\xa9\r\n";
    // The piece is 12 bytes of markup: three letters, five for the entity, two for the accented
    // letter and two for the line end. Repeated 90000 times it makes one text of 1080000 bytes,
    // which reads as 540000 characters once the entity is resolved and each CR LF has become a
    // single line feed.
    return Worksheet(rows + "<row><c t=\"inlineStr\"><is><t>" + piece.repeated(90000) + "</t></is></c></row>");
}

} // namespace

TEST(WorkbookScan, ASheetAsSpreadsheetsWriteItReadsAsQtsReaderReadsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* what;
        std::vector<Part> parts;
        bool scanned; // read by the scanner itself
    };
    // Two cases hold the same byte E9. Under ISO-8859-1 it is a letter, while in UTF-8 it opens a
    // three-byte sequence that the "<" after it cannot continue. The document type case passes an
    // empty declaration, since an XML declaration may stand only at the very start and the DOCTYPE
    // comes first there.
    const Case cases[] = {
        {"every kind of cell", WorkbookParts::Xlsx(Worksheet(everyCell), strings, styles), true},
        {"no declaration, a byte order mark", WorkbookParts::Xlsx(Worksheet(everyCell, "\xef\xbb\xbf"), strings, styles), true},
        {"declared in single quotes", WorkbookParts::Xlsx(Worksheet(everyCell, "<?xml version='1.0' encoding='utf-8'?>\n"), strings), true},
        {"a sheet longer than the buffer", WorkbookParts::Xlsx(LongSheet()), true},
        {"an .ods of two tables", {{"content.xml", Ods(odsTables)}}, true},
        {"a comment", WorkbookParts::Xlsx(Worksheet(everyCell + "<!-- a note -->"), strings, styles), false},
        {"a comment in the shared texts", WorkbookParts::Xlsx(Worksheet(everyCell), QByteArray(strings).replace("<si>", "<!--x--><si>"), styles), false},
        {"an instruction", WorkbookParts::Xlsx(Worksheet("<?mso-application progid=\"Excel.Sheet\"?>" + everyCell), strings), false},
        {"a CDATA section", WorkbookParts::Xlsx(Worksheet("<row><c t=\"str\"><v><![CDATA[<a> & ]]></v></c></row>")), false},
        {"another encoding", WorkbookParts::Xlsx(Worksheet("<row><c t=\"str\"><v>caf\xe9</v></c></row>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")), false},
        {"a reference in an attribute", WorkbookParts::Xlsx(Worksheet("<row><c r=\"A&#49;\"><v>1</v></c></row>")), false},
        {"a line break in an attribute", WorkbookParts::Xlsx(Worksheet("<row><c r=\"A1\" t=\"s\ntr\"><v>1</v></c></row>")), false},
        {"a byte that is not UTF-8", WorkbookParts::Xlsx(Worksheet("<row><c t=\"str\"><v>caf\xe9</v></c></row>")), false},
        {"an attribute given twice", WorkbookParts::Xlsx(Worksheet("<row><c r=\"A1\" r=\"B1\"><v>1</v></c></row>")), false},
        {"one named through two prefixes", WorkbookParts::Xlsx(Worksheet("<row><c xmlns:p=\"u\" xmlns:q=\"u\" p:a=\"1\" q:a=\"2\"><v>1</v></c></row>")), false},
        {"an undeclared prefix", WorkbookParts::Xlsx(Worksheet("<row><y:c><v>1</v></y:c></row>")), false},
        {"tags that do not match", WorkbookParts::Xlsx(Worksheet("<row><c><v>1</c></v></row>")), false},
        {"']]>' in a text", WorkbookParts::Xlsx(Worksheet("<row><c t=\"str\"><v>a]]>b</v></c></row>")), false},
        {"an entity not declared", WorkbookParts::Xlsx(Worksheet("<row><c t=\"str\"><v>&nbsp;</v></c></row>")), false},
        {"a reference to no character", WorkbookParts::Xlsx(Worksheet("<row><c t=\"str\"><v>&#xFFFE;</v></c></row>")), false},
        {"a control character", WorkbookParts::Xlsx(Worksheet(QByteArray("<row><c t=\"str\"><v>a\x01z</v></c></row>"))), false},
        {"text after the root", WorkbookParts::Xlsx(Worksheet(everyCell) + "x", strings, styles), false},
        {"a second root", WorkbookParts::Xlsx(Worksheet(everyCell) + "<worksheet/>", strings, styles), false},
        {"a part cut short", WorkbookParts::Xlsx(Worksheet(everyCell).left(700), strings), false},
        {"a name beyond ASCII", WorkbookParts::Xlsx(Worksheet("<row><c \xc3\xa9=\"1\"><v>1</v></c></row>")), false},
        {"a document type", WorkbookParts::Xlsx("<!DOCTYPE w [<!ENTITY a \"x\">]>" + Worksheet("<row><c t=\"str\"><v>&a;</v></c></row>", "")), false},
        {"nested too deep", WorkbookParts::Xlsx(Worksheet(QByteArray("<x>").repeated(70))), false},
        {"an .ods with a comment", {{"content.xml", Ods(odsTables).replace("<table:table-row>", "<!--r--><table:table-row>")}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A list of one part is an .ods here, as Xlsx returns three parts or more. The name
        // matters because Read goes by the extension. Cases share the two file names, and WriteZip
        // truncates what the case before left.
        const QString path = dir.filePath(c.parts.size() == 1 ? QStringLiteral("book.ods") : QStringLiteral("book.xlsx"));
        ASSERT_TRUE(WorkbookParts::WriteZip(path, c.parts));
        ExpectSameReading(path, c.scanned);
    }
}

TEST(WorkbookScan, TheFixturesOfOtherProgramsAreReadByTheScannerAlone)
{
    for (const char* file : {"people.xlsx", "people.ods"}) {
        SCOPED_TRACE(file);
        // TAVRIN_FIXTURES has to be a string literal, as it is joined to the next one while
        // compiling. Passing true means that falling back to Qt's reader counts as a failure for
        // these files.
        ExpectSameReading(QStringLiteral(TAVRIN_FIXTURES "/foreign/") + QLatin1String(file), true);
    }
}

namespace {

// A random sheet made of the markup sheets are made of, mostly well formed: elements of the
// names the readers look for, nested at random, with attributes, texts, entities and
// references, line ends, characters of every width, and now and then what only Qt's reader
// reads or what neither should (comments, CDATA, a stray end tag, a control character).
class RandomSheet {
public:
    // One sheet in three holds one odd piece.
    explicit RandomSheet(std::uint32_t seed) : random_(seed), odd_(Pick(3) == 0) {}

    QByteArray Xlsx()
    {
        QByteArray body;
        const int rows = Pick(8) + 1;
        // The top elements are forced to be rows; below them the names are drawn at random, so
        // cells may turn up inside texts and rows inside cells. Both readers must agree on such
        // misplaced elements too.
        for (int r = 0; r < rows; ++r) body += Element(0, {"row"});
        return Worksheet(body);
    }

    QByteArray Ods()
    {
        QByteArray tables;
        // Draws one or two tables and numbers them downwards, so of two the first written is
        // "sheet 2" and the last "sheet 1". Where the reader asks which to take, Read answers with
        // the last name it is given.
        for (int t = Pick(2) + 1; t > 0; --t) {
            tables += "<table:table table:name=\"sheet " + QByteArray::number(t) + "\">";
            for (int r = Pick(8) + 1; r > 0; --r) tables += Element(0, {"table:table-row"});
            tables += "</table:table>";
        }
        // The leading :: is needed, because inside the class the plain name means this member,
        // which takes no argument.
        return ::Ods(tables);
    }

private:
    // Gives 0 to n - 1; n must be above zero. The C++ standard fixes the sequence mt19937 yields
    // for a seed but not what its distributions make of it, so taking the remainder keeps a seed's
    // sheet the same with every standard library.
    int Pick(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    // Whether to put the odd piece here.
    bool Odd()
    {
        // Each place that asks has one chance in twelve until the piece is spent, so a sheet holds
        // at most one. A small sheet may end before its piece is placed and is then an ordinary
        // one.
        if (!odd_ || Pick(12) != 0) return false;
        odd_ = false;
        return true;
    }

    QByteArray Text()
    {
        // Pieces are joined without separators, so harmless ones can meet: "]]" followed by ">"
        // makes "]]>", which XML forbids in text. A sheet can thus be left to Qt's reader although
        // it holds no odd piece.
        static const char* pieces[] = {"12", " 3.5 ", "-1e-3", "abc", "TRUE", "&amp;", "&lt;&gt;", "&quot;&apos;", "&#65;",
                                       "&#x1F600;", "&#13;", "&#10;", "&#9;", "\r\n", "\r", "\n", "\t", " ", "\xc3\xa9",
                                       "\xe6\xbc\xa2", "\xf0\x9f\x98\x80", "\xc2\xa0", "]", "]]", "PT12H30M00S", "2024-01-31T10:00:00",
                                       "0", "1", "45322.25", "#N/A", ">"};
        // Each of these either breaks the XML rules or is markup that the fixed cases show the
        // scanner leaving to Qt's reader, such as a comment or a CDATA section.
        static const char* odd[] = {"]]>", "&bogus;", "&#0;", "&#xD800;", "\x01", "\xff", "<!--c-->", "<![CDATA[<x>]]>",
                                    "<?pi x?>", "&", "</x>", "<"};
        QByteArray text;
        for (int n = Pick(3) + 1; n > 0; --n) text += Odd() ? odd[Pick(std::size(odd))] : pieces[Pick(std::size(pieces))];
        return text;
    }

    QByteArray Attributes(const QByteArray& name)
    {
        static const char* xlsx[] = {" r=\"A1\"", " r=\"C7\"", " r=\"B\"", " r=\"3\"", " t=\"s\"", " t=\"str\"", " t=\"inlineStr\"",
                                     " t=\"b\"", " t=\"e\"", " s=\"1\"", " s=\" 2 \"", " s='3'", " xml:space=\"preserve\"",
                                     " x14ac:dyDescent=\"0.25\"", " spans=\"1:3\"", " a = \"&amp;&lt;\""};
        static const char* ods[] = {" office:value-type=\"float\"", " office:value=\"0.5\"", " office:value-type=\"string\"",
                                    " office:value-type=\"date\" office:date-value=\"2024-01-31T10:00:00\"",
                                    " office:value-type=\"time\" office:time-value=\"PT1H2M3S\"",
                                    " office:value-type=\"boolean\" office:boolean-value=\"true\"",
                                    " table:number-columns-repeated=\"3\"", " table:number-rows-repeated=\"2\"", " text:c=\"4\""};
        static const char* odd[] = {" r=\"A&#49;\"", " t=\"s\nx\"", " r=\"A1\" r=\"B1\"", " y:a=\"1\"", " \xc3\xa9=\"1\"", " a=1"};
        QByteArray attributes;
        // The prefix decides which list of attributes fits, so that an .ods cell often gets a
        // value type and repeats and an .xlsx cell a place, type and style that the readers act
        // on.
        const bool odsName = name.startsWith("table:") || name.startsWith("text:") || name.startsWith("office:");
        for (int n = Pick(3); n > 0; --n) {
            // Odd attributes skip the check for doubles below, since one of them is itself a
            // doubled r= and another repeats a name that may be there already.
            if (Odd()) {
                attributes += odd[Pick(std::size(odd))];
                continue;
            }
            // Each attribute once, as a tag holds it.
            const QByteArray attribute = odsName ? ods[Pick(std::size(ods))] : xlsx[Pick(std::size(xlsx))];
            // For " a = ..." the part before the sign is " a ", trimmed to "a", and the second
            // test finds it despite the space. The search also matches the end of a longer name:
            // after x14ac:dyDescent= no t= is added. That costs an attribute now and then but
            // never lets an ordinary one in twice.
            const QByteArray named = attribute.left(attribute.indexOf('='));
            if (!attributes.contains(named.trimmed() + "=") && !attributes.contains(named.trimmed() + " =")) attributes += attribute;
        }
        return attributes;
    }

    QByteArray Element(int depth, std::initializer_list<const char*> names)
    {
        // "c" is listed twice to make cells twice as likely as any other name. This list serves
        // when the caller passes no names, which is how the children of .xlsx elements are made.
        static const char* xlsx[] = {"c", "v", "is", "t", "r", "rPh", "f", "row", "x14ac:x", "c"};
        const QByteArray name = names.size() ? QByteArray(*(names.begin() + Pick(static_cast<int>(names.size()))))
                                : QByteArray(xlsx[Pick(std::size(xlsx))]);
        QByteArray element = "<" + name + Attributes(name);
        // Elements at depth 4 are always closed at once, which ends the recursion: a row spans at
        // most five levels. With up to three children each, that is no more than 1 + 3 + 9 + 27 +
        // 81 = 121 elements. One in six of the shallower ones is left empty as well, half of those
        // with a space before the slash.
        if (depth > 3 || Pick(6) == 0) return element + (Pick(2) ? "/>" : " />");
        element += ">";
        for (int n = Pick(4); n > 0; --n) {
            // A third of the children are texts. The rest follow the parent's prefix, so a tree
            // begun with table:table-row keeps to .ods names all the way down, and one begun with
            // row keeps to the .xlsx list.
            if (Pick(3) == 0) element += Text();
            else if (name.startsWith("table:") || name.startsWith("text:") || name.startsWith("office:"))
                element += Element(depth + 1, {"table:table-cell", "table:covered-table-cell", "text:p", "text:s", "text:span",
                                               "text:tab", "text:line-break", "office:annotation"});
            else element += Element(depth + 1, {});
        }
        // One end tag in eight has a space before its ">", which XML allows. The odd piece here is
        // an end tag that does not match its start tag.
        return element + (Odd() ? QByteArray("</wrong>") : "</" + name + (Pick(8) == 0 ? " >" : ">"));
    }

    // Must be declared before odd_: members are initialised in the order they are declared, and
    // the first value of odd_ is already drawn from this generator.
    std::mt19937 random_;
    bool odd_;
};

} // namespace

TEST(WorkbookScan, RandomSheetsOfASheetsMarkupReadAsQtsReaderReadsThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // More sheets for a longer look: TAVRIN_RANDOM_SHEETS=100000.
    const int sheets = qEnvironmentVariableIsSet("TAVRIN_RANDOM_SHEETS") ? qEnvironmentVariableIntValue("TAVRIN_RANDOM_SHEETS") : 30;
    // Counts the sheets the scanner reads unaided. The closing check wants more than a third, so
    // at least 11 of the usual 30; otherwise the comparison could pass with nearly everything
    // handed to Qt's reader. A variable that is not a number gives 0 sheets, and the check then
    // fails, as 0 is not greater than 0.
    int scanned = 0;
    for (int s = 0; s < sheets; ++s) {
        SCOPED_TRACE(s);
        // The loop number is the seed, so the number in a failure's trace is enough to build the
        // same sheet again.
        RandomSheet sheet(static_cast<std::uint32_t>(s));
        // Sheets 2, 5, 8 and so on are .ods, which makes 10 of the usual 30.
        const bool ods = s % 3 == 2;
        const QString path = dir.filePath(ods ? QStringLiteral("random.ods") : QStringLiteral("random.xlsx"));
        // The shared texts and styles go in as well, so that the random t="s" and s= attributes
        // have entries to refer to.
        ASSERT_TRUE(WorkbookParts::WriteZip(path, ods ? std::vector<Part>{{"content.xml", sheet.Ods()}} : WorkbookParts::Xlsx(sheet.Xlsx(), strings, styles)));
        const std::string safe = Describe(Read(path, XmlReading::Safe));
        ASSERT_EQ(Describe(Read(path, XmlReading::Scanned)), safe) << TestFiles::Bytes(path).size();
        const TextImport::Table alone = Read(path, XmlReading::ScannedOnly);
        // Being left to the full reader is an accepted outcome, not a failure; the sheet has
        // already been compared through the scanner with its fallback. The reason is printed in
        // long runs alone.
        if (alone.Refusal.contains(QLatin1String("left to the full reader"))) {
            if (qEnvironmentVariableIsSet("TAVRIN_RANDOM_SHEETS")) std::printf("%d: %s\n", s, qPrintable(alone.Refusal));
            continue;
        }
        ++scanned;
        ASSERT_EQ(Describe(alone), safe);
    }
    // Most are read by the scanner itself.
    EXPECT_GT(scanned, sheets / 3);
}

// A sheet whose compressed bytes are damaged partway: what the damage unpacks to (garbled
// bytes the scanner could take for markup, "A row's number 1G3") is no reason to give. Both
// readers refuse it alike, for the damaged bytes, wherever in the stream the damage lies.
TEST(WorkbookScan, DamagedCompressedBytesAreRefusedAsSuchByBothReaders)
{
    // The numbers must not compress away, or the stream would be too short to damage in seven
    // places. As 7919 and 1000 share no factor, the 400 remainders all differ: 919, 838, 757 and
    // so on.
    QByteArray rows;
    for (int r = 1; r <= 400; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\"><v>" +
                QByteArray::number(r * 7919 % 1000) + "</v></c><c r=\"B" + QByteArray::number(r) + "\" t=\"inlineStr\"><is><t>w" +
                QByteArray::number(r % 13) + "</t></is></c></row>";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.xlsx"));
    ASSERT_TRUE(WorkbookParts::WriteZip(path, WorkbookParts::Xlsx(Worksheet(rows))));
    const QByteArray whole = TestFiles::Bytes(path);
    // The sheet's stored bytes, after its local header (30 bytes, its name and its extra field).
    const QByteArray name = "xl/worksheets/sheet1.xml";
    // The first occurrence of the name is in the local header, since the central directory, which
    // repeats it, stands at the end of the archive. A name that is not found gives -31, which the
    // next check catches.
    const qsizetype header = whole.indexOf(name) - 30;
    ASSERT_GE(header, 0);
    // Reads a little-endian number by starting from its highest byte. The bytes 2C 01 give 1
    // first, then 1 * 256 + 44 = 300.
    const auto field = [&](qsizetype at, int bytes) {
        qint64 value = 0;
        for (int k = bytes - 1; k >= 0; --k) value = value * 256 + static_cast<unsigned char>(whole[header + at + k]);
        return value;
    };
    // Offset 8 holds the compression method, and 8 means deflate. If the sheet were stored plain,
    // there would be no compressed stream to damage.
    ASSERT_EQ(field(8, 2), 8) << "deflated";
    // Offsets 26 and 28 hold the lengths of the name and the extra field. The name has 24
    // characters, so without an extra field the data begins 54 bytes after the start of the
    // header.
    const qsizetype data = header + 30 + field(26, 2) + field(28, 2);
    const qint64 stored = field(18, 4);
    // Keeps the seven places apart and inside the stream. With 201 bytes the first would begin at
    // 25 and the last at 175, ending at 178. It also stops the test if the header states a size of
    // zero, as archives that put the sizes after the data do.
    ASSERT_GT(stored, 200);
    for (int eighth = 1; eighth <= 7; ++eighth) {
        // Starts from the undamaged bytes on each round, so that one place is damaged at a time.
        QByteArray damaged = whole;
        // XOR with a value other than zero changes every byte it touches, so no round can leave
        // the file as it was. The length stays the same, and with it the offsets and checksums the
        // archive records.
        for (int k = 0; k < 4; ++k) damaged[data + stored * eighth / 8 + k] = static_cast<char>(damaged[data + stored * eighth / 8 + k] ^ 0x5A);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(damaged), damaged.size());
        // Closing writes out what the file object still buffers; the readers open the path anew
        // and would otherwise see a partial file.
        file.close();
        const TextImport::Table safe = Read(path, XmlReading::Safe);
        const TextImport::Table scanned = Read(path, XmlReading::Scanned);
        EXPECT_EQ(Describe(scanned), Describe(safe)) << eighth;
        // The scanner alone must give this same refusal. Saying that the sheet is left to the full
        // reader would fail here, so the damage has to be recognised before the garbled markup is
        // judged.
        EXPECT_EQ(Describe(Read(path, XmlReading::ScannedOnly)), Describe(safe)) << eighth;
        ASSERT_FALSE(safe.Refusal.isEmpty()) << eighth;
        // Which message appears depends on where the damage falls. Changed bytes can break the
        // deflate stream itself, or leave one that still unpacks, to the wrong bytes or to too
        // many. Each of the three blames the stored bytes and not the sheet's contents.
        const bool bytes = safe.Refusal.contains(QLatin1String("compressed bytes are damaged")) ||
                           safe.Refusal.contains(QLatin1String("do not match their checksum")) ||
                           safe.Refusal.contains(QLatin1String("unpacks to more than its stated size"));
        EXPECT_TRUE(bytes) << eighth << ": " << safe.Refusal.toStdString();
    }
}
