#include "model/ImportLineReading.h"

#include "model/ByteFinder.h"
#include "model/DecimalComma.h"
#include "model/ImportParts.h"
#include "platform/Cores.h"

#include <algorithm>

namespace TextImport {

namespace {

// How often a reading of one long line reports: every so many fields.
constexpr std::size_t fieldsBetweenReports = std::size_t{1} << 16;

// The bytes read in parts before their rows go to the columns: on several cores a few
// threads' shares, on one a run whose bytes are still in the cache when the columns read
// them; either way the cells in hand stay a small part of a long text's table.
std::size_t ChunkBytes() { return Cores::Available() > 1 ? std::size_t{1} << 20 : std::size_t{1} << 16; }

// Where the lines from begin on that a block's reading may read end: after the last line
// break, unless that is a CR at the very end (it may begin a CR-LF), then the one before;
// begin when there is none.
Index WholeLinesEnd(const Marked& m, Index begin)
{
    for (Index i = m.Size(); i > begin;) {
        --i;
        const char c = m.chars[i];
        if (c == '\n' || (c == '\r' && i + 1 < m.Size())) return i + 1;
    }
    return begin;
}

} // namespace


Index LineReading::Read(const Marked& m, LineBreaks breaks, Index begin, bool last, std::size_t offset, std::size_t breaksBefore)
{
    const bool plain = m.quoted.empty() && m.emptyQuoted.empty();
    ByteFinder finder(m.chars, delimiter_, '\r', '\n');
    // Line by line in one pass; a line break at the very end of the text gives a last, empty
    // line.
    while (!ended_ && begin <= m.Size()) {
        // Once the first data line has made the columns and their room, the rest of a text
        // with nothing quoted is read in parts side by side.
        if (plain && reserved_) {
            const Index end = last ? m.Size() : WholeLinesEnd(m, begin);
            if (end > begin) {
                begin = ReadInParts(m, breaks, begin, end, last, offset);
                continue;
            }
        }
        const Index lineBegin = begin;
        const Line line = plain ? PlainLine(m, finder, delimiter_, begin, fields_) : MarkedLine(m, breaks, delimiter_, begin, fields_);
        if (!last && (line.end == m.Size() || (line.end + 1 == m.Size() && m.chars[line.end] == '\r'))) break;
        begin = line.next;
        if (line.blank) continue;
        if (!Fits(line.count)) break;
        if (heading_) {
            for (std::size_t k = 0; k < fields_.size(); ++k) {
                table_.Headings[k] = Text(m, Trim(m, fields_[k]));
                widths_ << QStringLiteral("80");
            }
            heading_ = false;
            table_.Classify = true;
            rowLabels_.Heading(fields_.size());
            continue;
        }
        if (!RoomForRow()) break;
        rowLabels_.DataLine(m, fields_);
        if (!reserved_) {
            // Once the first data line has made every column, the row labels' included.
            const std::size_t before = breaksBefore + CountBreaks(m.chars, 0, lineBegin);
            // (A file that changed between its survey and its reading has no room reserved.)
            if (!m.quoted.empty()) ReserveRows(table_, QuotedTextBreaks(m, breaks, lineBegin), m.Size() - lineBegin);
            else if (before <= breaks_ && offset + lineBegin <= size_) ReserveRows(table_, breaks_ - before, size_ - (offset + lineBegin));
            reserved_ = true;
        }
        cells_.clear();
        for (const Span field : fields_) cells_.push_back(Cell(m, field));
        if (pending_.Add(cells_.data(), cells_.size()) && !Tell(offset + begin)) End(StoppedTable());
    }
    if (!last && !ended_ && pending_.EndOfBlock() && !Tell(offset + begin)) End(StoppedTable());
    return begin;
}

Index LineReading::ReadInParts(const Marked& m, LineBreaks breaks, Index begin, Index end, bool last, std::size_t offset)
{
    while (!ended_ && begin < end) {
        const Index chunkEnd = LineStartFrom(m, breaks, begin, std::min(end, begin + ChunkBytes()), end);
        TextImport::ReadInParts(m, breaks, delimiter_, begin, chunkEnd, parts_);
        for (PartLines& part : parts_) {
            CountSearched(part.searched);
            if (ended_) continue;
            const std::size_t lines = part.Lines();
            const std::size_t rows = static_cast<std::size_t>(table_.Rows) + static_cast<std::size_t>(pending_.Pending());
            if (part.Even() && part.most == static_cast<std::size_t>(table_.ColumnCount) && rows + lines <= RowBound()) {
                // Lines as wide as the table, all of them room for: taken as they lie.
                rowLabels_.DataLines(lines, part.most, part.anyLastFilled);
                pending_.KeepRows(part.cells);
            } else {
                const std::string_view* cells = part.cells.data();
                for (std::size_t k = 0; k < lines && !ended_; ++k) {
                    TakeLine(cells, part.counts[k], part.lastFilled[k]);
                    cells += part.counts[k];
                }
            }
            if (part.wide && !ended_) Fits(part.counts.back());
        }
        begin = chunkEnd;
        if (!ended_ && pending_.EndOfBlock() && !Tell(offset + begin)) End(StoppedTable());
    }
    // The last lines read: nothing follows them, not even an empty line.
    return last && begin == m.Size() ? m.Size() + 1 : begin;
}

bool LineReading::Fits(std::size_t count)
{
    if (count > MaxColumns) {
        // A line wider than any sheet (a file of one long line that ends in a line break is
        // all heading): refused before its fields are kept.
        Table refused = EmptyTable();
        refused.Refusal = QStringLiteral("A line holds %1 fields; a sheet holds at most %2 columns").arg(count).arg(MaxColumns);
        End(std::move(refused));
        return false;
    }
    const int fields = static_cast<int>(count);
    if (fields > table_.ColumnCount) {
        pending_.Finish();
        // The sheet starts with one column, which the first line takes over.
        if (table_.ColumnCount == 0) table_.ColumnCount = 1;
        while (table_.ColumnCount < fields) AddColumn(table_);
    }
    return true;
}

bool LineReading::RoomForRow()
{
    if (static_cast<std::size_t>(table_.Rows) + static_cast<std::size_t>(pending_.Pending()) < RowBound()) return true;
    Table refused = EmptyTable();
    refused.Refusal = RowsRefusal();
    End(std::move(refused));
    return false;
}

void LineReading::TakeLine(const std::string_view* cells, std::size_t count, bool lastFilled)
{
    if (!Fits(count) || !RoomForRow()) return;
    rowLabels_.DataLines(1, count, lastFilled);
    pending_.Keep(cells, count);
}

Table LineReading::Finish()
{
    if (ended_) return std::move(result_);
    pending_.Finish();
    // The columns' indexes of the texts appended are needed no more.
    for (CellColumn& column : table_.Columns) column.FinishAppending();
    if (rowLabels_.Holds()) {
        // The row labels' column is headed by an empty heading, as R's write.csv writes it,
        // so one data frame reads alike whichever way R wrote it.
        std::rotate(table_.Headings.begin(), table_.Headings.end() - 1, table_.Headings.end());
        widths_.prepend(QStringLiteral("80"));
    }
    if (delimiter_ == ';')
        for (CellColumn& column : table_.Columns) DecimalComma::ReadNumbers(column);
    table_.OriginalVariables = table_.ColumnCount;
    if (table_.ColumnCount == 0) table_.ColumnCount = 1;
    table_.Widths = widths_.join(u',');
    return std::move(table_);
}


Table SingleLine(const Marked& m, char delimiter, Index start, const Progress& progress)
{
    Table table;
    table.Headings.push_back(QStringLiteral("X"));
    table.Columns.emplace_back();
    table.ColumnCount = 1;
    table.Widths = QStringLiteral("80");
    table.OriginalVariables = 1;
    const Span line = Trim(m, {start, m.Size()});
    // A line with nothing left after trimming has no fields.
    if (line.begin == line.end && !m.EmptyQuotedWithin(line.begin, line.end)) return table;
    // The fields are counted first and then appended where they lie: a line of millions
    // of cells keeps no list of them beside the column, whose room is had at once.
    std::size_t count = 0;
    ForEachField(m, line, delimiter, [&](Span) { ++count; });
    if (count > RowBound()) {
        table = EmptyTable();
        table.Refusal = RowsRefusal();
        return table;
    }
    CellColumn& column = table.Columns[0];
    column.Reserve(count);
    bool stopped = false;
    std::size_t appended = 0;
    ForEachField(m, line, delimiter, [&](Span field) {
        if (stopped) return;
        const Span cell = Trim(m, field);
        column.AppendUtf8(IsMissing(m, cell) ? std::string_view() : Bytes(m, cell));
        if (++appended % fieldsBetweenReports == 0 && progress)
            stopped = !progress(static_cast<double>(field.end) / static_cast<double>(m.Size()));
    });
    if (stopped) return StoppedTable();
    table.Rows = column.Size();
    column.FinishAppending();
    if (delimiter == ';') DecimalComma::ReadNumbers(column);
    table.Classify = table.Rows > 0;
    return table;
}

} // namespace TextImport
