// Three states that Undo once failed to give back exactly, each on the smallest table that
// shows it: the order of levels of equal counts after a sort, the kind of a column whose
// deciding cell was typed over, and a slice condition on a variable Edit > Types made numeric.
#include "document/CellEdit.h"
#include "document/ColumnsEdit.h"
#include "document/DataDocument.h"
#include "document/PlainView.h"
#include "document/RowsEdit.h"
#include "document/SortEdit.h"
#include "document/TypesEdit.h"
#include "model/BuiltTable.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include <gtest/gtest.h>

#include <memory>

#include <vector>

namespace {

struct Opened {
    std::shared_ptr<DataDocument> Held;
    DataDocument& Doc;
    PlainView View{Doc};
    explicit Opened(const char* csv) : Held(DataDocument::FromTable(BuiltTable::Build(TextImport::Read(QString::fromUtf8(csv))).value())), Doc(*Held)
    {
        Doc.MarkSaved();
    }
    std::vector<QString> Levels(int column) const
    {
        std::vector<QString> labels;
        Doc.Model().Names(Doc.Model().CategoricalOfColumn(column), labels);
        return {labels.begin() + 1, labels.end()};
    }
    void Type(int row, int column, const QString& text) { CellEdit::Type(Doc, View, row, column, text); }
    void UndoAll()
    {
        while (Doc.Undo()) {
        }
    }
};

std::vector<QString> Labels(std::initializer_list<const char*> texts)
{
    std::vector<QString> labels;
    for (const char* text : texts) labels.push_back(QString::fromUtf8(text));
    return labels;
}

} // namespace

// g holds p, q and r twice each: equal counts stand in the reverse of their first appearance.
// A sort by x puts r first, so the levels count again to p q r... and rows inserted (which
// count them again) then undone, and the sort undone, give back the opened order.
TEST(ExactUndo, LevelsOfEqualCountsFollowTheRowsThroughSortAndUndo)
{
    Opened data("g,x\np,5\nq,3\nr,1\np,6\nq,4\nr,2\n");
    const std::vector<QString> opened = data.Levels(1);
    ASSERT_EQ(opened, Labels({"r", "q", "p"}));

    SortEdit::Sort(data.Doc, data.View, 1, false);
    EXPECT_EQ(data.Levels(1), Labels({"p", "q", "r"})) << "sorted: r now appears first";
    RowsEdit::Insert(data.Doc, data.View, 0, 1);
    EXPECT_EQ(data.Levels(1), Labels({"p", "q", "r"}));

    ASSERT_TRUE(data.Doc.Undo());
    EXPECT_EQ(data.Levels(1), Labels({"p", "q", "r"})) << "insert undone";
    ASSERT_TRUE(data.Doc.Undo());
    EXPECT_EQ(data.Levels(1), opened) << "sort undone";
    ASSERT_TRUE(data.Doc.Redo());
    EXPECT_EQ(data.Levels(1), Labels({"p", "q", "r"})) << "sort redone";
}

// v is numeric by its first cell; typing a word there leaves it numeric (a typed cell judges
// no column anew), then a column inserted judges every column: v becomes categorical. Undo of
// the insert gives back the numeric v the typed state had, not a judging of its cells.
TEST(ExactUndo, UndoGivesBackTheKindAColumnHadNotItsCellsJudgedAgain)
{
    Opened data("v,w\n1,a\nb,c\n2,a\n3,c\n");
    ASSERT_GT(data.Doc.Model().NumericOfColumn(1), 0);
    data.Type(0, 0, QStringLiteral("word"));
    ASSERT_GT(data.Doc.Model().NumericOfColumn(1), 0) << "typing judges no column";

    ColumnsEdit::Insert(data.Doc, data.View, 2);
    EXPECT_EQ(data.Doc.Model().NumericOfColumn(1), 0) << "the insert judges v by its first cell";
    ASSERT_TRUE(data.Doc.Undo());
    EXPECT_GT(data.Doc.Model().NumericOfColumn(1), 0) << "insert undone";
    ASSERT_TRUE(data.Doc.Redo());
    EXPECT_EQ(data.Doc.Model().NumericOfColumn(1), 0) << "insert redone";
    data.UndoAll();
    EXPECT_GT(data.Doc.Model().NumericOfColumn(1), 0);
    EXPECT_EQ(data.Doc.Sheet().Cell(0, 0), QStringLiteral("1"));
}

// A slice on n, a number of two values made categorical; Edit > Types makes it numeric
// again: the condition moves to g, the first categorical variable, in the same step, so that
// a later change of the slice undone comes back to that condition and not to one on n.
TEST(ExactUndo, ATypeChangeMovesTheSliceOffAVariableNoLongerCategorical)
{
    Opened data("g,n\na,0\nb,1\na,0\nb,1\na,1\nb,0\na,0\nb,1\na,0\nb,1\n");
    const auto treat = [&](bool categorical) { TypesEdit::Treat(data.Doc, data.View, {{2, categorical}}); };
    treat(true);
    SliceCondition onN{1, 2, false, {QStringLiteral("1")}};
    data.Doc.ChangeSlice({onN});
    ASSERT_EQ(data.Doc.SliceConditions().front().Column, 2);

    treat(false);
    const std::vector<SliceCondition> moved = data.Doc.SliceConditions();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved.front().Column, 1) << "moved to g";
    SliceCondition onG = moved.front();
    onG.Inside = {QStringLiteral("a")};
    data.Doc.ChangeSlice({onG});
    ASSERT_TRUE(data.Doc.Undo());
    EXPECT_EQ(data.Doc.SliceConditions(), moved) << "slice change undone";
    ASSERT_TRUE(data.Doc.Undo());
    EXPECT_EQ(data.Doc.SliceConditions().front().Column, 2) << "type change undone: the condition on n again";
    EXPECT_EQ(data.Doc.SliceConditions().front().Inside, std::vector<QString>{QStringLiteral("1")});
}
