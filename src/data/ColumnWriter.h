#pragma once
// The one way a command writes a derived column into a data window, and the one way it makes
// a new data window for derived rows. A column the program appended is found by its heading,
// else one is appended at the right (80 pixels wide, right-aligned, not editable in place);
// the data's own columns are written only where a caller names one; every row is written, so a
// reused column keeps no stale cells. Each call is one change of the document's history
// (ColumnWriteEdit, which writes, classifies and records); the window is then marked
// modified (Save writes the new column) and widens.
#include "model/CellColumn.h"

#include <QString>

#include <optional>
#include <vector>

class DataSource;
class DataWindow;

namespace ColumnWriter {

// The sheet column (from 0) headed heading: the first column the program appended under
// that very heading (never one of the data's own OriginalVariables columns, whatever their
// headings); -1 when there is none, so that a new column is appended at the right.
int Find(const DataSource& data, const QString& heading);
// Writes cells (cell i - 1 for observation i; missing cells empty) into the column headed
// heading (Find), as the change "Column" (unless the window was told another name:
// DataSource::NameNextEdit), which marks the window modified, widens and reclassifies it.
void Write(DataSource& data, const QString& heading, const std::vector<QString>& cells);
// The same with the cells already typed (numbers reach the sheet as numbers, never written
// out as texts to be read back); none leaves a column found as it is, and a new one empty.
void Write(DataSource& data, const QString& heading, std::optional<CellColumn> cells);
// The same into a new column at the right, whatever columns share its heading.
void Append(DataSource& data, const QString& heading, const std::vector<QString>& cells);
// The residuals dialog's column: sheet column c (from 0), the one the name the user typed
// found, or a new column headed heading when c < 0. A column the program appended under the
// heading the dialog proposes, ResidualsHeading, is the program's residuals column, which
// Save leaves out of the file (the fit makes it again from the data); under a name the user
// chose, or in a column of the data's own, it is saved like any column.
void WriteResiduals(DataSource& data, int c, const QString& heading, const std::vector<QString>& cells);
inline constexpr const char* ResidualsHeading = "Residuals";
// The same into sheet column c (from 0), which exists.
void WriteAt(DataSource& data, int c, const std::vector<QString>& cells);
void WriteAt(DataSource& data, int c, CellColumn cells);
// Several columns at once, columns(k) under headings(k), as one change, "Store".
void WriteAll(DataSource& data, const std::vector<QString>& headings, const std::vector<std::vector<QString>>& columns);
// The same with the cells already made into columns (as work beside the window makes them,
// so that the window thread does not read a text per cell).
void WriteAll(DataSource& data, const std::vector<QString>& headings, std::vector<CellColumn> columns);

// The shortest text that reads back as the same double, so that a derived column and the
// same column reopened from a saved file hold equal values; the empty text for a value that
// is not finite (a derived cell is then missing, never "nan" or "inf").
QString NumberText(double x);
// The one text of every number a command derives, empty for a value that is not finite: a
// product, quotient, transform, fit, residual or score with the digits its double carries
// (DerivedNumbers::AtCarriedDigits: 15 significant, trailing zeros dropped, as R writes it),
// and the sum or difference result of x and y with no more decimals than they are written
// with (DerivedNumbers::OfSum), each in its shortest text (NumberText).
QString CarriedText(double x);
QString SumText(double result, double x, double y);

// A new data window holding the derived rows: columns(c) the cell texts of headings(c),
// rows of them; the first originalVariables columns editable in place; widened,
// classified and made the front data window. Holding rows that no file holds, it is
// marked modified.
DataWindow* OpenDataWindow(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows,
                           const QString& widths, const QString& title, int originalVariables);

} // namespace ColumnWriter
