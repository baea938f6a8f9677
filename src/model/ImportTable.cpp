/*
 * Makes the blank and stopped tables of a reading, widens and pre-sizes its columns, and judges
 * from field counts whether the lines carry row labels. The row bound is one atomic shared by the
 * whole process: RowBound and the refusal text read it at each call, so they give the lowered
 * figure while a LoweredRowBound lives. The flags of RowLabelShape only ever fall, so one data
 * line of another length rules the shape out whatever follows.
 */
#include "model/ImportTable.h"

#include "model/TextSurvey.h"

#include <algorithm>
#include <atomic>

namespace TextImport {

namespace {

std::atomic<std::size_t> rowBound{MaxRows};

} // namespace

Table EmptyTable()
{
    Table empty;
    empty.Headings.emplace_back();
    empty.Columns.emplace_back();
    empty.ColumnCount = 1;
    return empty;
}

Table StoppedTable()
{
    Table stopped = EmptyTable();
    stopped.Stopped = true;
    return stopped;
}

QString RowsRefusal()
{
    return QStringLiteral("The data run on past %1 rows; a sheet holds at most %1 rows").arg(RowBound());
}

std::size_t RowBound() { return rowBound.load(std::memory_order_relaxed); }

LoweredRowBound::LoweredRowBound(std::size_t rows) : previous_(rowBound.exchange(rows)) {}

LoweredRowBound::~LoweredRowBound() { rowBound.store(previous_); }

void AddColumn(Table& table)
{
    table.Headings.emplace_back();
    table.Columns.emplace_back(table.Rows);
    ++table.ColumnCount;
}

void ReserveRows(Table& table, std::size_t breaks, std::size_t bytes)
{
    const auto lines = breaks + 1;
    // With 3 breaks and 2 columns, 4 lines need 8 cells: 10 bytes of text allow it, 7 do not.
    if (lines * table.Columns.size() > bytes) return;
    for (CellColumn& column : table.Columns) column.Reserve(lines);
}

std::size_t QuotedTextBreaks(const Marked& m, LineBreaks breaks, Index from)
{
    // substr throws when its start lies past the end, so from is held to the text's size.
    const std::string_view rest = m.chars.substr(std::min(from, m.Size()));
    if (breaks.cr && breaks.lf) return CountBreaks(rest, 0, rest.size());
    return static_cast<std::size_t>(std::count(rest.begin(), rest.end(), breaks.cr ? '\r' : '\n'));
}

void RowLabelShape::DataLines(std::size_t lines, std::size_t fields, bool someLastFilled)
{
    lines_ += lines;
    if (fields != headings_ + 1) oneLonger_ = false;
    else if (someLastFilled) lastFieldsEmpty_ = false;
}

bool RowLabelShape::LastFilled(const Marked& m, const std::vector<Span>& fields)
{
    if (fields.empty()) return false;
    const Span last = fields.back();
    const Span trimmed = Trim(m, last);
    return trimmed.begin != trimmed.end || m.EmptyQuotedWithin(last.begin, last.end);
}

} // namespace TextImport
