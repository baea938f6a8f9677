#pragma once
// The lines of a text read into a table: the heading line, then each data line's cells into
// the columns (a block of rows at a time, PendingRows), widening the table as lines widen
// it; and a text of a single line, one observation per field.
#include "model/ImportLines.h"
#include "model/ImportParts.h"
#include "model/ImportPendingRows.h"
#include "model/ImportTable.h"
#include "model/TextImport.h"

#include <QStringList>

#include <cstddef>
#include <vector>

namespace TextImport {

// The lines of a text from its first one that is not blank, read into a table in turn:
// from the whole text at once, or from its blocks one after another as a file is read.
class LineReading {
public:
    // breaks: the whole text's line breaks (as TextSurvey counts them); size: its bytes.
    LineReading(char delimiter, std::size_t breaks, std::size_t size, const Progress& progress)
        : delimiter_(delimiter), breaks_(breaks), size_(size), progress_(progress)
    {
        table_.Headings.emplace_back();
        table_.Columns.emplace_back();
    }
    LineReading(const LineReading&) = delete;
    LineReading& operator=(const LineReading&) = delete;

    // Reads the lines of m from begin on: all of them when last, else those whose line break
    // lies within m, and not at its very end (a CR there may begin a CR-LF). m holds the
    // text from its byte offset on, after breaksBefore of its line breaks. Gives where the
    // lines not read begin; unless last, the rows read have gone to the columns, so m's
    // bytes may be replaced.
    Index Read(const Marked& m, LineBreaks breaks, Index begin, bool last, std::size_t offset, std::size_t breaksBefore);
    // Whether the reading ended early: a line too wide for a sheet, or the progress stopped it.
    bool Ended() const { return ended_; }
    // Whether the columns have their room: the line breaks before a block are no longer needed.
    bool Reserved() const { return reserved_; }
    Table Finish();

private:
    void End(Table table)
    {
        ended_ = true;
        result_ = std::move(table);
    }
    // Whether a line of count fields fits a sheet: the table widened to it, or the reading
    // refused.
    bool Fits(std::size_t count);
    // Whether a sheet has room for one more row: else the reading is refused.
    bool RoomForRow();
    // A data line of count cells (Cell's) after the first, whose last field is filled or not.
    void TakeLine(const std::string_view* cells, std::size_t count, bool lastFilled);
    // The whole lines of m in [begin, end), every data line's room reserved and nothing
    // quoted, read in parts side by side (ReadInParts) and taken in order, a few of the
    // threads' shares at a time; gives where the lines not read begin.
    Index ReadInParts(const Marked& m, LineBreaks breaks, Index begin, Index end, bool last, std::size_t offset);
    // Tells the part of the text read up to the byte at; false when the progress stops it.
    bool Tell(std::size_t at) const { return !progress_ || progress_(static_cast<double>(at) / static_cast<double>(size_)); }

    char delimiter_;
    std::size_t breaks_;
    std::size_t size_;
    const Progress& progress_;
    Table table_;
    PendingRows pending_{table_};
    RowLabelShape rowLabels_;
    QStringList widths_;
    std::vector<Span> fields_;
    std::vector<std::string_view> cells_;
    std::vector<PartLines> parts_;
    bool heading_ = true;
    bool reserved_ = false;
    bool ended_ = false;
    Table result_;
};

// A single line: one variable "X", one observation per field.
Table SingleLine(const Marked& m, char delimiter, Index start, const Progress& progress);

} // namespace TextImport
