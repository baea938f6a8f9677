// A report's columns measured beside the window, in the fonts the list was read to have:
// the list shows the widths it would have found itself, without making the cells again,
// and measures afresh a table measured for other fonts or another column count.
#include "windowkit/ReportBox.h"
#include "windowkit/ReportMeasure.h"
#include "windowkit/ReportTable.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kRows = 30000; // more than the rows a grid is scanned at

// A heading row, then a grid of kRows rows: bold labels, a column of short numbers whose
// widest text stands in the last row, and a column of decimals; each cell made counted.
ReportTable LongTable(std::shared_ptr<std::atomic<int>> made)
{
    ReportTable table;
    table.AddRow(QStringLiteral("Level"));
    table.Cell(0, 1, QStringLiteral("n"));
    table.Cell(0, 2, QStringLiteral("Mean"));
    ReportGrid grid;
    grid.Rows = kRows;
    grid.Columns = 3;
    grid.Cell = [made](int row, int column) {
        ++*made;
        const int i = row - 1;
        if (column == 0) return ReportCell{QStringLiteral("L%1").arg(i), true, {}};
        if (column == 1) return ReportCell{i == kRows - 1 ? QStringLiteral("-12345678.908") : QString::number(i % 10), false, {}};
        return ReportCell{QString::number(i / 7.0, 'f', 3), false, {}};
    };
    table.SetGrid(std::move(grid));
    table.ColumnCount = 3;
    table.ColumnWidths = QStringLiteral("40,40,40");
    return table;
}

// The table measured on a thread of its own, as a step beside the window measures it.
ReportTable MeasuredBeside(const ReportTable& table, const ReportColumns::ListFonts& fonts)
{
    ReportTable measured;
    std::thread beside([&] { measured = ReportColumns::Measured(table, fonts); });
    beside.join();
    return measured;
}

std::vector<int> Widths(const ReportBox& box)
{
    std::vector<int> widths;
    for (int c = 0; c < box.columnCount(); ++c) widths.push_back(box.columnWidth(c));
    return widths;
}

} // namespace

TEST(ReportMeasure, AListTakesTheWidthsMeasuredBesideWithoutMakingTheCellsAgain)
{
    auto made = std::make_shared<std::atomic<int>>(0);
    const ReportTable table = LongTable(made);
    ReportBox measuredHere;
    measuredHere.Show(table);

    ReportBox shown;
    const ReportTable measured = MeasuredBeside(table, shown.Fonts());
    ASSERT_TRUE(measured.Measured);
    *made = 0;
    shown.Show(measured);
    EXPECT_EQ(Widths(shown), Widths(measuredHere));
    // The last row's number is whole in its column.
    EXPECT_GE(shown.columnWidth(1), std::ceil(QFontMetricsF(shown.font()).horizontalAdvance(QStringLiteral("-12345678.908"))));
    // Neither the widths nor the alignment read the grid again.
    EXPECT_LT(*made, 1000);
    EXPECT_TRUE(shown.CellRightAligned(kRows, 1));
    EXPECT_FALSE(shown.CellRightAligned(kRows, 0));
    EXPECT_EQ(shown.CellText(kRows, 1), "-12345678.908");
}

TEST(ReportMeasure, AMeasurementForOtherFontsOrColumnsIsMeasuredAfresh)
{
    auto made = std::make_shared<std::atomic<int>>(0);
    const ReportTable table = LongTable(made);
    ReportBox plain;
    plain.Show(table);

    ReportBox larger;
    QFont font = larger.font();
    font.setPointSizeF(font.pointSizeF() * 2);
    larger.setFont(font);
    ReportBox shown;
    shown.Show(MeasuredBeside(table, larger.Fonts()));
    EXPECT_EQ(Widths(shown), Widths(plain));

    // A table that keeps the list's column count, measured when the list had two columns,
    // is measured again for the three the list has when it shows.
    ReportTable keeping = table;
    keeping.ColumnCount.reset();
    ReportColumns::ListFonts twoColumns = shown.Fonts();
    twoColumns.Columns = 2;
    ReportTable narrow;
    narrow.ColumnCount = 3;
    narrow.ColumnWidths = QStringLiteral("1,1,1");
    shown.Show(narrow);
    shown.Show(MeasuredBeside(keeping, twoColumns));
    EXPECT_EQ(Widths(shown), Widths(plain));
}

TEST(ReportMeasure, ACellWrittenAfterTheMeasurementDropsIt)
{
    auto made = std::make_shared<std::atomic<int>>(0);
    ReportTable table = MeasuredBeside(LongTable(made), ReportBox().Fonts());
    table.Cell(0, 2, QStringLiteral("A much longer heading than any number"));
    EXPECT_FALSE(table.Measured);
}
