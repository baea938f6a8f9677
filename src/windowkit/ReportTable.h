#pragma once
// The text table of a report, as an analysis builds it before a list box shows it: rows of
// text cells counted from 0, some cells bold, a column count and the column widths. A table
// sets what it needs; what it leaves unset (no count, no widths) the list box keeps from the
// table it showed before. An analysis window computes its tables with plain functions that
// return a ReportTable, and shows them in a ReportBox; the tables can so be tested without
// a window.
#include <QString>

#include <optional>
#include <vector>

struct ReportCell {
    QString Text;
    bool Bold = false;
    // A cell with a check box shows it ticked or not; without a value it has none.
    std::optional<bool> Checked;
};

class ReportTable {
public:
    // Appends a row whose cell 0 holds the text; returns its index.
    int AddRow(const QString& text);
    // Writes cell (row, column) of an existing row; the row grows to reach the column.
    void Cell(int row, int column, const QString& text);
    void CellBold(int row, int column, bool bold = true);
    void CellCheck(int row, int column, bool checked);

    int RowCount() const { return static_cast<int>(Rows.size()); }
    // The text of a cell; empty for a cell never written.
    QString Text(int row, int column) const;
    bool Bold(int row, int column) const;
    // Whether the cell has a check box, and whether it is ticked; none for a cell without.
    std::optional<bool> Checked(int row, int column) const;

    std::vector<std::vector<ReportCell>> Rows;
    std::optional<int> ColumnCount;
    // A comma-separated list, one entry per column: pixels ("120"), a percentage of the
    // list's width ("50%") or a share of what the other columns leave ("1*").
    std::optional<QString> ColumnWidths;

private:
    ReportCell& At(int row, int column);
};
