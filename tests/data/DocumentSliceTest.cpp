// The slice and the colouring are the document's own, with no window: its conditions give
// the slice flags, follow the data as edits change them, and each change of the slice or the
// colouring is one step of the history that Undo and Redo put back.
#include "document/DataDocument.h"
#include "common/DocumentAccess.h"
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

std::shared_ptr<DataDocument> Open(const QString& text = kTable)
{
    return DataDocument::FromTable(BuiltTable::Build(TextImport::Read(text)).value());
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
        DataDocument::Access{*document}.SetSliceConditions(c.slice);
        DataDocument::Access{*document}.Slice();
        EXPECT_EQ(Items(document->Model().Sliced()), c.inside) << c.what;
    }
    // The levels are counted inside the slice: g keeping a and c has those two.
    auto document = Open();
    DataDocument::Access{*document}.SetSliceConditions({Keeping(1, {"c", "a"})});
    DataDocument::Access{*document}.Slice();
    const DataModel& model = document->Model();
    const int g = model.CategoricalOfColumn(1);
    EXPECT_EQ(model.Groups()[static_cast<std::size_t>(g)], 2);
}

// A variable that is no longer categorical gives way to the first that is, keeping nothing.
TEST(DocumentSlice, AConditionOnANumericVariableGivesWay)
{
    auto document = Open();
    DataDocument::Access{*document}.SetSliceConditions({{7, 3, true, {}}});
    DataDocument::Access{*document}.Slice();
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
        DataDocument::Access{*document}.SetSliceConditions({c.condition});
        DataDocument::Access{*document}.Slice();
        DataDocument::Access{*document}.TypeCell(c.row, 0, QString::fromLatin1(c.typed));
        DataDocument::Access{*document}.Slice();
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

// What the levels of categorical variable k show inside the slice: the labels, each row's
// label (empty outside the slice or for a missing value), and how many rows each level has.
struct Counted {
    std::vector<QString> labels;
    std::vector<QString> rows;
    std::vector<int> counts;
    bool operator==(const Counted&) const = default;
};

Counted CountedOf(const DataModel& model, int k, bool keptRowsOnly)
{
    Counted counted;
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    const int levels = model.Groups()[at(k)];
    for (int i = 1; i <= levels; ++i) counted.labels.push_back(model.Group()[at(k)].Name[at(i)]);
    counted.counts.assign(at(levels), 0);
    for (int j = 1; j <= model.Observations(); ++j) {
        const int code = model.Code()[at(k)][at(j)];
        if (!model.Sliced()[at(j)]) {
            EXPECT_EQ(code, 0) << "row " << j << " is outside the slice";
            if (keptRowsOnly) continue;
        }
        counted.rows.push_back(code > 0 ? counted.labels[at(code - 1)] : QString());
        if (code > 0) ++counted.counts[at(code - 1)];
    }
    return counted;
}

// A slice that moves observations counts the levels as a table of only the rows kept would:
// the same labels in the same order, the same counts, each row the same label, and a level
// that lost every row gone.
TEST(DocumentSlice, LevelsInsideASliceAreThoseOfTheRowsKept)
{
    struct Case {
        const char* what;
        std::vector<SliceCondition> slice;
        const char* keptRows;
    };
    const Case cases[] = {
        {"g keeping a and b: c loses its row", {Keeping(1, {"a", "b"})}, "g\th\tx\na\tp\t1\nb\tp\t2\na\tq\t4\nb\tq\t6\n"},
        {"h keeping q", {Keeping(2, {"q"})}, "g\th\tx\nc\tq\t3\na\tq\t4\nb\tq\t6\n"},
        {"g keeping A, spelled otherwise", {Keeping(1, {"A"})}, "g\th\tx\na\tp\t1\na\tq\t4\n"},
        {"g keeping b, h keeping q: one row", {Keeping(1, {"b"}), Keeping(2, {"q"})}, "g\th\tx\nb\tq\t6\n"},
        {"g keeping c, then every label", {Keeping(1, {"c"}), Every(1)}, "g\th\tx\nc\tq\t3\n"},
    };
    for (const Case& c : cases) {
        auto document = Open();
        document->ChangeSlice(c.slice);
        auto fresh = Open(QString::fromLatin1(c.keptRows));
        for (int column : {1, 2}) {
            const int k = document->Model().CategoricalOfColumn(column);
            const int kFresh = fresh->Model().CategoricalOfColumn(column);
            EXPECT_EQ(CountedOf(document->Model(), k, true), CountedOf(fresh->Model(), kFresh, false))
                << c.what << ", column " << column;
        }
    }
}

// A change of the conditions that moves no observation (a variable chosen with nothing kept
// yet, while nothing is inside; a condition keeping every label of a variable never missing)
// is a step of the history, and leaves the levels as they were, not counted again: their
// codes are the very array they were.
TEST(DocumentSlice, AChangeThatMovesNoObservationLeavesTheLevels)
{
    struct Case {
        const char* what;
        std::vector<SliceCondition> before;
        std::vector<SliceCondition> after;
    };
    const Case cases[] = {
        {"nothing kept of g, then of h", {Keeping(1, {})}, {Keeping(2, {})}},
        {"a of g kept, then every label of h too", {Keeping(1, {"a"})}, {Keeping(1, {"a"}), Every(2)}},
        {"a of g kept, then both labels of h", {Keeping(1, {"a"})}, {Keeping(1, {"a"}), Keeping(2, {"q", "p"})}},
    };
    for (const Case& c : cases) {
        auto document = Open();
        document->ChangeSlice(c.before);
        const DataModel& model = document->Model();
        const std::vector<bool> sliced = Items(model.Sliced());
        std::vector<Counted> levels;
        std::vector<const int*> arrays;
        for (int k = 1; k <= UBound(model.CategoricalVariable()); ++k) {
            levels.push_back(CountedOf(model, k, false));
            arrays.push_back(model.Code()[static_cast<std::size_t>(k)].data());
        }
        const auto unchanged = [&](const char* when) {
            EXPECT_EQ(Items(model.Sliced()), sliced) << c.what << when;
            for (int k = 1; k <= UBound(model.CategoricalVariable()); ++k) {
                EXPECT_EQ(CountedOf(model, k, false), levels[static_cast<std::size_t>(k - 1)]) << c.what << when;
                EXPECT_EQ(model.Code()[static_cast<std::size_t>(k)].data(), arrays[static_cast<std::size_t>(k - 1)])
                    << c.what << when << ": counted again";
            }
        };
        document->ChangeSlice(c.after);
        EXPECT_EQ(document->History().count(), 2) << c.what;
        unchanged(", changed");
        ASSERT_TRUE(document->Undo());
        EXPECT_EQ(document->SliceConditions().size(), c.before.size()) << c.what;
        unchanged(", undone");
        ASSERT_TRUE(document->Redo());
        unchanged(", done again");
    }
}

// The labels a slice window lists follow the cells: kept between changes of the slice, and
// read again once a cell of the column is typed.
TEST(DocumentSlice, LabelsListedFollowTheCells)
{
    auto document = Open();
    const auto texts = [&] { return document->SliceLabels(1)->Texts(); };
    const std::vector<QString> before{QString(), "a", "b", "c"};
    EXPECT_EQ(texts(), before);
    document->ChangeSlice({Keeping(1, {"a"})});
    EXPECT_EQ(texts(), before);
    DataDocument::Access{*document}.TypeCell(2, 0, QStringLiteral("d"));
    EXPECT_EQ(texts(), (std::vector<QString>{QString(), "a", "b", "d"}));
    DataDocument::Access{*document}.TypeCell(0, 0, QString());
    EXPECT_EQ(texts(), (std::vector<QString>{QString(), "b", "d", "a"}));
}

} // namespace
