#pragma once
// The texts a data window writes from its sheet's cells: the comma-separated file and the
// four clipboard forms (tab-separated table or LaTeX table rows, grouped LaTeX rows of two
// columns, LaTeX rows of ten values of one column, nested brace list).
#include <QString>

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
QString SaveText(const SheetModel& sheet);

// The clipboard form chosen by the modifier keys: Shift gives the nested list; Option the
// LaTeX forms (cells escaped as in report tables); otherwise the tab-separated table of the rows whose sliced(row + 1) holds.
QString CopyText(const SheetModel& sheet, const std::vector<bool>& sliced, bool shift, bool option);

} // namespace DataText
