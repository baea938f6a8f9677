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
// closing quote is followed (after any spaces) by a delimiter, a line break or the end of
// the text; otherwise the opening quote protects nothing. A quote that protects nothing is
// dropped. A line holding a quoted field is never blank, even when the field is empty.
// Nothing else is rejected: every text whose lines fit a sheet gives some table.
#include "model/CellColumn.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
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

Table Read(QStringView text);
// The same for text as UTF-8 bytes; the one reader every form goes through.
Table ReadUtf8(std::string_view text, const Progress& progress = {});
// A file's bytes, read whole: read where they lie when they are UTF-8, else decoded first
// (TextDecoding).
Table ReadBytes(QByteArrayView bytes, const Progress& progress = {});

// The characters the readings on this thread have searched for line breaks and delimiters
// so far: the work that would grow with the square of the lines if a line's search ran on
// into the rest of the text, counted so that a test can bound it without a clock.
long long SearchedCharacters();

// True when some character of the line is neither blank (a code of 32 or less, or the
// non-breaking space) nor a comma.
bool NotEmpty(QStringView line);

} // namespace TextImport
