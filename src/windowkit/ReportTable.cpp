#include "windowkit/ReportTable.h"

#include <stdexcept>

int ReportTable::AddRow(const QString& text)
{
    Rows.push_back({ReportCell{text, false, {}}});
    return RowCount() - 1;
}

ReportCell& ReportTable::At(int row, int column)
{
    if (row < 0 || row >= RowCount() || column < 0) throw std::out_of_range("ReportTable: no such cell");
    std::vector<ReportCell>& cells = Rows[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= cells.size()) cells.resize(static_cast<std::size_t>(column) + 1);
    return cells[static_cast<std::size_t>(column)];
}

void ReportTable::Cell(int row, int column, const QString& text) { At(row, column).Text = text; }

void ReportTable::CellBold(int row, int column, bool bold) { At(row, column).Bold = bold; }

void ReportTable::CellCheck(int row, int column, bool checked) { At(row, column).Checked = checked; }

QString ReportTable::Text(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0) return QString();
    const std::vector<ReportCell>& cells = Rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)].Text : QString();
}

bool ReportTable::Bold(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0) return false;
    const std::vector<ReportCell>& cells = Rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() && cells[static_cast<std::size_t>(column)].Bold;
}

std::optional<bool> ReportTable::Checked(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0) return std::nullopt;
    const std::vector<ReportCell>& cells = Rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)].Checked
                                                           : std::nullopt;
}
