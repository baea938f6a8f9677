// A column a window writes whole after its table was shown (the estimates beside the terms
// of a regression): measured once it is whole, it still widens to its widest text, wherever
// that text stands among many.
#include "windowkit/ReportBox.h"
#include "windowkit/ReportTable.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(ReportBoxColumn, AColumnWrittenWholeWidensToItsWidestTextWhereverItStands)
{
    // Far more rows than are measured one by one: narrow digits everywhere but one short
    // text of wide letters, first, in the middle or last.
    constexpr int kRows = 3000;
    const QString wide = QStringLiteral("WMWMWMWMWMWMWMWM");
    for (const int at : {0, kRows / 2, kRows - 1}) {
        ReportBox box;
        ReportTable table;
        for (int r = 0; r < kRows; ++r) table.AddRow(QStringLiteral("x%1").arg(r));
        table.ColumnCount = 2;
        table.ColumnWidths = QStringLiteral("40,10");
        box.Show(table);
        std::vector<QString> texts(kRows, QStringLiteral("1.11111111"));
        texts[static_cast<std::size_t>(at)] = wide;
        box.WriteColumn(1, texts, Qt::AlignRight | Qt::AlignVCenter);
        EXPECT_EQ(box.CellText(at, 1), wide) << at;
        EXPECT_EQ(box.CellText(at == 0 ? 1 : 0, 1), QStringLiteral("1.11111111")) << at;
        EXPECT_TRUE(box.CellRightAligned(at, 1)) << at;
        EXPECT_GE(box.columnWidth(1), std::ceil(QFontMetricsF(box.font()).horizontalAdvance(wide))) << at;
    }
}

// Thousands of columns take the commonest width at once: each column still ends at its own
// width, the few that differ too, also when a table of another commonest width follows.
TEST(ReportBoxColumn, ThousandsOfColumnsEachTakeTheirOwnWidth)
{
    constexpr int kColumns = 3000;
    ReportBox box;
    for (const auto& [common, others] : {std::pair{40, std::vector<std::pair<int, int>>{{0, 120}, {1500, 90}, {kColumns - 1, 70}}},
                                         std::pair{30, std::vector<std::pair<int, int>>{{7, 200}, {1500, 35}}}}) {
        std::vector<int> wanted(kColumns, common);
        for (const auto& [column, width] : others) wanted[static_cast<std::size_t>(column)] = width;
        QStringList widths;
        for (const int width : wanted) widths << QString::number(width);
        ReportTable table;
        table.AddRow(QString());
        table.ColumnCount = kColumns;
        table.ColumnWidths = widths.join(u',');
        box.Show(table);
        for (int c = 0; c < kColumns; ++c) ASSERT_EQ(box.columnWidth(c), std::max(wanted[static_cast<std::size_t>(c)], box.horizontalHeader()->minimumSectionSize())) << c << ' ' << common;
    }
}

// A line shown across a list in place of its table (a variable gone) leaves the list's columns
// to the next table that names none: its count, widths and headings come back, after one line
// or two; a table that names its own takes those.
TEST(ReportBoxColumn, ALineShownInsteadLeavesTheColumnsToTheNextTable)
{
    const QString widths = QStringLiteral("50%,25%,25%");
    ReportBox box;
    ReportTable headed;
    headed.ColumnCount = 3;
    headed.ColumnWidths = widths;
    box.Show(headed);
    box.SetHeadings({QStringLiteral("Variable"), QStringLiteral("Estimate"), QStringLiteral("X")});
    ReportTable rows;
    rows.AddRow(QStringLiteral("z"));
    rows.Cell(0, 2, QStringLiteral("150"));
    for (const int lines : {1, 2}) {
        for (int i = 0; i < lines; ++i) box.ShowInstead(QStringLiteral("x is not in the data now."));
        EXPECT_EQ(box.columnCount(), 1) << lines;
        EXPECT_EQ(box.CellText(0, 0), QStringLiteral("x is not in the data now.")) << lines;
        box.Show(rows);
        EXPECT_EQ(box.columnCount(), 3) << lines;
        EXPECT_EQ(box.ColumnWidths(), widths) << lines;
        EXPECT_EQ(box.CellText(0, 2), QStringLiteral("150")) << lines;
        EXPECT_EQ(box.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("X")) << lines;
    }
    box.ShowInstead(QStringLiteral("x is not in the data now."));
    ReportTable own = rows;
    own.ColumnCount = 2;
    own.ColumnWidths = QStringLiteral("1*,1*");
    box.Show(own);
    EXPECT_EQ(box.columnCount(), 2);
    EXPECT_EQ(box.ColumnWidths(), QStringLiteral("1*,1*"));
    // And the line's columns are gone with it: a table after that one keeps its columns.
    box.Show(rows);
    EXPECT_EQ(box.columnCount(), 2);
}
