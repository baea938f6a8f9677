// The slice and the colouring are the document's own, with no window: its conditions give
// the slice flags, follow the data as edits change them, and each change of the slice or the
// colouring is one step of the history that Undo and Redo put back.
#include "document/DataDocument.h"
#include "model/BuiltTable.h"
#include "model/PlainData.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ModelTest::Items;

// g: four levels and a missing value; h: two levels; x: numbers.
const QString kTable = QStringLiteral("g\th\tx\na\tp\t1\nb\tp\t2\nc\tq\t3\na\tq\t4\n\tp\t5\nb\tq\t6\n");

std::unique_ptr<DataDocument> Open(const QString& text = kTable)
{
    auto document = std::make_unique<DataDocument>();
    document->TakeTable(BuiltTable::Build(TextImport::Read(text)).value());
    return document;
}

SliceCondition Keeping(int column, std::vector<QString> inside) { return {0, column, false, std::move(inside)}; }

SliceCondition Every(int column) { return {0, column, true, {}}; }

TEST(DocumentSlice, ConditionsGiveTheFlags)
{
    struct Case {
        const char* what;
        std::vector<SliceCondition> slice;
        std::vector<bool> inside;
    };
    const Case cases[] = {
        {"no condition", {}, {true, true, true, true, true, true}},
        {"g keeping a", {Keeping(1, {"a"})}, {true, false, false, true, false, false}},
        {"g keeping every label, never the missing one", {Every(1)}, {true, true, true, true, false, true}},
        {"g keeping nothing", {Keeping(1, {})}, {false, false, false, false, false, false}},
        {"g keeping a and b, h keeping q", {Keeping(1, {"a", "b"}), Keeping(2, {"q"})}, {false, false, false, true, false, true}},
        {"no variable", {Keeping(0, {})}, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        auto document = Open();
        document->SetSliceConditions(c.slice);
        document->Slice();
        EXPECT_EQ(Items(document->Model().Sliced()), c.inside) << c.what;
    }
    // The levels are counted inside the slice: g keeping a and c has those two.
    auto document = Open();
    document->SetSliceConditions({Keeping(1, {"c", "a"})});
    document->Slice();
    const DataModel& model = document->Model();
    const int g = model.CategoricalOfColumn(1);
    EXPECT_EQ(model.Groups()[static_cast<std::size_t>(g)], 2);
}

// A variable that is no longer categorical gives way to the first that is, keeping nothing.
TEST(DocumentSlice, AConditionOnANumericVariableGivesWay)
{
    auto document = Open();
    document->SetSliceConditions({{7, 3, true, {}}});
    document->Slice();
    ASSERT_EQ(document->SliceConditions().size(), 1u);
    EXPECT_EQ(document->SliceConditions().front(), (SliceCondition{7, 1, false, {}}));
    EXPECT_EQ(Items(document->Model().Sliced()), std::vector<bool>(6, false));
    // A new condition takes a name of its own.
    EXPECT_GT(document->NewSliceCondition().Id, 7);
}

// A label an edit adds is inside when the condition kept every label, else out; a label kept
// that no longer occurs is let go, and one keeping every label left keeps every one.
TEST(DocumentSlice, ConditionsFollowTheLabelsTyped)
{
    struct Case {
        const char* what;
        SliceCondition condition;
        int row;
        const char* typed;
        SliceCondition after;
        std::vector<bool> inside;
    };
    const Case cases[] = {
        {"every label kept, d added", Every(1), 0, "d", Every(1), {true, true, true, true, false, true}},
        {"a kept, d added", Keeping(1, {"a"}), 1, "d", Keeping(1, {"a"}), {true, false, false, true, false, false}},
        {"a, b kept, c typed over", Keeping(1, {"a", "b"}), 2, "a", Every(1), {true, true, true, true, false, true}},
        {"c, a kept, c typed over", Keeping(1, {"c", "a"}), 2, "b", Keeping(1, {"a"}), {true, false, false, true, false, false}},
    };
    for (const Case& c : cases) {
        auto document = Open();
        document->SetSliceConditions({c.condition});
        document->Slice();
        document->TypeCell(c.row, 0, QString::fromLatin1(c.typed));
        document->Slice();
        ASSERT_EQ(document->SliceConditions().size(), 1u) << c.what;
        EXPECT_EQ(document->SliceConditions().front(), c.after) << c.what;
        EXPECT_EQ(Items(document->Model().Sliced()), c.inside) << c.what;
    }
}

// Each change of the slice or the colouring is a step named as the Edit menu names it; Undo
// and Redo put the conditions, the flags and the colouring back, and none marks the file.
TEST(DocumentSlice, UndoAndRedoPutTheSliceAndColouringBack)
{
    auto document = Open();
    const std::vector<bool> every = Items(document->Model().Sliced());
    SliceCondition first = document->NewSliceCondition();
    first.Inside = {QStringLiteral("b")};
    document->ChangeSlice({first});
    const std::vector<bool> keptB = Items(document->Model().Sliced());
    EXPECT_EQ(keptB, (std::vector<bool>{false, true, false, false, false, true}));
    document->ChangeColour(2);
    SliceCondition second = document->NewSliceCondition();
    second.Column = 2;
    second.Inside = {QStringLiteral("p")};
    document->ChangeSlice({first, second});
    EXPECT_EQ(Items(document->Model().Sliced()), (std::vector<bool>{false, true, false, false, false, false}));
    // A change to what is there already is no step.
    document->ChangeColour(2);
    const QUndoStack& history = document->History();
    ASSERT_EQ(history.count(), 3);
    EXPECT_EQ(history.text(0), QStringLiteral("Slice"));
    EXPECT_EQ(history.text(1), QStringLiteral("Colour"));
    EXPECT_EQ(history.text(2), QStringLiteral("Slice"));

    ASSERT_TRUE(document->Undo());
    EXPECT_EQ(document->SliceConditions(), std::vector<SliceCondition>{first});
    EXPECT_EQ(Items(document->Model().Sliced()), keptB);
    EXPECT_EQ(document->ColourVariable(), 2);
    ASSERT_TRUE(document->Undo());
    EXPECT_EQ(document->ColourVariable(), 0);
    EXPECT_FALSE(document->Model().Colour());
    ASSERT_TRUE(document->Undo());
    EXPECT_TRUE(document->SliceConditions().empty());
    EXPECT_EQ(Items(document->Model().Sliced()), every);
    EXPECT_FALSE(document->Unsaved());

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(document->Redo());
    EXPECT_EQ(document->SliceConditions(), (std::vector<SliceCondition>{first, second}));
    EXPECT_EQ(document->ColourVariable(), 2);
    EXPECT_TRUE(document->Model().Colour());
    EXPECT_EQ(Items(document->Model().Sliced()), (std::vector<bool>{false, true, false, false, false, false}));
    // A condition brought back keeps its name; a new one takes another.
    EXPECT_GT(document->NewSliceCondition().Id, second.Id);
}

} // namespace
