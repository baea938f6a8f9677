#pragma once
// The texts a data window writes from its sheet's cells: the comma-separated file and the
// four clipboard forms (tab-separated table or LaTeX table rows, grouped LaTeX rows of two
// columns, LaTeX rows of ten values of one column, nested brace list).
#include "model/CellColumn.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class SheetModel;

namespace DataText {

// Every row, every column but the program's own residuals column (SheetModel::LeftOutOfFile;
// a column the user headed "Residuals" is saved like any other); a field holding a comma, a double
// quote, a line break, a TAB, a run of spaces, blanks at either end or the lone text "*"
// is quoted with its quotes doubled, so that the file reads back as saved; in a file of
// one column a field holding any space is quoted too. A row the reader would take for a
// blank line, and a first heading beginning with "{" or a byte-order mark, quote their
// first cell, so every row and heading reads back.
//
// The columns the file holds (from 0), in order: every one but the program's own residuals.
std::vector<int> SavedColumns(const SheetModel& sheet);

// What a save writes of a sheet, taken as the sheet stands: the headings and snapshots of
// the columns saved (CellColumn::Snapshot: a byte a cell copied, the rest shared), so that
// the lines can be written on another thread while the sheet is edited meanwhile.
struct SavedSheet {
    std::vector<QString> Headings;
    std::vector<CellColumn> Columns;
    int Rows = 0;
};
SavedSheet SheetToSave(const SheetModel& sheet);

// The file is given a block of lines at a time, as UTF-8, so that a save never holds it whole:
class SaveLines {
public:
    explicit SaveLines(const SheetModel& sheet);
    explicit SaveLines(SavedSheet sheet);
    // Appends the next lines to block: the headings first, then rows until they come to
    // about BlockBytes; false once every line was given.
    bool Next(QByteArray& block);
    static constexpr qsizetype BlockBytes = qsizetype{1} << 20;
    // The part of the lines given, from 0 to 1.
    double Done() const;
    // The cells written: rows times columns.
    double Cells() const;

private:
    SavedSheet sheet_;
    std::vector<QString> cells_; // one line's fields
    int next_ = 0;               // the next row to write, from 1; 0 before the headings
};

// The clipboard form chosen by the modifier keys: Shift gives the nested list; Option the
// LaTeX forms (cells escaped as in report tables); otherwise the tab-separated table of the rows whose sliced(row + 1) holds.
QString CopyText(const SheetModel& sheet, const std::vector<bool>& sliced, bool shift, bool option);

// The same text, given up as soon as the memory it takes on the clipboard would grow past
// mostBytes (judged after each row from the rows written so far: two bytes a character, as
// much again while it grows, and its UTF-8 bytes): then Text is empty and RefusedBytes the
// whole text's need as projected.
struct CopiedText {
    QString Text;
    std::int64_t RefusedBytes = 0;
};
CopiedText CopyText(const SheetModel& sheet, const std::vector<bool>& sliced, bool shift, bool option,
                    std::int64_t mostBytes);

// The cells of those rows and columns (from 0, ascending) as a spreadsheet copies a range,
// and as Paste writes it back: TAB-separated, each row ended by a line break, no heading.
// Given up past mostBytes as CopyText is.
CopiedText RangeText(const SheetModel& sheet, const std::vector<int>& rows, const std::vector<int>& columns,
                     std::int64_t mostBytes);

} // namespace DataText
