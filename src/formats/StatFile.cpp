#include "formats/StatFile.h"

#include "formats/CalendarText.h"
#include "formats/TableBuilder.h"

#include <readstat.h>

#include <QFile>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace StatFile {

namespace {

// What a value's display format makes of it.
enum class Shown { Number, Day, Moment, Time };

// Seconds from each program's origin of time to 1970-01-01: SPSS counts seconds from
// 1582-10-14, Stata and SAS days (or Stata milliseconds, SAS seconds) from 1960-01-01.
constexpr double spssOrigin = 12219379200.0;
constexpr double origin1960Days = 3653.0;
constexpr double origin1960Seconds = 3653.0 * 86400.0;

// The file read through a buffer of its own: ReadStat's own reading asks the system for a
// few bytes at a time, and seeks before each read.
struct Buffered {
    std::FILE* file = nullptr;
    std::int64_t size = 0;
    int systemError = 0; // the system's reason when a read failed (not merely ended early)
    std::vector<char> buffer = std::vector<char>(std::size_t{1} << 20);
};

int OpenFile(const char* path, void* context)
{
    auto& io = *static_cast<Buffered*>(context);
    io.file = std::fopen(path, "rb");
    if (!io.file) return -1;
    std::setvbuf(io.file, io.buffer.data(), _IOFBF, io.buffer.size());
    return 0;
}

int CloseFile(void* context)
{
    auto& io = *static_cast<Buffered*>(context);
    const int closed = io.file ? std::fclose(io.file) : 0;
    io.file = nullptr;
    return closed;
}

readstat_off_t SeekFile(readstat_off_t offset, readstat_io_flags_t whence, void* context)
{
    auto& io = *static_cast<Buffered*>(context);
    const int from = whence == READSTAT_SEEK_SET ? SEEK_SET : whence == READSTAT_SEEK_CUR ? SEEK_CUR : SEEK_END;
    if (!io.file || fseeko(io.file, offset, from) != 0) return -1;
    return ftello(io.file);
}

ssize_t ReadFile(void* bytes, size_t count, void* context)
{
    auto& io = *static_cast<Buffered*>(context);
    if (!io.file) return -1;
    const std::size_t got = std::fread(bytes, 1, count, io.file);
    if (got < count && std::ferror(io.file)) {
        io.systemError = errno != 0 ? errno : EIO;
        return -1;
    }
    return static_cast<ssize_t>(got);
}

readstat_error_t UpdateProgress(long, readstat_progress_handler progress, void* user, void* context)
{
    auto& io = *static_cast<Buffered*>(context);
    if (!progress || !io.file || io.size <= 0) return READSTAT_OK;
    const double done = static_cast<double>(ftello(io.file)) / static_cast<double>(io.size);
    return progress(done, user) == READSTAT_HANDLER_OK ? READSTAT_OK : READSTAT_ERROR_USER_ABORT;
}

bool Begins(const std::string& format, const char* prefix) { return format.rfind(prefix, 0) == 0; }

std::string Upper(const char* text)
{
    std::string upper = text ? text : "";
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

Shown ShownAs(Kind kind, const char* format)
{
    const std::string f = Upper(format);
    switch (kind) {
    case Kind::Sav:
    case Kind::Por:
        if (Begins(f, "DATETIME") || Begins(f, "YMDHMS")) return Shown::Moment;
        if (Begins(f, "TIME") || Begins(f, "DTIME") || Begins(f, "MTIME")) return Shown::Time;
        for (const char* day : {"DATE", "ADATE", "EDATE", "SDATE", "JDATE", "QYR", "MOYR", "WKYR"})
            if (Begins(f, day)) return Shown::Day;
        return Shown::Number;
    case Kind::Dta:
        if (Begins(f, "%TC") || Begins(f, "%-TC")) return Shown::Moment;
        if (Begins(f, "%TD") || Begins(f, "%D") || Begins(f, "%-TD") || Begins(f, "%-D")) return Shown::Day;
        return Shown::Number;
    case Kind::Sas7bdat:
    case Kind::Xport:
        for (const char* moment : {"DATETIME", "E8601DT", "B8601DT", "IS8601DT", "DATEAMPM"})
            if (Begins(f, moment)) return Shown::Moment;
        for (const char* time : {"TIME", "HHMM", "TOD", "E8601TM", "B8601TM", "IS8601TM"})
            if (Begins(f, time)) return Shown::Time;
        for (const char* day : {"DATE", "DDMMYY", "MMDDYY", "YYMMDD", "E8601DA", "B8601DA", "IS8601DA", "MONYY",
                                "WEEKDATE", "WORDDATE", "JULIAN", "NLDATE", "YYMON", "DAY", "YYQ"})
            if (Begins(f, day)) return Shown::Day;
        return Shown::Number;
    }
    return Shown::Number;
}

std::optional<QString> Calendar(Kind kind, Shown shown, double value)
{
    const bool spss = kind == Kind::Sav || kind == Kind::Por;
    switch (shown) {
    case Shown::Number: return std::nullopt;
    case Shown::Time: return CalendarText::TimeOfDay(value);
    case Shown::Day:
        if (spss) return CalendarText::Day((value - spssOrigin) / 86400.0);
        return CalendarText::Day(value - origin1960Days);
    case Shown::Moment:
        if (spss) return CalendarText::Moment(value - spssOrigin);
        if (kind == Kind::Dta) return CalendarText::Moment(value / 1000.0 - origin1960Seconds);
        return CalendarText::Moment(value - origin1960Seconds);
    }
    return std::nullopt;
}

struct Variable {
    int column = -1;
    bool text = false;
    Shown shown = Shown::Number;
    std::string labels; // the name of its label set; empty for none
    bool labelledAsRead = false; // its labels were known as its values were read
};

struct Labels {
    std::map<double, std::string> numbers;
    std::map<std::string, std::string> texts;
};

struct Reading {
    Kind kind;
    const ForeignRead::Request* request;
    TableBuilder builder;
    std::vector<Variable> variables;      // by the file's index of the variable
    std::map<std::string, Labels> labels; // by label set
    std::int64_t cellsSinceProgress = 0;
    bool stopped = false;
    std::string error;
};

double NumberOf(readstat_value_t value)
{
    switch (readstat_value_type(value)) {
    case READSTAT_TYPE_INT8: return readstat_int8_value(value);
    case READSTAT_TYPE_INT16: return readstat_int16_value(value);
    case READSTAT_TYPE_INT32: return readstat_int32_value(value);
    case READSTAT_TYPE_FLOAT: return static_cast<double>(readstat_float_value(value));
    case READSTAT_TYPE_DOUBLE: return readstat_double_value(value);
    default: return 0.0;
    }
}

int OnMetadata(readstat_metadata_t* metadata, void* context)
{
    auto& r = *static_cast<Reading*>(context);
    std::int64_t rows = readstat_get_row_count(metadata);
    const std::int64_t columns = readstat_get_var_count(metadata);
    // A file that does not tell its rows has at most one for every byte a row's values take.
    if (rows < 0 && columns > 0) rows = r.request->Size / (8 * columns) + 1;
    return r.builder.Reserve(rows, columns) ? READSTAT_HANDLER_OK : READSTAT_HANDLER_ABORT;
}

int OnVariable(int index, readstat_variable_t* variable, const char* labelSet, void* context)
{
    auto& r = *static_cast<Reading*>(context);
    if (index < 0 || index >= static_cast<int>(TextImport::MaxColumns)) {
        r.builder.Column(index);
        return READSTAT_HANDLER_ABORT;
    }
    if (static_cast<std::size_t>(index) >= r.variables.size()) r.variables.resize(static_cast<std::size_t>(index) + 1);
    Variable& v = r.variables[static_cast<std::size_t>(index)];
    v.column = readstat_variable_get_index_after_skipping(variable);
    v.text = readstat_variable_get_type_class(variable) == READSTAT_TYPE_CLASS_STRING;
    v.shown = v.text ? Shown::Number : ShownAs(r.kind, readstat_variable_get_format(variable));
    v.labels = labelSet ? labelSet : "";
    const char* name = readstat_variable_get_name(variable);
    const char* label = readstat_variable_get_label(variable);
    const QString heading = QString::fromUtf8(name && *name ? name : label ? label : "");
    return r.builder.Heading(v.column, heading) ? READSTAT_HANDLER_OK : READSTAT_HANDLER_ABORT;
}

int OnValueLabel(const char* labelSet, readstat_value_t value, const char* label, void* context)
{
    auto& r = *static_cast<Reading*>(context);
    if (!labelSet || !label || readstat_value_is_tagged_missing(value) || readstat_value_is_system_missing(value))
        return READSTAT_HANDLER_OK;
    Labels& set = r.labels[labelSet];
    const std::string text = label;
    if (text.size() > static_cast<std::size_t>(TableBuilder::MaxTextLength)) return READSTAT_HANDLER_OK;
    if (readstat_value_type_class(value) == READSTAT_TYPE_CLASS_STRING) {
        const char* key = readstat_string_value(value);
        set.texts[key ? key : ""] = text;
    } else {
        set.numbers[NumberOf(value)] = text;
    }
    return READSTAT_HANDLER_OK;
}

int OnValue(int row, readstat_variable_t* variable, readstat_value_t value, void* context)
{
    auto& r = *static_cast<Reading*>(context);
    const int index = readstat_variable_get_index(variable);
    if (index < 0 || static_cast<std::size_t>(index) >= r.variables.size()) return READSTAT_HANDLER_ABORT;
    Variable& v = r.variables[static_cast<std::size_t>(index)];
    if (readstat_value_is_missing(value, variable)) {
        return r.builder.Missing(row, v.column) ? READSTAT_HANDLER_OK : READSTAT_HANDLER_ABORT;
    }
    // A file whose labels come before its data (SPSS's) has them known here already.
    const auto set = v.labels.empty() ? r.labels.end() : r.labels.find(v.labels);
    if (set != r.labels.end()) v.labelledAsRead = true;
    bool kept = true;
    if (readstat_value_type_class(value) == READSTAT_TYPE_CLASS_STRING) {
        const char* text = readstat_string_value(value);
        std::string_view bytes = text ? text : "";
        if (set != r.labels.end())
            if (const auto label = set->second.texts.find(std::string(bytes)); label != set->second.texts.end()) bytes = label->second;
        kept = r.builder.TextUtf8(row, v.column, bytes);
    } else {
        const double number = NumberOf(value);
        if (set != r.labels.end())
            if (const auto label = set->second.numbers.find(number); label != set->second.numbers.end())
                return r.builder.TextUtf8(row, v.column, label->second) ? READSTAT_HANDLER_OK : READSTAT_HANDLER_ABORT;
        const std::optional<QString> calendar = Calendar(r.kind, v.shown, number);
        // An infinite value (SAS transport keeps any magnitude beyond its range as one) is
        // the text R writes for it, as a text file of R's gives it; the sheet holds no
        // infinite number.
        if (calendar) kept = r.builder.Text(row, v.column, *calendar);
        else if (std::isinf(number)) kept = r.builder.TextUtf8(row, v.column, number > 0 ? "Inf" : "-Inf");
        else kept = r.builder.Number(row, v.column, number);
    }
    return kept ? READSTAT_HANDLER_OK : READSTAT_HANDLER_ABORT;
}

int OnProgress(double done, void* context)
{
    auto& r = *static_cast<Reading*>(context);
    if (r.request->Progress && !r.request->Progress(done)) {
        r.stopped = true;
        return READSTAT_HANDLER_ABORT;
    }
    return READSTAT_HANDLER_OK;
}

void OnError(const char* message, void* context)
{
    auto& r = *static_cast<Reading*>(context);
    if (message && r.error.empty()) r.error = message;
}

// A labelled variable's values that have a label become its text; the labels of a Stata
// file come after its data, so they are put in once every value was read (a cell that is
// a label already is no key of its set, or maps to itself).
void PutLabels(Reading& r, TextImport::Table& table)
{
    for (const Variable& v : r.variables) {
        if (v.labels.empty() || v.labelledAsRead || v.column < 0 || static_cast<std::size_t>(v.column) >= table.Columns.size()) continue;
        const auto set = r.labels.find(v.labels);
        if (set == r.labels.end()) continue;
        CellColumn& cells = table.Columns[static_cast<std::size_t>(v.column)];
        for (int row = 0; row < cells.Size(); ++row) {
            const CellColumn::Kind kind = cells.KindAt(row);
            if (kind == CellColumn::Kind::Empty) continue;
            if (kind == CellColumn::Kind::Text) {
                if (set->second.texts.empty()) continue;
                const auto label = set->second.texts.find(cells.TextOfCode(cells.Code(row)).toStdString());
                if (label != set->second.texts.end()) cells.Set(row, QString::fromStdString(label->second));
            } else {
                const auto label = set->second.numbers.find(cells.Value(row));
                if (label != set->second.numbers.end()) cells.Set(row, QString::fromStdString(label->second));
            }
        }
    }
}

QString KindName(Kind kind)
{
    switch (kind) {
    case Kind::Sav: return QStringLiteral("an SPSS data file");
    case Kind::Por: return QStringLiteral("an SPSS portable file");
    case Kind::Dta: return QStringLiteral("a Stata data file");
    case Kind::Sas7bdat: return QStringLiteral("a SAS data file");
    case Kind::Xport: return QStringLiteral("a SAS transport file");
    }
    return QString();
}

// ReadStat takes no block larger than this from a file (a long text, a compressed block):
// a length beyond it refuses the block as if memory had run out.
constexpr std::int64_t readStatLargestBlock = std::int64_t{16} << 20;

// Why ReadStat stopped, in the words of the file rather than of the library.
QString Reason(Kind kind, readstat_error_t error, const Buffered& io, const ForeignRead::Request& request)
{
    const std::int64_t size = request.Size;
    const char* library = readstat_error_message(error);
    const QString why = QString::fromUtf8(library ? library : "");
    switch (error) {
    case READSTAT_ERROR_OPEN: return QStringLiteral("It could not be read (%1)").arg(why);
    case READSTAT_ERROR_READ:
        // A read that failed is the system's fault; one that found no more bytes, the file's.
        if (io.systemError != 0) return QStringLiteral("It could not be read (%1)").arg(QString::fromLocal8Bit(std::strerror(io.systemError)));
        if (size == 0) return QStringLiteral("It is damaged or cut short (it is empty)");
        return QStringLiteral("It is damaged or cut short (it ends before the data it declares)");
    case READSTAT_ERROR_MALLOC:
        // What ReadStat allocates, the file declares, and every block it takes is small: short
        // of memory only where the machine has little.
        if (request.Available >= 0 && request.Available < 4 * readStatLargestBlock) return QStringLiteral("There is not enough memory to open it");
        if (size < readStatLargestBlock)
            return QStringLiteral("It is damaged or is not %1 (a length it gives runs past the end of the file)").arg(KindName(kind));
        return QStringLiteral("It is damaged or is not %1 (a length it gives runs past the end of the file or past the %2 MB "
                              "a single value or block may take)").arg(KindName(kind)).arg(readStatLargestBlock >> 20);
    default: return QStringLiteral("It is damaged or is not %1 (%2)").arg(KindName(kind), why);
    }
}

// Whether the file's first bytes mark it as encrypted (SPSS writes "ENCRYPTEDSAV" there).
bool Encrypted(const QByteArray& name)
{
    QFile file(QFile::decodeName(name));
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.read(64).contains("ENCRYPTED");
}

} // namespace

ForeignRead::Result Read(Kind kind, const ForeignRead::Request& request)
{
    if (Encrypted(request.Name))
        return ForeignRead::Refused(QStringLiteral("It is encrypted (protected by a password), which this program cannot read"));
    Reading r{kind, &request, TableBuilder(request.Available), {}, {}, 0, false, {}};
    std::unique_ptr<readstat_parser_t, void (*)(readstat_parser_t*)> parser(readstat_parser_init(), readstat_parser_free);
    if (!parser) return ForeignRead::Refused(QStringLiteral("There is not enough memory to open it"));
    readstat_set_metadata_handler(parser.get(), OnMetadata);
    readstat_set_variable_handler(parser.get(), OnVariable);
    readstat_set_value_label_handler(parser.get(), OnValueLabel);
    readstat_set_value_handler(parser.get(), OnValue);
    readstat_set_progress_handler(parser.get(), OnProgress);
    readstat_set_error_handler(parser.get(), OnError);
    Buffered io;
    io.size = request.Size;
    readstat_set_open_handler(parser.get(), OpenFile);
    readstat_set_close_handler(parser.get(), CloseFile);
    readstat_set_seek_handler(parser.get(), SeekFile);
    readstat_set_read_handler(parser.get(), ReadFile);
    readstat_set_update_handler(parser.get(), UpdateProgress);
    readstat_set_io_ctx(parser.get(), &io);
    const char* path = request.Name.constData();
    readstat_error_t error = READSTAT_OK;
    switch (kind) {
    case Kind::Sav: error = readstat_parse_sav(parser.get(), path, &r); break;
    case Kind::Por: error = readstat_parse_por(parser.get(), path, &r); break;
    case Kind::Dta: error = readstat_parse_dta(parser.get(), path, &r); break;
    case Kind::Sas7bdat: error = readstat_parse_sas7bdat(parser.get(), path, &r); break;
    case Kind::Xport: error = readstat_parse_xport(parser.get(), path, &r); break;
    }
    if (r.stopped) return ForeignRead::Stopped();
    if (r.builder.Failed()) return ForeignRead::Refused(r.builder.Failure());
    if (error != READSTAT_OK) return ForeignRead::Refused(Reason(kind, error, io, request));
    TextImport::Table table = r.builder.Finish();
    PutLabels(r, table);
    return table;
}

} // namespace StatFile
