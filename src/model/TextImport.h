#pragma once
// Reading a text table: TAB-, comma- or space-delimited lines whose first non-blank line
// holds the variable names, a single line of values (one variable "X"), or a nested or
// flat brace list. A byte-order mark at the start of the text is dropped. CR, LF and CR-LF
// each end a line, in any mixture. A heading line one field shorter than every data line (R's
// write.table with its row names) names the last columns, and the first column, the row
// labels, gets an empty heading.
//
// Quoting: a field that begins with a double quote runs to its closing quote ("" inside it
// is one quote) and may hold delimiters, blanks and line breaks, but only when that
// closing quote is followed by a space, a comma, a TAB, a line break or the end of the
// text (so R's write.table reads whole, whatever its separator); otherwise the opening
// quote protects nothing. A quote that protects nothing is dropped. A line holding a quoted
// field is never blank, even when the field is empty. Inside a quoted field \" is a quote,
// as R's write.table writes one and read.table reads it (a backslash before any other byte
// stays), unless only the reading without escapes closes the field.
//
// R's write.csv2 (the form of every locale whose decimal mark is a comma): a text whose first
// line that is not empty holds a semicolon and, outside its quotes, no TAB is separated by
// semicolons when that line holds no comma, or when its next line that is not empty (if
// any) holds as many semicolons ("Preis, netto;Menge" then "1,5;2"; a comma-separated
// file's heading "a;b,c" then "1,2" stays comma-separated), and read as R's read.csv2 reads it: a semicolon closes a quoted
// field as a comma does, and a column whose every value is a number written with a decimal
// comma ("-2,25", "1,5e-10") holds those numbers (DecimalComma).
//
// Missing values: a cell "*" or "NA" (as R writes a missing value, in every column) is
// empty; quoted, either is the text itself.
// Nothing else is rejected: every text whose lines fit a sheet gives some table.
//
// The reading's parts, a file each: ImportMarked (the text as read, its cells trimmed),
// ImportQuotes (quotes resolved first), ImportDelimiter (the separator judged),
// ImportLines (line breaks and fields found), ImportLineReading (the lines read into a
// table), ImportParts (the lines of a text with nothing quoted split into cells on every
// core), ImportPendingRows (rows handed to the columns a block at a time) and ImportTable
// (the table built: columns added, rows reserved, refusals); TextImport.cpp keeps the entry
// points, brace lists and the block reading of a large file.
#include "model/CellColumn.h"
#include "model/TextSurvey.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace TextImport {

struct Table {
    std::vector<QString> Headings;             // one per column (empty for surplus columns)
    std::vector<CellColumn> Columns;           // cells by column, each as long as Rows
    int Rows = 0;
    int ColumnCount = 0;                       // the sheet's column count (at least 1)
    int OriginalVariables = 0;                 // the largest field count of a kept line
    QString Widths;                            // "80" per heading, separated by commas
    bool Classify = false;                     // some line was kept (or the single line had fields)
    QString Refusal;                           // why the text gives no table; empty when it does
    bool Stopped = false;                      // the progress stopped the reading: no table
};

// What a long reading reports as it goes: the part of the text read (0 to 1), every
// megabyte or so; false stops the reading.
using Progress = std::function<bool(double done)>;

// The most columns a sheet holds, as many as a spreadsheet's: a text with a wider line is
// refused (Table::Refusal) rather than kept as millions of columns that no window could
// show.
inline constexpr std::size_t MaxColumns = 16384;
// The most rows a sheet holds, what its row counters (int) hold: a text with more data lines
// is refused as a too-wide one is, not counted on into a number that overflows.
inline constexpr std::size_t MaxRows = 2147483647;
// The bound the readings apply: MaxRows, unless a test lowered it (a text of two thousand
// million lines is not made in a test) for as long as a LoweredRowBound lives.
std::size_t RowBound();
class LoweredRowBound {
public:
    explicit LoweredRowBound(std::size_t rows);
    ~LoweredRowBound();
    LoweredRowBound(const LoweredRowBound&) = delete;
    LoweredRowBound& operator=(const LoweredRowBound&) = delete;

private:
    std::size_t previous_;
};

Table Read(QStringView text);
// The same for text as UTF-8 bytes; the one reader every form goes through.
Table ReadUtf8(std::string_view text, const Progress& progress = {});
// A file's bytes, read whole: read where they lie when they are UTF-8, else decoded first
// (TextDecoding).
Table ReadBytes(QByteArrayView bytes, const Progress& progress = {});

class LineReading;

// A text read a block at a time, as a large file is read, so that its whole text is never
// held at once: for a text that is read where it lies (Suits, judged by the survey of the
// whole text) and whose first lines lie within its first block. It reads as ReadUtf8 reads
// the whole text.
class BlockReading {
public:
    static bool Suits(const TextSurvey& whole);
    // Whether a text that begins with head may suit: head suits, and holds the text's first
    // lines.
    static bool Begins(std::string_view head);
    // whole: the survey of the whole text, of size bytes; progress hears the part read.
    BlockReading(const TextSurvey& whole, std::size_t size, Progress progress);
    ~BlockReading();
    BlockReading(const BlockReading&) = delete;
    BlockReading& operator=(const BlockReading&) = delete;

    // Reads the lines of block (the bytes the last call left unread, then the text's next
    // ones) that end within it; last: the text ends with it. Gives the count of bytes read,
    // whose cells the columns hold: the rest must begin the next block.
    std::size_t Read(std::string_view block, bool last);
    // The first block did not hold the text's first lines: it must be read whole.
    bool Unsuited() const { return unsuited_; }
    // A line was too wide for a sheet, or the progress stopped the reading: nothing more is
    // read.
    bool Ended() const;
    // The table read (stopped or refused as Table tells), once the last block was read.
    Table Finish();

private:
    TextSurvey whole_;
    std::size_t size_;
    Progress progress_;
    std::unique_ptr<LineReading> lines_;
    std::size_t offset_ = 0;        // the text's bytes before the next block
    std::size_t breaksBefore_ = 0;  // their line breaks, counted until the columns have room
    bool unsuited_ = false;
};

// Whether the text is separated by semicolons (see above): its first line that is not empty,
// its quoted fields passed over, holds a semicolon and no TAB, and no comma unless the next
// line holds as many semicolons.
bool SemicolonSeparated(std::string_view text);

// The characters the readings on this thread have searched for line breaks and delimiters
// so far: the work that would grow with the square of the lines if a line's search ran on
// into the rest of the text, counted so that a test can bound it without a clock.
long long SearchedCharacters();

// True when some character of the line is neither blank (a code of 32 or less, or the
// non-breaking space) nor a comma.
bool NotEmpty(QStringView line);

} // namespace TextImport
