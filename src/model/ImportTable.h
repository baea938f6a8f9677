#pragma once
// The table a reading builds: its empty and stopped forms, the refusal of too many rows,
// columns added as lines widen it and room reserved for the rows to come, and the shape of
// a table written with its row names.
#include "model/ImportLines.h"
#include "model/TextImport.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace TextImport {

// A table of the one initial column and nothing else.
Table EmptyTable();
// The table of a reading that was stopped: nothing of it is kept.
Table StoppedTable();
// Why a text with more data lines than a sheet holds gives no table.
QString RowsRefusal();

// A new column, empty in the rows read so far. Nothing is reserved: a wide line followed
// by many blank lines must not cost a cell per column and line.
void AddColumn(Table& table);

// Room in each column for a row per remaining line, so that the columns of a large file
// are not copied as they grow; only when that is at most a byte per byte of text, so a
// wide heading followed by many blank lines costs nothing.
// breaks: the line breaks (quoted or not) in the rest of the text, which holds bytes.
void ReserveRows(Table& table, std::size_t breaks, std::size_t bytes);

// The line breaks of a text with quoted bytes from from on, counted as rows are reserved
// for: every byte of a kind that ends some line, quoted or not (CR-LF once), when one kind
// does.
std::size_t QuotedTextBreaks(const Marked& m, LineBreaks breaks, Index from);

// R writes a table with its row names (write.table's default, and a data frame printed in
// its console) as a heading line one field shorter than every data line: the headings name
// the last columns, and the first holds the row labels. A file whose every data line ends in
// an empty field (a delimiter closing each line) is not of that shape: its headings stand
// over the columns they begin.
class RowLabelShape {
public:
    void Heading(std::size_t fields) { headings_ = fields; }
    void DataLine(const Marked& m, const std::vector<Span>& fields) { DataLines(1, fields.size(), LastFilled(m, fields)); }
    // lines data lines of fields fields each, the last field of some of them filled.
    void DataLines(std::size_t lines, std::size_t fields, bool someLastFilled);
    // Whether a line's last field holds something (an empty quoted field counts).
    static bool LastFilled(const Marked& m, const std::vector<Span>& fields);
    bool Holds() const { return lines_ > 0 && oneLonger_ && !lastFieldsEmpty_; }

private:
    std::size_t headings_ = 0;
    std::size_t lines_ = 0;
    bool oneLonger_ = true;
    bool lastFieldsEmpty_ = true;
};

} // namespace TextImport
