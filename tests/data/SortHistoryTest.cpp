// Sorts in the history: each kept as its row order alone, whatever the table holds, so that a
// long run of sorts over a table with an identifier of long distinct texts is undone step by
// step back to the file as opened; and the model's arrays move with the rows.
#include "DataFixture.h"
#include "common/DataWindowAccess.h"

#include "document/DataDocument.h"
#include "model/SheetModel.h"
#include "model/QtText.h"
#include "model/SelectionOrder.h"
#include "numerics/Arrays.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using Arrays::At;

namespace {

// id: distinct 30-character texts; g: 20 levels; x: numbers, a few missing; n: five whole
// numbers, so that it serves as categorical too (a view of codes of its own, not the sheet's).
QString Table(int rows)
{
    std::mt19937 random(11);
    QString text = QStringLiteral("id\tg\tx\tn\n");
    for (int r = 0; r < rows; ++r) {
        const QString x = random() % 50 == 0 ? QStringLiteral("NA") : QString::number(random() % 1000000);
        text += QStringLiteral("observation-%1\tlevel%2\t%3\t%4\n")
                    .arg(r, 18, 10, QChar(u'0'))
                    .arg(random() % 20)
                    .arg(x)
                    .arg(random() % 5);
    }
    return text;
}

std::vector<QStringList> Cells(const SheetModel& sheet)
{
    std::vector<QStringList> columns(static_cast<std::size_t>(sheet.ColumnCount()));
    for (int c = 0; c < sheet.ColumnCount(); ++c)
        for (int r = 0; r < sheet.RowCount(); ++r) columns[At(c)] << sheet.Cell(r, c);
    return columns;
}

// Every array the model keeps by observation agrees with the sheet's rows; after a sort the
// numbers and text codes the sheet holds are shared, not held twice (a typed cell writes both
// apart).
void ExpectModelFollowsSheet(const DataModel& model, const char* when, bool shared = true)
{
    const SheetModel& sheet = *model.Sheet();
    for (int c = 1; c <= UBound(model.Variable()); ++c) {
        const CellColumn& cells = sheet.Column(c - 1);
        if (const int b = model.NumericOfColumn(c); b > 0) {
            if (shared) {
                EXPECT_TRUE(model.Continuous()[At(b)].Shares(cells.Numbers())) << when << ": numbers of column " << c;
            }
            for (int j = 1; j <= model.Observations(); ++j) {
                const CellColumn::Kind kind = cells.KindAt(j - 1);
                const bool present = kind == CellColumn::Kind::Fixed || kind == CellColumn::Kind::Scientific;
                ASSERT_EQ(model.Present()[At(b)][At(j)], present) << when << ": column " << c << ", observation " << j;
                if (present) {
                    ASSERT_EQ(model.Continuous()[At(b)][At(j)], cells.Value(j - 1)) << when << ": observation " << j;
                }
            }
        }
        if (const int k = model.CategoricalOfColumn(c); k > 0) {
            if (shared && model.NumericOfColumn(c) == 0) {
                EXPECT_TRUE(model.Categorical()[At(k)].SharesCodes(cells.Codes())) << when << ": codes of column " << c;
            }
            for (int j = 1; j <= model.Observations(); ++j) {
                const QString text = sheet.Cell(j - 1, c - 1);
                const bool missing = text.isEmpty() || text == QStringLiteral("NA");
                ASSERT_EQ(model.Categorical()[At(k)][At(j)], missing ? QString() : text) << when << ": observation " << j;
                const int level = model.Code()[At(k)][At(j)];
                ASSERT_EQ(level == 0 ? QString() : model.Group()[At(k)].Name[At(level)], missing ? QString() : text)
                    << when << ": level of observation " << j;
            }
        }
    }
}

// The labels of every categorical variable in their order, as a model built afresh from the
// same sheet counts them.
void ExpectLevelsCountedAfresh(const DataModel& model, const char* when)
{
    DataModel fresh;
    fresh.SetSheet(model.Sheet());
    fresh.SetObservations();
    ASSERT_TRUE(fresh.Build());
    for (int c = 1; c <= UBound(model.Variable()); ++c) {
        const int k = model.CategoricalOfColumn(c);
        if (k < 1) continue;
        std::vector<QString> labels, afresh;
        model.Names(k, labels);
        fresh.Names(fresh.CategoricalOfColumn(c), afresh);
        EXPECT_TRUE(labels == afresh) << when << ": levels of column " << c;
    }
}

// A typed cell, then a hundred sorts (by x, g, id and n in turn, each one a heading click),
// all undone back to the file as opened, then all done again. The history keeps under eight
// bytes a row for each sort, so none of the steps is let go of.
TEST(SortHistory, ATypedCellAndAHundredSortsUndoneToTheFileAndDoneAgain)
{
    constexpr int rows = 20000;
    constexpr int sorts = 100;
    DataWindow window;
    window.ImportData(Table(rows));
    const DataDocument& doc = window.Doc();
    ASSERT_FALSE(doc.Unsaved());
    const std::vector<QStringList> opened = Cells(doc.Sheet());
    const std::vector<std::vector<QString>> levels = {doc.Model().Group()[1].Name, doc.Model().Group()[2].Name};

    DataWindow::Access{window}.Edit(0, 2, QStringLiteral("99"));
    const int columns[] = {2, 1, 0, 3};
    for (int i = 0; i < sorts; ++i) window.DataBox_SortColumn(columns[i % 4]);
    ASSERT_EQ(window.UndoStack().count(), 1 + sorts);
    EXPECT_LT(doc.HistoryKept(), std::int64_t{8} * rows * sorts);
    EXPECT_TRUE(doc.Unsaved());
    EXPECT_TRUE(window.isWindowModified());
    ExpectModelFollowsSheet(doc.Model(), "sorted");
    // The levels are those the sorted cells give, counted afresh: levels of equal counts
    // (every identifier) stand by the rows' new order.
    ExpectLevelsCountedAfresh(doc.Model(), "sorted");
    const std::vector<QStringList> sorted = Cells(doc.Sheet());

    int undone = 0;
    while (window.UndoStack().canUndo() && undone <= sorts) {
        window.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 1 + sorts);
    EXPECT_TRUE(Cells(doc.Sheet()) == opened);
    EXPECT_FALSE(doc.Unsaved());
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(doc.Model().Group()[1].Name, levels[0]);
    ExpectModelFollowsSheet(doc.Model(), "undone", false);

    while (window.UndoStack().canRedo()) window.Redo();
    EXPECT_TRUE(Cells(doc.Sheet()) == sorted);
    EXPECT_TRUE(window.isWindowModified());
    ExpectModelFollowsSheet(doc.Model(), "redone");
}

} // namespace

namespace {

// A sort's row order is the selection sort's over the column's texts (under the system's
// text comparison) or numbers (missing ones last), ties included, whether the rows are
// compared by their texts and values or by the keys the document makes of them.
TEST(SortHistory, TheRowOrderIsTheSelectionSortsOverTextsAndNumbers)
{
    DataWindow window;
    window.ImportData(DataTest::Lines({"t\tx\tn", "b\t2\t1", "A\tNA\t2", "a\t1\t1", "\t2\t3", "B\t-1\t2", "a\tNA\t1",
                                       "c\t1\t3", "b\t0\t2"}));
    const DataDocument& doc = window.Doc();
    const DataModel& model = doc.Model();
    const int n = model.Observations();
    for (int column = 0; column < 3; ++column) {
        const int c = column + 1;
        std::function<bool(int, int)> less;
        if (model.IsCategoricalVariable(column)) {
            const CategoricalColumn& texts = model.Categorical()[At(model.CategoricalOfColumn(c))];
            less = [&texts](int a, int b) { return Text::Compare(texts[At(a)], texts[At(b)]) < 0; };
        } else {
            const int v = model.NumericOfColumn(c);
            less = [&model, v](int a, int b) {
                const std::vector<bool>& present = model.Present()[At(v)];
                if (!present[At(a)] || !present[At(b)]) return present[At(a)] && !present[At(b)];
                return model.Continuous()[At(v)][At(a)] < model.Continuous()[At(v)][At(b)];
            };
        }
        const std::vector<int> order = SelectionOrder::Order(n, less);
        std::vector<int> expected;
        for (int i = 1; i <= n; ++i) expected.push_back(order[At(i)] - 1);
        EXPECT_EQ(doc.SortedRows(column, false), expected) << "column " << column;
    }
}

} // namespace
