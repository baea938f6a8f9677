// Opening a table of a million rows and 11 columns (an identifier of distinct texts, two
// variables of 20 levels, 8 numbers) as a user opens it, from an SPSS data file, an Excel
// workbook and an OpenDocument spreadsheet, beside the comma-separated text file of the same
// data: read as a table, then made into a sheet and its classified model. Each file is
// written once into the temporary folder (the .sav by ReadStat's writer with its levels as
// value labels, the .xlsx with its texts shared, the .ods with each cell's type, value and
// shown text, as spreadsheets write them). Peak memory (maximum resident set) and the
// processor time of the process (its threads' too) are reported as counters; run one
// format at a time to read them for that format.
#include "formats/ForeignFile.h"
#include "model/BuiltTable.h"
#include "model/FileTable.h"

#include <benchmark/benchmark.h>
#include <readstat.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include <sys/resource.h>

namespace {

// Measures how long four file formats of one generated table take to become a classified model.
// WriteFiles makes the rows with Data and hands the same vector to the writer of each missing
// file, so the formats differ in form and not in values. BM_OpenFormat picks a file by its
// argument, reads it, checks the row count and builds the table. The argument, the extensions and
// the writers share one order, and every writer puts the identifier first, then the two levels,
// then the eight numbers.
constexpr int rows = 1000000;

// The levels are kept as numbers from 1 to 20 and the writers make the texts from them. The
// identifier isn't stored: each writer makes it from the row's index, so index 0 is case1.
struct Row {
    int group;
    int site;
    double numbers[8];
};

// The data, the same for every file: numbers as R writes them (15 significant digits).
std::vector<Row> Data()
{
    // The fixed seed lets a file written in a later run hold the same rows as those already there.
    // The order of the draws (group, site, then the eight numbers) is part of that: a draw added
    // or moved changes all that follow.
    std::mt19937 random(19);
    std::normal_distribution<double> normal(50.0, 15.0);
    std::uniform_int_distribution<int> level(1, 20);
    std::vector<Row> data(rows);
    for (Row& row : data) {
        row.group = level(random);
        row.site = level(random);
        for (int c = 0; c < 8; ++c) {
            // The first four numbers have two decimals, such as 47.13; the last four are scaled by
            // 10^-4 down to 10^-7, so that the readers also meet small values with many digits.
            const double x = c < 4 ? std::round(normal(random) * 100.0) / 100.0 : normal(random) * std::pow(10.0, -c);
            // Through text and back, so that the double kept is the one nearest to a decimal of at
            // most 15 digits. Shortest then gives that short decimal back, and the text formats
            // carry the same double as the binary .sav.
            row.numbers[c] = QByteArray::number(x, 'g', 15).toDouble();
        }
    }
    return data;
}

// The name stands for the row count but not for the contents: a file found under it is used as it
// is, so after a change to Data or to a writer the old files must be deleted first.
QString PathOf(const char* extension) { return QDir::temp().filePath(QStringLiteral("tavrin-formats-1m") + QLatin1String(extension)); }

// In column order. WriteCsv spells the same names out in its first line, and WriteSav takes the
// numbers' names from index 3 on, so a change here has to be made there too.
const char* headings[] = {"Id", "Group", "Site", "A", "B", "C", "D", "E", "F", "G", "H"};

std::string Shortest(double x)
{
    // The shortest form that reads back as the same double needs at most 24 characters, so 32 hold
    // it. std::to_chars writes no terminating zero, hence the string is made from the start and
    // the returned end.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

void WriteCsv(const std::vector<Row>& data, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write("Id,Group,Site,A,B,C,D,E,F,G,H\n");
    std::string line;
    for (int r = 0; r < rows; ++r) {
        const Row& row = data[static_cast<std::size_t>(r)];
        // No field is quoted, which holds as long as the texts contain no comma, quote or line
        // break.
        line = "case" + std::to_string(r + 1) + ",group" + std::to_string(row.group) + ",site" + std::to_string(row.site);
        for (double x : row.numbers) line += "," + Shortest(x);
        line += '\n';
        file.write(line.data(), static_cast<qint64>(line.size()));
    }
}

// ReadStat hands over its output through this callback; the context is the FILE given to
// readstat_begin_writing_sav. The count returned tells ReadStat whether all the bytes were
// written.
ssize_t WriteBytes(const void* bytes, size_t length, void* context)
{
    return static_cast<ssize_t>(std::fwrite(bytes, 1, length, static_cast<FILE*>(context)));
}

void WriteSav(const std::vector<Row>& data, const QString& path)
{
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) return;
    readstat_writer_t* writer = readstat_writer_init();
    readstat_set_data_writer(writer, WriteBytes);
    // The file stores a level as a double, 3 say, and the label set gives it its text, "group3".
    // Label sets and variables must be complete before the writing begins, since they go into the
    // file's header.
    readstat_label_set_t* groups = readstat_add_label_set(writer, READSTAT_TYPE_DOUBLE, "groups");
    readstat_label_set_t* sites = readstat_add_label_set(writer, READSTAT_TYPE_DOUBLE, "sites");
    for (int level = 1; level <= 20; ++level) {
        readstat_label_double_value(groups, level, ("group" + std::to_string(level)).c_str());
        readstat_label_double_value(sites, level, ("site" + std::to_string(level)).c_str());
    }
    std::vector<readstat_variable_t*> variables;
    // 16 bytes hold the longest identifier, case1000000, which has 11.
    variables.push_back(readstat_add_variable(writer, "Id", READSTAT_TYPE_STRING, 16));
    variables.push_back(readstat_add_variable(writer, "Group", READSTAT_TYPE_DOUBLE, 0));
    readstat_variable_set_label_set(variables.back(), groups);
    variables.push_back(readstat_add_variable(writer, "Site", READSTAT_TYPE_DOUBLE, 0));
    readstat_variable_set_label_set(variables.back(), sites);
    for (int c = 3; c < 11; ++c) variables.push_back(readstat_add_variable(writer, headings[c], READSTAT_TYPE_DOUBLE, 0));
    // The row count is declared before the first row, so the loop below must insert exactly that
    // many.
    readstat_begin_writing_sav(writer, out, rows);
    for (int r = 0; r < rows; ++r) {
        const Row& row = data[static_cast<std::size_t>(r)];
        readstat_begin_row(writer);
        readstat_insert_string_value(writer, variables[0], ("case" + std::to_string(r + 1)).c_str());
        readstat_insert_double_value(writer, variables[1], row.group);
        readstat_insert_double_value(writer, variables[2], row.site);
        for (int c = 0; c < 8; ++c) readstat_insert_double_value(writer, variables[static_cast<std::size_t>(c) + 3], row.numbers[c]);
        readstat_end_row(writer);
    }
    // Ending the writing may still send bytes to WriteBytes, so the FILE is closed last. The
    // writer owns the variables and label sets, and freeing it frees them.
    readstat_end_writing(writer);
    readstat_writer_free(writer);
    std::fclose(out);
}

// One letter, so it serves columns 0 to 25; the last one here is 10, K.
std::string Column(int c) { return std::string(1, static_cast<char>('A' + c)); }

void WriteXlsx(const std::vector<Row>& data, const QString& path)
{
    // Shared texts: the 40 levels first, then the identifiers.
    std::string strings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    // A text's place in this list is its index in the cells: the headings take 0 to 10, the levels
    // 11 to 50 with group and site in turn, and the identifiers start at 51. The sheet's
    // arithmetic below rests on this order.
    for (const char* heading : headings) strings += std::string("<si><t>") + heading + "</t></si>";
    for (int level = 1; level <= 20; ++level) strings += "<si><t>group" + std::to_string(level) + "</t></si><si><t>site" + std::to_string(level) + "</t></si>";
    for (int r = 1; r <= rows; ++r) strings += "<si><t>case" + std::to_string(r) + "</t></si>";
    strings += "</sst>";
    std::string sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row r=\"1\">";
    for (int c = 0; c < 11; ++c) sheet += "<c r=\"" + Column(c) + "1\" t=\"s\"><v>" + std::to_string(c) + "</v></c>";
    sheet += "</row>";
    for (int r = 0; r < rows; ++r) {
        const Row& row = data[static_cast<std::size_t>(r)];
        // Sheet rows count from 1 and the headings fill row 1, so index 0 goes to row 2.
        const std::string n = std::to_string(r + 2);
        sheet += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"s\"><v>" + std::to_string(51 + r) + "</v></c>";
        // Groups are at the odd indices from 11, sites at the even ones from 12: group 3 gives 11
        // + 2 * 2 = 15, and site 20 gives 12 + 2 * 19 = 50, the last before the identifiers.
        sheet += "<c r=\"B" + n + "\" t=\"s\"><v>" + std::to_string(11 + 2 * (row.group - 1)) + "</v></c>";
        sheet += "<c r=\"C" + n + "\" t=\"s\"><v>" + std::to_string(12 + 2 * (row.site - 1)) + "</v></c>";
        for (int c = 0; c < 8; ++c) sheet += "<c r=\"" + Column(c + 3) + n + "\"><v>" + Shortest(row.numbers[c]) + "</v></c>";
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    const std::string workbook = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                 "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                 "<sheets><sheet name=\"data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const std::string relations = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                  "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return;
    const std::pair<const char*, const std::string*> parts[] = {{"xl/workbook.xml", &workbook},
                                                                {"xl/_rels/workbook.xml.rels", &relations},
                                                                {"xl/sharedStrings.xml", &strings},
                                                                {"xl/worksheets/sheet1.xml", &sheet}};
    // With 0 as its last argument zip_source_buffer neither copies nor frees the bytes. libzip
    // reads them in zip_close, so the four strings must live until then.
    for (const auto& [name, bytes] : parts)
        zip_file_add(archive, name, zip_source_buffer(archive, bytes->data(), bytes->size(), 0), ZIP_FL_OVERWRITE);
    zip_close(archive);
}

void WriteOds(const std::vector<Row>& data, const QString& path)
{
    // The content, a gigabyte of XML, written to a file and packed from there.
    QTemporaryFile content;
    if (!content.open()) return;
    // An empty value leaves out office:value, as for the text cells, which have their shown text
    // alone. The texts go in unescaped, so they must be free of characters such as & and <.
    const auto cell = [](const char* type, const std::string& value, const std::string& shown) {
        std::string written = "<table:table-cell office:value-type=\"";
        written.append(type).append("\"");
        if (!value.empty()) written.append(" office:value=\"").append(value).append("\"");
        written.append(" calcext:value-type=\"").append(type).append("\"><text:p>").append(shown).append("</text:p></table:table-cell>");
        return written;
    };
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
                       "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                       "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                       "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                       "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\" office:version=\"1.3\">"
                       "<office:body><office:spreadsheet><table:table table:name=\"data\" table:style-name=\"ta1\">"
                       "<table:table-column table:number-columns-repeated=\"11\"/><table:table-row table:style-name=\"ro1\">";
    for (const char* heading : headings) text += cell("string", "", heading);
    text += "</table:table-row>";
    for (int r = 0; r < rows; ++r) {
        const Row& row = data[static_cast<std::size_t>(r)];
        text += "<table:table-row table:style-name=\"ro1\">" + cell("string", "", "case" + std::to_string(r + 1)) +
                cell("string", "", "group" + std::to_string(row.group)) + cell("string", "", "site" + std::to_string(row.site));
        for (double x : row.numbers) text += cell("float", Shortest(x), Shortest(x));
        text += "</table:table-row>";
        // Written out whenever more than 16 MiB (2^24 bytes) have gathered, which keeps the whole
        // XML out of memory; what remains after the last row is written below the loop.
        if (text.size() > (std::size_t{1} << 24)) {
            content.write(text.data(), static_cast<qint64>(text.size()));
            text.clear();
        }
    }
    text += "</table:table></office:spreadsheet></office:body></office:document-content>";
    content.write(text.data(), static_cast<qint64>(text.size()));
    // libzip opens the file by its name and sees just what has reached it, so Qt's buffer must be
    // emptied first. The temporary file is removed when content goes out of scope, after zip_close
    // has read it.
    content.flush();
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return;
    static const char mimetype[] = "application/vnd.oasis.opendocument.spreadsheet";
    // The array's size less one leaves out the terminating zero, which is no part of the media
    // type.
    zip_file_add(archive, "mimetype", zip_source_buffer(archive, mimetype, sizeof mimetype - 1, 0), ZIP_FL_OVERWRITE);
    zip_file_add(archive, "content.xml", zip_source_file(archive, QFile::encodeName(content.fileName()).constData(), 0, -1), ZIP_FL_OVERWRITE);
    zip_close(archive);
}

const char* extensions[] = {".csv", ".sav", ".xlsx", ".ods"};

// The files, each written unless it is there.
void WriteFiles()
{
    // Looks for the files before making any data, so that a run that finds all four skips the
    // million rows.
    bool all = true;
    for (const char* extension : extensions) all = all && QFileInfo::exists(PathOf(extension));
    if (all) return;
    const std::vector<Row> data = Data();
    // In the order of extensions: the index i picks both the writer and the path.
    void (*writers[])(const std::vector<Row>&, const QString&) = {WriteCsv, WriteSav, WriteXlsx, WriteOds};
    for (std::size_t i = 0; i < std::size(writers); ++i)
        if (!QFileInfo::exists(PathOf(extensions[i]))) writers[i](data, PathOf(extensions[i]));
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 2097152 becomes 2048. It is the highest value since
    // the process started and never falls: formats opened earlier in the run, and files written in
    // it, count too.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The processor seconds of the process so far, every thread's, in user and system mode.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// 0: the text file, 1: the .sav, 2: the .xlsx, 3: the .ods.
void BM_OpenFormat(benchmark::State& state)
{
    WriteFiles();
    // Taken after WriteFiles, so that the processor time of making the files stays out of the
    // counter.
    const double before = ProcessorSeconds();
    const QString path = PathOf(extensions[state.range(0)]);
    const QByteArray name = QFile::encodeName(path);
    for (auto _ : state) {
        FileTable::Reading reading = state.range(0) == 0 ? FileTable::Read(name) : ForeignFile::Read(name, ForeignFile::FormatOf(path));
        // The headings aren't counted as a row. A table of another length is refused even without
        // a failure message, since its time would not compare with the others'.
        if (!reading.Failure.isEmpty() || reading.Table.Rows != rows) {
            state.SkipWithError(("not read: " + reading.Failure.toStdString()).c_str());
            return;
        }
        // The table is moved, not copied, into the build. Both it and the model are released at
        // the end of the pass, within the measured time.
        std::optional<BuiltTable> built = BuiltTable::Build(std::move(reading.Table));
        benchmark::DoNotOptimize(built->Model.Observations());
    }
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["processor_s"] = ProcessorSeconds() - before;
}
// Both ends are included, one run for each of the four extensions. A single iteration makes
// processor_s the cost of one opening, as the counter isn't divided by the number of passes.
BENCHMARK(BM_OpenFormat)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
