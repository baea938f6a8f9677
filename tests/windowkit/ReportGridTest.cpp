// A report's grid: rows made from the analysis's data when read, in the table and in the
// list box, which holds made only the cells in view and a page around them.
#include "windowkit/ReportBox.h"
#include "windowkit/ReportColumns.h"
#include "windowkit/ReportTable.h"

#include "platform/TestDoubles.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

// A blank row 0, then `rows` grid rows "L<i>" (bold) with the numbers i and 10 i, each
// made cell counted in `made`.
ReportTable Numbered(int rows, std::shared_ptr<int> made = std::make_shared<int>(0))
{
    ReportTable table;
    table.AddRow(QString());
    ReportGrid grid;
    grid.Rows = rows;
    grid.Columns = 3;
    grid.Cell = [made](int row, int column) {
        ++*made;
        if (column == 0) return ReportCell{QStringLiteral("L%1").arg(row), true, {}};
        return ReportCell{QString::number(column == 1 ? row : 10 * row), false, {}};
    };
    table.SetGrid(std::move(grid));
    table.ColumnCount = 3;
    table.ColumnWidths = QStringLiteral("60,60,60");
    return table;
}

int Items(const ReportBox& box) { return box.MadeGridCells(); }

// The cell's text and font as the list's model gives them to the view.
QString Shown(const ReportBox& box, int row, int column) { return box.model()->index(row, column).data().toString(); }
bool ShownBold(const ReportBox& box, int row, int column)
{
    return box.model()->index(row, column).data(Qt::FontRole).value<QFont>().bold();
}

} // namespace

TEST(ReportGrid, RowsFollowTheWrittenRowsAndAreReadLikeThem)
{
    ReportTable table = Numbered(4);
    EXPECT_EQ(table.RowCount(), 5);
    EXPECT_EQ(table.CellsInRow(0), 1);
    EXPECT_EQ(table.CellsInRow(3), 3);
    EXPECT_EQ(table.CellsInRow(5), 0);
    EXPECT_EQ(table.Text(1, 0), "L1");
    EXPECT_TRUE(table.Bold(4, 0));
    EXPECT_EQ(table.Text(4, 2), "40");
    EXPECT_FALSE(table.Bold(4, 2));
    // Outside the grid: nothing, never a cell made out of range.
    EXPECT_EQ(table.Text(5, 0), "");
    EXPECT_EQ(table.Text(2, 3), "");
    EXPECT_EQ(table.Text(-1, 0), "");
    EXPECT_THROW(table.AddRow(QStringLiteral("after")), std::logic_error);
}

TEST(ReportGrid, TheListHoldsTheCellsInViewAndReadsTheOthersFromTheGrid)
{
    auto made = std::make_shared<int>(0);
    ReportBox box;
    box.resize(240, 200);
    box.Show(Numbered(100000, made));
    box.show();
    QApplication::processEvents();
    EXPECT_EQ(box.rowCount(), 100001);
    const int shown = Items(box);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 3 * 100); // a few pages, not 300,000 cells
    EXPECT_EQ(box.CellText(99999, 0), "L99999");
    EXPECT_EQ(box.CellText(99999, 2), "999990");
    EXPECT_TRUE(box.CellBold(99999, 0));
    EXPECT_FALSE(box.CellBold(99999, 1));
    EXPECT_TRUE(box.CellRightAligned(99999, 1));
    EXPECT_FALSE(box.CellRightAligned(99999, 0));
    EXPECT_FALSE(box.CellCheckable(99999, 1));
    // The cells in view say the same as the grid.
    EXPECT_EQ(Shown(box, 1, 0), "L1");
    EXPECT_TRUE(ShownBold(box, 1, 0));
    EXPECT_FALSE(ShownBold(box, 1, 1));

    // Scrolled to the end: the cells there are made and those at the top let go.
    box.scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(Shown(box, 100000, 1), "100000");
    EXPECT_LT(Items(box), 3 * 100);
    // Of 300,000 cells only the label column was read whole, to decide its alignment; the
    // column widths read each column at the rows they scan, once each.
    EXPECT_LT(*made, 100000 + 3 * ReportColumns::kScannedGridRows + 3000);
}

// A summary by 5,000 levels, a column per level: the columns outside the sample the widths
// are read in are measured as they scroll into view, not when the table is shown; until then
// each is as wide as the widest sampled, and none shows narrower than its texts.
TEST(ReportGrid, ColumnsOutsideTheSampleAreMeasuredAsTheyComeIntoView)
{
    const int levels = 5000;
    std::set<int> sampled; // as ReportColumns spreads its sample over the number columns
    for (int i = 0; i < ReportColumns::kScannedGridColumns; ++i)
        sampled.insert(1 + static_cast<int>(std::lround(i * (levels - 1.0) / (ReportColumns::kScannedGridColumns - 1))));
    int wide = levels / 2;
    while (sampled.count(wide)) ++wide;
    auto headings = std::make_shared<int>(0);
    ReportTable table;
    ReportGrid grid;
    grid.Rows = 3;
    grid.Columns = levels + 1;
    grid.HeadingRows = 1;
    grid.Cell = [wide, headings](int row, int column) {
        if (column == 0) return ReportCell{QStringLiteral("Row %1").arg(row), false, {}};
        if (row > 0) return ReportCell{QString::number(row), false, {}};
        ++*headings;
        return ReportCell{column == wide ? QStringLiteral("a level of a much longer name") : QStringLiteral("L"), true, {}};
    };
    table.SetGrid(std::move(grid));
    table.ColumnCount = levels + 1;
    ReportBox box;
    box.resize(300, 200);
    box.Show(table);
    box.show();
    QApplication::processEvents();
    // The sample's headings, the alignment's and those in view: not every level's.
    EXPECT_LT(*headings, 3 * ReportColumns::kScannedGridColumns);
    EXPECT_EQ(box.columnWidth(wide), box.columnWidth(wide - 1));

    box.scrollTo(box.model()->index(1, wide));
    QApplication::processEvents();
    const QFont bold = [&] { QFont f = box.font(); f.setBold(true); return f; }();
    EXPECT_GE(box.columnWidth(wide), QFontMetrics(bold).horizontalAdvance(box.CellText(0, wide)));
    EXPECT_GT(box.columnWidth(wide), box.columnWidth(wide - 1));
    EXPECT_EQ(box.CellText(0, wide), "a level of a much longer name");
}

TEST(ReportGrid, CopyTakesEveryRowAndRowsTakenAwayTakeTheGrid)
{
    Platform::FixedKeyboard keys;
    ReportBox box;
    box.Show(Numbered(3));
    box.Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "\t\t\nL1\t1\t10\nL2\t2\t20\nL3\t3\t30\n");
    box.setRowCount(0);
    box.setRowCount(2);
    EXPECT_EQ(box.CellText(1, 0), "");
    // A written table after a grid shows no trace of it.
    ReportTable plain;
    plain.AddRow(QStringLiteral("x"));
    box.Show(Numbered(3));
    box.Show(plain);
    EXPECT_EQ(box.rowCount(), 1);
    EXPECT_EQ(box.CellText(0, 0), "x");
    EXPECT_EQ(box.CellText(0, 1), "");
}

// A cell written over the grid covers that cell alone: the row's other cells still come from
// the grid, and a search through every row of a long grid holds no more cells than a view.
TEST(ReportGrid, ACellWrittenOverTheGridCoversItAlone)
{
    ReportBox box;
    box.resize(240, 200);
    box.Show(Numbered(100000));
    box.show();
    QApplication::processEvents();
    box.SetCellText(50000, 2, QStringLiteral("typed"));
    box.SetCellText(3, 1, QStringLiteral("3.5"));
    EXPECT_EQ(box.CellText(50000, 2), "typed");
    EXPECT_EQ(box.CellText(50000, 0), "L50000");
    EXPECT_TRUE(box.CellBold(50000, 0));
    EXPECT_EQ(box.CellText(50000, 1), "50000");
    EXPECT_EQ(Shown(box, 3, 0), "L3");
    EXPECT_EQ(Shown(box, 3, 1), "3.5");
    EXPECT_EQ(Shown(box, 3, 2), "30");
    const int held = Items(box);
    const QModelIndexList found =
        box.model()->match(box.model()->index(1, 0), Qt::DisplayRole, QStringLiteral("L99999"), 1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.front().row(), 99999);
    EXPECT_EQ(Items(box), held);
}

// A grid cell held made is read at its own row and column: a grid longer than it is wide,
// scrolled to its middle so that the cells held lie on both sides of the diagonal, each
// read back as the grid makes it, in the list's model and in CellText alike.
TEST(ReportGrid, AHeldCellIsReadAtItsOwnRowAndColumn)
{
    const int rows = 60;
    const int columns = 40;
    const auto text = [](int row, int column) { return QStringLiteral("r%1c%2").arg(row).arg(column); };
    ReportTable table;
    ReportGrid grid;
    grid.Rows = rows;
    grid.Columns = columns;
    grid.Cell = [text](int row, int column) { return ReportCell{text(row, column), false, {}}; };
    table.SetGrid(std::move(grid));
    table.ColumnCount = columns;
    ReportBox box;
    box.resize(240, 200);
    box.Show(table);
    box.show();
    box.scrollTo(box.model()->index(20, 20), QAbstractItemView::PositionAtCenter);
    QApplication::processEvents();
    const int held = Items(box);
    ASSERT_GT(held, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            EXPECT_EQ(Shown(box, r, c), text(r, c));
            EXPECT_EQ(box.CellText(r, c), text(r, c));
        }
    EXPECT_EQ(Items(box), held) << "reading holds no more cells";
}
