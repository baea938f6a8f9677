// Each named edit of the cells and choices as one command, with no window: done, undone and
// done again, each state compared whole with the document as it was and as the edit left
// it; what each command keeps, counted as the history's bound counts it; and the state a
// session keeps of the choices, taken by a document opened afresh.
#include "document/CellEdit.h"
#include "common/DocumentAccess.h"
#include "document/ColumnWriteEdit.h"
#include "document/CountsEdit.h"
#include "document/DataDocument.h"
#include "document/DocumentState.h"
#include "document/EditBytes.h"
#include "document/OrderEdit.h"
#include "document/PlainView.h"
#include "document/HeadingEdit.h"
#include "document/TypesEdit.h"
#include "model/BuiltTable.h"
#include "model/CellColumn.h"
#include "model/LevelOrder.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct FreshDoc {
    std::shared_ptr<DataDocument> Held;
    DataDocument& Doc;
    PlainView View{Doc};
    explicit FreshDoc(const QString& csv) : Held(DataDocument::FromTable(BuiltTable::Build(TextImport::Read(csv)).value())), Doc(*Held)
    {
        Doc.MarkSaved();
    }
};

// Everything a window shows of a document, as text, so that a failure shows what differs:
// each column's heading, whether Save leaves it out, its type, the order chosen for it, its
// levels and cells; the slice and the colouring.
std::string ShownOf(const DataDocument& doc)
{
    const SheetModel& sheet = doc.Sheet();
    const DataModel& model = doc.Model();
    const auto list = [](const std::vector<QString>& texts, std::size_t from) {
        std::string text;
        for (std::size_t i = from; i < texts.size(); ++i) text += texts[i].toStdString() + ' ';
        return text;
    };
    std::string shown;
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        shown += sheet.Heading(c).toStdString() + (sheet.LeftOutOfFile(c) ? " (left out)" : "") +
                 (model.IsCategoricalColumn(c + 1) ? " categorical" : "") + (model.IsContinuousColumn(c + 1) ? " numeric" : "") +
                 "; chosen: " + list(doc.ChosenOrder(c + 1), 1);
        std::vector<QString> labels;
        if (const int k = model.CategoricalOfColumn(c + 1); k > 0) model.Names(k, labels);
        const bool chosen = LevelOrder::Chosen(model, model.CategoricalOfColumn(c + 1));
        shown += "; levels: " + list(labels, 1) + (chosen ? "(as chosen)" : "") + "; cells: ";
        for (int r = 0; r < sheet.RowCount(); ++r) shown += sheet.Cell(r, c).toStdString() + ' ';
        shown += '\n';
    }
    for (const SliceCondition& condition : doc.SliceConditions())
        shown += "slice on " + std::to_string(condition.Column) + (condition.Every ? " every" : " keeping ") + list(condition.Inside, 0) + '\n';
    shown += "counts " + std::to_string(doc.CountsColumn()) + ' ' + doc.CountsRefusal().toStdString() + ":";
    for (int j = 1; j <= model.Observations() && model.Counted(); ++j) shown += ' ' + std::to_string(model.CountOf(j));
    return shown + "\ncolour " + std::to_string(doc.ColourVariable()) + '\n';
}

// g: three labels, r once; x: numbers; n: two values in ten rows, a number that may be
// either kind.
const QString kCommandTable =
    QStringLiteral("g,x,n\np,5,0\nq,3,1\nr,1,0\np,6,1\nq,4,0\np,2,1\nq,7,0\np,8,1\nq,9,0\np,10,1\n");

// A slice on g keeping r alone.
void SliceKeepingR(FreshDoc& data) { data.Doc.ChangeSlice({{1, 1, false, {QStringLiteral("r")}}}); }

// g's levels reversed by Edit > Order.
void ReverseG(FreshDoc& d)
{
    const int k = d.Doc.Model().CategoricalOfColumn(1);
    std::vector<QString> labels;
    d.Doc.Model().Names(k, labels);
    ASSERT_EQ(labels.size(), 4u);
    OrderEdit::Reorder(d.Doc, d.View, k, {0, 3, 2, 1}, {QString(), labels[3], labels[2], labels[1]});
}

WrittenColumn CellsInto(int column, const QString& heading, const std::vector<QString>& texts, bool residuals = false)
{
    return {column, heading, CellColumn::FromTexts(texts), residuals};
}

struct CommandCase {
    const char* What;
    const char* Name; // as Edit > Undo names it
    std::function<void(FreshDoc&)> Before;
    std::function<void(FreshDoc&)> Carry;
    // Save writes what it changed (the counts are kept by sessions alone, as the colouring).
    bool ChangesFile = true;
};

const std::vector<CommandCase>& CommandCases()
{
    static const std::vector<CommandCase> cases = {
        {"a typed cell that takes the slice's last label away", "Typing", SliceKeepingR,
         [](FreshDoc& d) { CellEdit::Type(d.Doc, d.View, 2, 0, QStringLiteral("q")); }},
        {"a typed number", "Typing", nullptr, [](FreshDoc& d) { CellEdit::Type(d.Doc, d.View, 0, 1, QStringLiteral("7.25")); }},
        {"n's type changed", "Types", nullptr,
         [](FreshDoc& d) {
             const bool categorical = d.Doc.Model().IsCategoricalColumn(3);
             TypesEdit::Treat(d.Doc, d.View, {{3, !categorical}, {1, true}});
         }},
        {"g's levels reversed", "Order", nullptr, ReverseG},
        {"a typed cell that adds a level to levels in an order chosen", "Typing", ReverseG,
         [](FreshDoc& d) { CellEdit::Type(d.Doc, d.View, 0, 0, QStringLiteral("s")); }},
        {"x written over and a new column", "Store", nullptr,
         [](FreshDoc& d) {
             ColumnWriteEdit::Write(d.Doc, d.View, QStringLiteral("Store"),
                                    {CellsInto(1, {}, {"a", "b", "a", "b", "a", "b", "a", "b", "a", "b"}),
                                     CellsInto(-1, QStringLiteral("PC1"), {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})});
         }},
        {"n named the counts", "Counts", nullptr, [](FreshDoc& d) { CountsEdit::Choose(d.Doc, d.View, 3); }, false},
        {"a count typed 2.5: the counts stand aside", "Typing", [](FreshDoc& d) { CountsEdit::Choose(d.Doc, d.View, 3); },
         [](FreshDoc& d) { CellEdit::Type(d.Doc, d.View, 6, 2, QStringLiteral("2.5")); }},
        {"g renamed under a slice on it", "Rename Column g", SliceKeepingR,
         [](FreshDoc& d) { HeadingEdit::Rename(d.Doc, d.View, 0, QStringLiteral(" group ")); }},
        {"residuals in a new column, under a slice", "Residuals", SliceKeepingR,
         [](FreshDoc& d) {
             ColumnWriteEdit::Write(d.Doc, d.View, QStringLiteral("Residuals"),
                                    {CellsInto(-1, QStringLiteral("Residuals"), {"-1", "0", "1", "", "0.5", "2", "3", "-2", "1.5", "0"}, true)});
         }},
    };
    return cases;
}

} // namespace

TEST(EditCommands, EachKindDoneUndoneAndDoneAgain)
{
    for (const CommandCase& c : CommandCases()) {
        SCOPED_TRACE(c.What);
        FreshDoc data(kCommandTable);
        if (c.Before) c.Before(data);
        const std::string before = ShownOf(data.Doc);
        const int steps = data.Doc.History().count();
        c.Carry(data);
        const std::string after = ShownOf(data.Doc);
        ASSERT_NE(after, before);
        ASSERT_EQ(data.Doc.History().count(), steps + 1) << "one step";
        EXPECT_EQ(data.Doc.History().undoText(), QString::fromLatin1(c.Name));
        EXPECT_EQ(data.Doc.Unsaved(), c.ChangesFile);

        ASSERT_TRUE(data.Doc.Undo());
        EXPECT_EQ(ShownOf(data.Doc), before) << "undone";
        // A document opened afresh and brought to the same point holds the same.
        FreshDoc fresh(kCommandTable);
        if (c.Before) c.Before(fresh);
        EXPECT_EQ(ShownOf(data.Doc), ShownOf(fresh.Doc)) << "undone, against a fresh document";

        ASSERT_TRUE(data.Doc.Redo());
        EXPECT_EQ(ShownOf(data.Doc), after) << "done again";
        c.Carry(fresh);
        EXPECT_EQ(ShownOf(data.Doc), ShownOf(fresh.Doc)) << "done again, against a fresh document";
    }
}

// An edit that changes nothing, or asks a kind a column's cells do not allow, is neither
// carried out nor recorded; an order is a choice
// kept by label, recorded once even where it is the order counted.
TEST(EditCommands, NoChangeNoStep)
{
    FreshDoc data(kCommandTable);
    const std::string before = ShownOf(data.Doc);
    CellEdit::Type(data.Doc, data.View, 0, 0, QStringLiteral("p"));
    TypesEdit::Treat(data.Doc, data.View, {{2, data.Doc.Model().IsCategoricalColumn(2)}});
    // Kinds the cells do not allow, which would leave a column neither kind: g's texts are no
    // numbers, and x's values too many to be levels.
    TypesEdit::Treat(data.Doc, data.View, {{1, false}, {2, true}});
    EXPECT_FALSE(DataDocument::Access{data.Doc}.TreatColumnAs(1, false));
    EXPECT_FALSE(DataDocument::Access{data.Doc}.TreatColumnAs(2, true));
    ColumnWriteEdit::Write(data.Doc, data.View, QStringLiteral("Column"), {{1, {}, std::nullopt, false}});
    EXPECT_EQ(data.Doc.History().count(), 0);
    EXPECT_EQ(ShownOf(data.Doc), before);

    const int k = data.Doc.Model().CategoricalOfColumn(1);
    std::vector<QString> labels;
    data.Doc.Model().Names(k, labels);
    OrderEdit::Reorder(data.Doc, data.View, k, {0, 1, 2, 3}, labels);
    OrderEdit::Reorder(data.Doc, data.View, k, {0, 1, 2, 3}, labels);
    EXPECT_EQ(data.Doc.History().count(), 1);
}

// What each command keeps on 100,000 rows: a typed cell, a type and an order a few hundred
// bytes; a column written the column it wrote and the one it replaced, nothing of the others.
TEST(EditCommands, EachKeepsWhatItsUndoNeeds)
{
    constexpr int rows = 100000;
    QString csv = QStringLiteral("g,x,n\n");
    for (int r = 0; r < rows; ++r) csv += QStringLiteral("%1,%2.5,%3\n").arg(QChar(u'a' + r % 3)).arg(r).arg(r % 2);
    FreshDoc data(csv);
    const auto last = [&] { return data.Doc.Edit(data.Doc.History().index() - 1)->Bytes(); };

    CellEdit::Type(data.Doc, data.View, 500, 1, QStringLiteral("12.5"));
    EXPECT_LT(last(), 400);
    TypesEdit::Treat(data.Doc, data.View, {{3, !data.Doc.Model().IsCategoricalColumn(3)}});
    EXPECT_LT(last(), 400);
    const int k = data.Doc.Model().CategoricalOfColumn(1);
    std::vector<QString> labels;
    data.Doc.Model().Names(k, labels);
    OrderEdit::Reorder(data.Doc, data.View, k, {0, 3, 2, 1}, {QString(), labels[3], labels[2], labels[1]});
    EXPECT_LT(last(), 600);

    const std::int64_t column = ColumnBytes(data.Doc.Sheet().Column(1));
    std::vector<QString> texts(rows);
    for (int r = 0; r < rows; ++r) texts[static_cast<std::size_t>(r)] = QString::number(r % 7 + 0.25);
    ColumnWriteEdit::Write(data.Doc, data.View, QStringLiteral("Column"), {CellsInto(1, {}, texts)});
    EXPECT_GE(last(), column + ColumnBytes(data.Doc.Sheet().Column(1)));
    EXPECT_LT(last(), column + ColumnBytes(data.Doc.Sheet().Column(1)) + 2000);
    EXPECT_EQ(data.Doc.HistoryKept(), [&] {
        std::int64_t sum = 0;
        for (int i = 0; i < data.Doc.History().count(); ++i) sum += data.Doc.Edit(i)->Bytes();
        return sum;
    }());
}

// A slice whose levels the view counts beside its window: until the count lands the model
// and the revision stand as before the change, whole, and the history holds the change;
// landing gives what counting at once gives. A Cancel takes the change back (its Undo, or
// the Redo of an Undo being counted), and another edit meanwhile starts from the slice the
// conditions give, as a document that counted at once has it.
TEST(EditCommands, SliceCountedBesideLandsOrIsTakenBack)
{
    FreshDoc counted(kCommandTable);
    SliceKeepingR(counted);
    FreshDoc data(kCommandTable);
    data.View.DeferCounts(true);
    const std::string opened = ShownOf(data.Doc);
    const std::vector<bool> allInside = data.Doc.Model().Sliced();
    const std::uint64_t revision = data.Doc.Revision();

    SliceKeepingR(data);
    ASSERT_TRUE(data.Doc.Counting());
    EXPECT_EQ(data.Doc.Model().Sliced(), allInside);
    EXPECT_EQ(data.Doc.Model().Groups()[1], 3) << "g's levels as before the change";
    EXPECT_EQ(data.Doc.Revision(), revision);
    EXPECT_EQ(data.Doc.History().undoText(), QStringLiteral("Slice"));
    ASSERT_TRUE(data.View.Land());
    EXPECT_FALSE(data.Doc.Counting());
    EXPECT_EQ(ShownOf(data.Doc), ShownOf(counted.Doc));
    EXPECT_EQ(data.Doc.Model().Sliced(), counted.Doc.Model().Sliced());
    EXPECT_EQ(data.Doc.Model().Groups()[1], 1);
    EXPECT_GT(data.Doc.Revision(), revision);

    // The Undo being counted, cancelled: redone, the slice kept.
    ASSERT_TRUE(data.Doc.Undo());
    ASSERT_TRUE(data.Doc.Counting());
    data.Doc.CancelCount();
    EXPECT_FALSE(data.Doc.Counting());
    EXPECT_EQ(data.Doc.History().index(), 1);
    EXPECT_EQ(ShownOf(data.Doc), ShownOf(counted.Doc));
    EXPECT_EQ(data.Doc.Model().Sliced(), counted.Doc.Model().Sliced());
    const std::uint64_t cancelledAt = data.Doc.Revision();
    data.View.Land();
    EXPECT_EQ(data.Doc.Revision(), cancelledAt) << "the cancelled count lands nothing";
    EXPECT_EQ(ShownOf(data.Doc), ShownOf(counted.Doc));

    // Undone again and cancelled by nobody: a typed cell meanwhile counts the Undo first.
    ASSERT_TRUE(data.Doc.Undo());
    ASSERT_TRUE(data.Doc.Counting());
    CellEdit::Type(data.Doc, data.View, 0, 0, QStringLiteral("r"));
    EXPECT_FALSE(data.Doc.Counting());
    FreshDoc typed(kCommandTable);
    CellEdit::Type(typed.Doc, typed.View, 0, 0, QStringLiteral("r"));
    EXPECT_EQ(ShownOf(data.Doc), ShownOf(typed.Doc));
    EXPECT_EQ(data.Doc.Model().Sliced(), typed.Doc.Model().Sliced());
    EXPECT_EQ(data.Doc.Model().Code()[1].Values(), typed.Doc.Model().Code()[1].Values());

    // The change cancelled: undone, nothing counted, to be redone.
    FreshDoc cancelled(kCommandTable);
    cancelled.View.DeferCounts(true);
    SliceKeepingR(cancelled);
    cancelled.Doc.CancelCount();
    EXPECT_FALSE(cancelled.Doc.Counting());
    EXPECT_EQ(cancelled.Doc.History().index(), 0);
    EXPECT_TRUE(cancelled.Doc.History().canRedo());
    EXPECT_EQ(ShownOf(cancelled.Doc), opened);
    EXPECT_EQ(cancelled.Doc.Model().Sliced(), allInside);
    ASSERT_TRUE(cancelled.Doc.Redo());
    ASSERT_TRUE(cancelled.View.Land());
    EXPECT_EQ(ShownOf(cancelled.Doc), ShownOf(counted.Doc));
}

namespace {

// g: four labels; a, b, n: numbers of two values in ten rows, each of which may be either kind.
const QString kKindsTable = QStringLiteral("g,a,b,n\np,0,5,0\nq,1,6,1\nr,0,5,0\ns,1,6,1\np,0,5,0\n"
                                           "q,1,6,1\nr,0,5,0\ns,1,6,1\np,0,5,0\nq,1,6,1\n");

std::vector<QString> LevelsOf(const DataDocument& doc, int column)
{
    std::vector<QString> labels;
    doc.Model().Names(doc.Model().CategoricalOfColumn(column), labels);
    return {labels.begin() + 1, labels.end()};
}

bool Categorical(const DataDocument& doc, int column) { return doc.Model().IsCategoricalColumn(column); }

} // namespace

// Every column whose type was changed, and its level order, comes back in a document opened
// afresh that takes the state a session kept of them, not the first alone.
TEST(DocumentState, EveryChangedTypeAndOrderComesBack)
{
    FreshDoc data(kKindsTable);
    TypesEdit::Treat(data.Doc, data.View,
                     {{2, !Categorical(data.Doc, 2)}, {3, !Categorical(data.Doc, 3)}, {4, !Categorical(data.Doc, 4)}});
    ASSERT_EQ(data.Doc.History().count(), 1);
    const int k = data.Doc.Model().CategoricalOfColumn(1);
    OrderEdit::Reorder(data.Doc, data.View, k, {0, 4, 3, 2, 1},
                       {QString(), QStringLiteral("s"), QStringLiteral("r"), QStringLiteral("q"), QStringLiteral("p")});
    const DocumentState state = StateOf(data.Doc);

    FreshDoc reopened(kKindsTable);
    const std::string opened = ShownOf(reopened.Doc);
    TakeState(reopened.Doc, state);
    DataDocument::Access{reopened.Doc}.Slice();
    EXPECT_NE(ShownOf(reopened.Doc), opened);
    EXPECT_EQ(ShownOf(reopened.Doc), ShownOf(data.Doc));
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(Categorical(reopened.Doc, c), Categorical(data.Doc, c)) << "column " << c;
    EXPECT_TRUE(StateOf(reopened.Doc) == state);
}

// An order that moves every level, the last too: every label stands where it was put once
// done and done again, and undone the levels are as counted before.
TEST(EditCommands, AnOrderPlacesEveryLabelTheLastToo)
{
    // Each order as the places (from 0) of the levels as counted.
    const std::vector<std::vector<int>> orders = {
        {3, 2, 1, 0}, // reversed
        {1, 2, 3, 0}, // the first level moved last
        {0, 1, 3, 2}, // the last two swapped
    };
    for (const std::vector<int>& places : orders) {
        FreshDoc data(kKindsTable);
        const std::vector<QString> counted = LevelsOf(data.Doc, 1);
        ASSERT_EQ(counted.size(), 4u);
        std::vector<QString> order;
        for (const int place : places) order.push_back(counted[static_cast<std::size_t>(place)]);
        std::vector<int> newLevel{0};
        for (const QString& label : counted)
            newLevel.push_back(static_cast<int>(std::find(order.begin(), order.end(), label) - order.begin()) + 1);
        std::vector<QString> labels{QString()};
        labels.insert(labels.end(), order.begin(), order.end());
        SCOPED_TRACE("ordered " + labels[1].toStdString() + labels[2].toStdString() + labels[3].toStdString() +
                     labels[4].toStdString());

        OrderEdit::Reorder(data.Doc, data.View, data.Doc.Model().CategoricalOfColumn(1), newLevel, labels);
        ASSERT_EQ(data.Doc.History().count(), 1);
        EXPECT_EQ(LevelsOf(data.Doc, 1), order) << "done";
        EXPECT_EQ(data.Doc.ChosenOrder(1), labels);
        ASSERT_TRUE(data.Doc.Undo());
        EXPECT_EQ(LevelsOf(data.Doc, 1), counted) << "undone";
        EXPECT_TRUE(data.Doc.ChosenOrder(1).empty());
        ASSERT_TRUE(data.Doc.Redo());
        EXPECT_EQ(LevelsOf(data.Doc, 1), order) << "done again";
        EXPECT_EQ(data.Doc.ChosenOrder(1), labels);
    }
}

// One Types change that names a column more than once: the last choice of it stands, whatever
// came before it, and Undo gives back the types as they were.
TEST(EditCommands, TheLastTypeChosenForAColumnStands)
{
    struct Case {
        const char* What;
        // Each column (from 1) and whether it is to differ from its type as opened.
        std::vector<std::pair<int, bool>> Asked;
        // Whether a and n differ from their types as opened, once done.
        bool AChanged;
        bool NChanged;
    };
    const std::vector<Case> cases = {
        {"n changed, then kept", {{4, true}, {4, false}}, false, false},
        {"n kept, then changed", {{4, false}, {4, true}}, false, true},
        {"n changed, a changed, n kept", {{4, true}, {2, true}, {4, false}}, true, false},
        {"n kept, a changed, n changed, a kept", {{4, false}, {2, true}, {4, true}, {2, false}}, false, true},
        {"n changed three times", {{4, true}, {4, false}, {4, true}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        FreshDoc data(kKindsTable);
        const std::string before = ShownOf(data.Doc);
        const bool a = Categorical(data.Doc, 2);
        const bool n = Categorical(data.Doc, 4);
        std::vector<TypesEdit::Type> asked;
        for (const auto& [column, changed] : c.Asked) asked.push_back({column, Categorical(data.Doc, column) != changed});
        TypesEdit::Treat(data.Doc, data.View, asked);
        EXPECT_EQ(Categorical(data.Doc, 2), a != c.AChanged);
        EXPECT_EQ(Categorical(data.Doc, 4), n != c.NChanged);
        const bool changed = c.AChanged || c.NChanged;
        ASSERT_EQ(data.Doc.History().count(), changed ? 1 : 0) << "one step, none where nothing changes";
        if (!changed) continue;
        ASSERT_TRUE(data.Doc.Undo());
        EXPECT_EQ(ShownOf(data.Doc), before) << "undone";
    }
}

// A renamed column is the same variable under its new name: its type, its chosen order and
// the slice on it stay; a heading that is empty, would split a saved line or is another
// column's is refused and nothing is recorded.
TEST(EditCommands, ARenamedColumnKeepsWhatWasChosenForIt)
{
    FreshDoc data(kCommandTable);
    const int k = data.Doc.Model().CategoricalOfColumn(1);
    std::vector<QString> labels;
    data.Doc.Model().Names(k, labels);
    OrderEdit::Reorder(data.Doc, data.View, k, {0, 3, 2, 1}, {QString(), labels[3], labels[2], labels[1]});
    SliceKeepingR(data);
    const std::vector<QString> order = data.Doc.ChosenOrder(1);
    HeadingEdit::Rename(data.Doc, data.View, 0, QStringLiteral("group"));
    EXPECT_EQ(data.Doc.Model().Variable()[1], QStringLiteral("group"));
    EXPECT_EQ(data.Doc.ChosenOrder(1), order);
    ASSERT_EQ(data.Doc.SliceConditions().size(), 1u);
    EXPECT_EQ(data.Doc.SliceConditions()[0].Column, 1);
    EXPECT_TRUE(data.Doc.Model().IsCategoricalColumn(1));

    const struct {
        const char* Heading;
        bool Refused;
    } cases[] = {{"", true}, {"   ", true}, {"a\tb", true}, {"a\nb", true}, {"X", true}, {"N", true}, {"group", false}, {"Group", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Heading);
        EXPECT_EQ(!HeadingEdit::Refusal(data.Doc.Sheet(), 0, QString::fromUtf8(c.Heading)).isEmpty(), c.Refused);
        const int steps = data.Doc.History().count();
        const std::string before = ShownOf(data.Doc);
        HeadingEdit::Rename(data.Doc, data.View, 0, QString::fromUtf8(c.Heading));
        if (c.Refused || QString::fromUtf8(c.Heading) == QStringLiteral("group")) {
            EXPECT_EQ(data.Doc.History().count(), steps);
            EXPECT_EQ(ShownOf(data.Doc), before);
        }
    }
}
