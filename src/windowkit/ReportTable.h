#pragma once
// The text table of a report, as an analysis builds it before a list box shows it: rows of
// text cells counted from 0, some cells bold, a column count and the column widths. A table
// sets what it needs; what it leaves unset (no count, no widths) the list box keeps from the
// table it showed before. An analysis window computes its tables with plain functions that
// return a ReportTable, and shows them in a ReportBox; the tables can so be tested without
// a window.
//
// A table whose rows grow with the data (a frequency or two-way table of a variable with
// many levels) ends in a grid: rows whose cells are made from the analysis's own counts
// when they are read, so that a million rows cost a few bytes each rather than a text and
// its flags per cell.
#include "cells/NumberShape.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ReportColumns {
struct MeasuredColumns;
}

struct ReportCell {
    QString Text;
    bool Bold = false;
    // A cell with a check box shows it ticked or not; without a value it has none.
    std::optional<bool> Checked;
};

// The last rows of a table, from FirstRow, in columns 0 to Columns - 1: each cell made by
// Cell(row, column), counted in the table. Its first HeadingRows rows are text; below
// them, every column from NumberColumnsFrom on holds numbers. Grid cells have no check box.
struct ReportGrid {
    int FirstRow = 0;
    int Rows = 0;
    int Columns = 0;
    int HeadingRows = 0;
    int NumberColumnsFrom = 1;
    std::function<ReportCell(int row, int column)> Cell;
    // Optional: shapes that a number column's body texts (plain) fit, each text one of them,
    // told without making the texts, so that a grid of many number columns makes the texts
    // of those alone whose shapes could be wider than the widest text found
    // (ReportColumns::ContentWidths). An unknown shape among them: the column is read.
    std::function<std::vector<CellRoom::NumberShape>(int column)> BodyShapes;

    bool Contains(int row, int column) const
    {
        return row >= FirstRow && row - FirstRow < Rows && column >= 0 && column < Columns && Cell;
    }
};

class ReportTable {
public:
    // Appends a row whose cell 0 holds the text; returns its index. Rows are written
    // before the grid is set.
    int AddRow(const QString& text);
    // Writes cell (row, column) of an existing row; the row grows to reach the column.
    void Cell(int row, int column, const QString& text);
    void CellBold(int row, int column, bool bold = true);
    void CellCheck(int row, int column, bool checked);
    // Ends the table with the grid, whose rows follow the rows written so far.
    void SetGrid(ReportGrid grid);

    int RowCount() const { return static_cast<int>(Rows.size()) + (Grid ? Grid->Rows : 0); }
    // The number of cells a row holds (a grid row: the grid's columns).
    int CellsInRow(int row) const;
    // The text of a cell; empty for a cell never written.
    QString Text(int row, int column) const;
    bool Bold(int row, int column) const;
    // Whether the cell has a check box, and whether it is ticked; none for a cell without.
    std::optional<bool> Checked(int row, int column) const;
    // The whole cell, written or made by the grid (a grid cell is made once); empty outside.
    ReportCell Read(int row, int column) const;

    // The rows written cell by cell, before the grid.
    std::vector<std::vector<ReportCell>> Rows;
    std::optional<ReportGrid> Grid;
    std::optional<int> ColumnCount;
    // A comma-separated list, one entry per column: pixels ("120"), a percentage of the
    // list's width ("50%") or a share of what the other columns leave ("1*").
    std::optional<QString> ColumnWidths;
    // The last rows that hold the table's answer (a statistic, its degrees of freedom and
    // P): a list too short for every row shows these first, scrolled to its end.
    int KeyRows = 0;
    // The room of its columns, measured where the table was made (ReportColumns::Measured),
    // which a list in the same fonts takes rather than measuring the cells again.
    std::shared_ptr<const ReportColumns::MeasuredColumns> Measured;

private:
    ReportCell& At(int row, int column);
    // The written cell, or nullptr; a grid cell is not written.
    const ReportCell* Written(int row, int column) const;
};
