// What the sheet's selection names for the row and column commands: a cell names its row and
// its column, a row number its row only, a heading its column only, a drag the rows and the
// columns of its cells however far it runs, everything every row of the sheet (those the view
// has not been given yet too).
#include "data/SheetSelection.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace {

using SheetSelection::Block;
using SheetSelection::Selection;

TEST(SheetSelection, NamesRowsAndColumnsAsASpreadsheetDoes)
{
    const struct {
        const char* what;
        Selection selection;
        std::vector<int> rows;
        std::vector<int> columns;
        bool all;
    } cases[] = {
        {"one cell", {{{2, 1, 2, 1}}, 5, 5, 3}, {2}, {1}, false},
        {"a range", {{{1, 0, 3, 1}}, 5, 5, 3}, {1, 2, 3}, {0, 1}, false},
        {"cells apart, overlapping", {{{4, 2, 4, 2}, {0, 0, 1, 0}, {1, 0, 2, 0}}, 5, 5, 3}, {0, 1, 2, 4}, {0, 2}, false},
        {"a row number", {{{3, 0, 3, 2}}, 5, 5, 3, true}, {3}, {}, false},
        {"a drag across a row", {{{3, 0, 3, 2}}, 5, 5, 3}, {3}, {0, 1, 2}, false},
        {"a heading", {{{0, 1, 4, 1}}, 5, 5, 3, false, true}, {}, {1}, false},
        {"a drag down a column", {{{0, 1, 4, 1}}, 5, 5, 3}, {0, 1, 2, 3, 4}, {1}, false},
        {"a heading and a cell", {{{0, 2, 4, 2}, {1, 0, 1, 0}}, 5, 5, 3, false, true}, {1}, {0, 2}, false},
        {"a row number and a heading", {{{0, 2, 4, 2}, {1, 0, 1, 2}}, 5, 5, 3, true, true}, {1}, {2}, false},
        {"every heading", {{{0, 0, 4, 0}, {0, 1, 4, 2}}, 5, 7, 3, false, true}, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2}, true},
        {"Ctrl+A, rows not yet shown", {{{0, 0, 4, 2}}, 5, 8, 3}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2}, true},
        {"a cell of the only column", {{{2, 0, 2, 0}}, 5, 5, 1}, {2}, {0}, false},
        {"a cell of the only row", {{{0, 1, 0, 1}}, 1, 1, 3}, {0}, {1}, false},
        {"nothing", {{}, 5, 5, 3, true, true}, {}, {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SheetSelection::Rows(c.selection), c.rows) << c.what;
        EXPECT_EQ(SheetSelection::Columns(c.selection), c.columns) << c.what;
        EXPECT_EQ(SheetSelection::RowCount(c.selection), static_cast<std::int64_t>(c.rows.size())) << c.what;
        EXPECT_EQ(SheetSelection::ColumnCount(c.selection), static_cast<std::int64_t>(c.columns.size())) << c.what;
        EXPECT_EQ(SheetSelection::All(c.selection), c.all) << c.what;
        for (int row = 0; row < c.selection.SheetRows; ++row) {
            const bool named = std::find(c.rows.begin(), c.rows.end(), row) != c.rows.end();
            EXPECT_EQ(SheetSelection::NamesRow(c.selection, row), named) << c.what << ", row " << row;
        }
    }
}

// Copy and Paste take every row and column holding a selected cell, whatever names them.
TEST(SheetSelection, CoversTheCellsSelected)
{
    const Selection rowAndCell{{{3, 0, 3, 2}, {1, 1, 1, 1}}, 5, 5, 3};
    EXPECT_EQ(SheetSelection::CoveredRows(rowAndCell), (std::vector<int>{1, 3}));
    EXPECT_EQ(SheetSelection::CoveredColumns(rowAndCell), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(SheetSelection::TopLeft(rowAndCell), (std::pair{1, 0}));
    const Selection heading{{{0, 2, 4, 2}}, 5, 6, 3, false, true};
    EXPECT_EQ(SheetSelection::CoveredRows(heading), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(SheetSelection::WholeColumns(heading), (std::vector<int>{2}));
    EXPECT_EQ(SheetSelection::TopLeft(Selection{{}, 5, 5, 3}), (std::pair{-1, -1}));
}

} // namespace
