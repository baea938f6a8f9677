// Rows and columns inserted and deleted, as the history keeps them: what the change takes
// away alone (a deleted row's texts, a deleted column), never a copy of the table, whatever
// its size.
#include "DataFixture.h"
#include "common/DataWindowAccess.h"

#include "document/DataDocument.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

// id: distinct texts; g: 20 levels; x: numbers.
QString ShapeTable(int rows)
{
    QString text = QStringLiteral("id\tg\tx\n");
    for (int r = 0; r < rows; ++r)
        text += QStringLiteral("observation-%1\tlevel%2\t%3\n").arg(r, 18, 10, QChar(u'0')).arg(r % 20).arg(r * 7 % 1000);
    return text;
}

TEST(ShapeHistoryTest, AnEditKeepsWhatItTookAwayAlone)
{
    constexpr int rows = 100000;
    auto data = DataTest::Load(ShapeTable(rows));
    const DataDocument& doc = data->Doc();
    // Bytes beyond what the change took away: the two sides' type flags, widths and name.
    constexpr std::int64_t choices = 1024;

    DataWindow::Access{*data}.Select(5, 0, 6, 2);
    data->InsertRows();
    ASSERT_EQ(doc.Sheet().RowCount(), rows + 2);
    EXPECT_LT(doc.HistoryKept(), choices);

    data->DataBox()->clearSelection();
    DataWindow::Access{*data}.Select(7, 1, 7, 1);
    const std::int64_t before = doc.HistoryKept();
    data->DeleteRows();
    ASSERT_EQ(doc.Sheet().RowCount(), rows + 1);
    // Three texts of one row.
    EXPECT_LT(doc.HistoryKept() - before, choices + 3 * 80);

    // A column whole: its 100,000 distinct texts and their codes, about 80 bytes a row.
    data->DataBox()->clearSelection();
    DataWindow::Access{*data}.Select(0, 0, 0, 0);
    const std::int64_t kept = doc.HistoryKept();
    data->DeleteColumns();
    ASSERT_EQ(doc.Sheet().ColumnCount(), 2);
    const std::int64_t column = doc.HistoryKept() - kept;
    EXPECT_GT(column, std::int64_t{rows} * 40);
    EXPECT_LT(column, std::int64_t{rows} * 120);

    // Undone all the way: the table as it was read.
    while (doc.History().canUndo()) data->Undo();
    EXPECT_EQ(doc.Sheet().RowCount(), rows);
    EXPECT_EQ(doc.Sheet().Cell(6, 0), QStringLiteral("observation-000000000000000006"));
    EXPECT_EQ(doc.Sheet().Cell(7, 1), QStringLiteral("level7"));
}

} // namespace
