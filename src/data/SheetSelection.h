#pragma once
// What the sheet's selection names, read as a spreadsheet user reads it. The view selects
// blocks of cells: a click one cell, a drag or Shift+click a range, a row number a block across
// every column, a heading with Ctrl a block down every row, Ctrl+A one over everything. Rows
// selected by their numbers name no column, and columns selected by their headings no row;
// any other block names the rows and the columns of its cells (a drag down a whole column
// names every row). So a click on one cell names its row and its column, and a row number
// never names every column, nor a heading every row; everything selected names everything.
#include <cstdint>
#include <utility>
#include <vector>

namespace SheetSelection {

// Cells from (Top, Left) to (Bottom, Right), inclusive, from 0.
struct Block {
    int Top = 0;
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
};

struct Selection {
    std::vector<Block> Blocks;
    // The rows the view holds (it is given a long sheet's rows as it scrolls), and the
    // sheet's own: a block down every row the view holds takes the sheet's rows beyond them.
    int ViewRows = 0;
    int SheetRows = 0;
    int Columns = 0;
    // The blocks across every column were selected by the rows' numbers (or by a click in a
    // plot), and those down every row by the columns' headings.
    bool RowsByNumber = false;
    bool ColumnsByHeading = false;
};

// Every column selected down every row: Ctrl+A, or every heading with Ctrl.
bool All(const Selection& selection);

// The rows the row commands act on (Insert Row(s), Delete Row(s)) and the observations the
// plots mark: the rows every block names, ascending, each once; every row of the sheet when
// everything is selected.
std::vector<int> Rows(const Selection& selection);
// The columns Insert Column and Delete Column(s) act on, the same way.
std::vector<int> Columns(const Selection& selection);
// How many rows and columns those are, found without listing them.
std::int64_t RowCount(const Selection& selection);
std::int64_t ColumnCount(const Selection& selection);
// Whether the selection names that row (as Rows would list it).
bool NamesRow(const Selection& selection, int row);
// The columns selected down every row (a heading with Ctrl, or Select Column).
std::vector<int> WholeColumns(const Selection& selection);

// What Copy copies and where Paste writes: the rows and the columns that hold a selected
// cell, whatever the blocks are (a selected row copies across every column), ascending.
std::vector<int> CoveredRows(const Selection& selection);
std::vector<int> CoveredColumns(const Selection& selection);
// The first of each: the top left cell of the selection; (-1, -1) when nothing is selected.
std::pair<int, int> TopLeft(const Selection& selection);

} // namespace SheetSelection
