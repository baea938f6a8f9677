/*
 * Holds a table as written rows followed by at most one grid, whose cells are made when read. Rows
 * are added first and SetGrid then places the grid right after them; the readers ask the grid for
 * its places and the written rows for the others. Whatever may change a text or the layout drops
 * the measured widths, so that no list takes stale ones.
 */
#include "windowkit/ReportTable.h"

#include <stdexcept>

int ReportTable::AddRow(const QString& text)
{
    if (Grid) throw std::logic_error("ReportTable: a row after the grid");
    Measured.reset();
    Rows.push_back({ReportCell{text, false, {}}});
    return RowCount() - 1;
}

// Reaches written rows only and throws for other rows, but widens a row as needed: column 3 in a
// row of one cell makes four, with 1 and 2 empty. A later widening of the same row can invalidate
// the reference.
ReportCell& ReportTable::At(int row, int column)
{
    if (row < 0 || row >= static_cast<int>(Rows.size()) || column < 0)
        throw std::out_of_range("ReportTable: no such cell");
    Measured.reset(); // a cell written after the columns were measured is not measured
    std::vector<ReportCell>& cells = Rows[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= cells.size()) cells.resize(static_cast<std::size_t>(column) + 1);
    return cells[static_cast<std::size_t>(column)];
}

const ReportCell* ReportTable::Written(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(Rows.size()) || column < 0) return nullptr;
    const std::vector<ReportCell>& cells = Rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() ? &cells[static_cast<std::size_t>(column)] : nullptr;
}

void ReportTable::Cell(int row, int column, const QString& text) { At(row, column).Text = text; }

void ReportTable::CellBold(int row, int column, bool bold) { At(row, column).Bold = bold; }

void ReportTable::CellCheck(int row, int column, bool checked) { At(row, column).Checked = checked; }

void ReportTable::SetGrid(ReportGrid grid)
{
    Measured.reset();
    // Whatever first row the caller gave is replaced: after three written rows the grid begins at
    // row 3. AddRow refuses rows from then on, which keeps this number true.
    grid.FirstRow = static_cast<int>(Rows.size());
    grid.Rows = std::max(grid.Rows, 0);
    grid.Columns = std::max(grid.Columns, 0);
    Grid = std::move(grid);
}

int ReportTable::CellsInRow(int row) const
{
    if (Grid && Grid->Contains(row, 0)) return Grid->Columns;
    return row >= 0 && row < static_cast<int>(Rows.size()) ? static_cast<int>(Rows[static_cast<std::size_t>(row)].size()) : 0;
}

QString ReportTable::Text(int row, int column) const
{
    // The grid makes the whole cell for each such call, so a caller wanting text and bold together
    // does better with Read.
    if (Grid && Grid->Contains(row, column)) return Grid->Cell(row, column).Text;
    const ReportCell* cell = Written(row, column);
    return cell ? cell->Text : QString();
}

bool ReportTable::Bold(int row, int column) const
{
    if (Grid && Grid->Contains(row, column)) return Grid->Cell(row, column).Bold;
    const ReportCell* cell = Written(row, column);
    return cell && cell->Bold;
}

std::optional<bool> ReportTable::Checked(int row, int column) const
{
    // Grid cells have no check box.
    const ReportCell* cell = Written(row, column);
    return cell ? cell->Checked : std::nullopt;
}

ReportCell ReportTable::Read(int row, int column) const
{
    if (Grid && Grid->Contains(row, column)) return Grid->Cell(row, column);
    const ReportCell* cell = Written(row, column);
    return cell ? *cell : ReportCell{};
}
