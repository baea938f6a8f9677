// Undo and Redo of every named change of a data window: undone, the cells, the types, the
// levels in their order, the colouring, the slice, the sample windows drawn from it and the
// modified mark are as before the change, and an open window shows what a fresh one shows;
// redone, as after it.
#include "AppHarness.h"
#include "WindowCopies.h"

#include "analyses/DataFixtures.h"
#include "analyses/CategoricalWindow.h"
#include "analyses/StatsWindow.h"
#include "common/CutWindowAccess.h"
#include "common/DataWindowAccess.h"
#include "data/ColumnWriter.h"
#include "data/CutWindow.h"
#include "data/DataSheetView.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <QComboBox>
#include <QPointer>
#include <QUndoStack>

#include <functional>
#include <string>
#include <vector>

namespace {

using Arrays::At;

const QString kData = QStringLiteral(
    "y g s x z n\n"
    "a p v 3.1 1.2 0\na p v 4.7 2.5 1\na p v 2.2 0.7 0\na p v 5.9 3.3 0\na p u 4.4 2.9 1\na q u 6.3 4.1 1\n"
    "a q u 5.1 2.2 0\nb p u 7.8 5.0 1\nb p u 3.6 1.9 1\nb q u 8.2 6.1 0\nb q u 5.5 3.8 1\nb q u 7.1 4.4 0\n");

// The values a slice window shows ticked, in the order listed.
std::vector<QString> Ticked(CutWindow& window)
{
    CutWindow::Access access{window};
    std::vector<QString> ticked;
    for (int row = 0; row < access.Values().Count(); ++row)
        if (access.Values().Ticked(access.Values().Number(row))) ticked.push_back(access.Values().Text(row));
    return ticked;
}

// Everything an Undo must put back, as text, so that a failure shows what differs.
std::string StateOf(const DataWindow& data)
{
    const DataModel& model = data.Model();
    const SheetModel& sheet = *model.Sheet();
    std::string state;
    for (int c = 0; c < sheet.ColumnCount(); ++c) state += sheet.Heading(c).toStdString() + (sheet.LeftOutOfFile(c) ? "(out) " : " ");
    state += '\n';
    for (int r = 0; r < sheet.RowCount(); ++r) {
        for (int c = 0; c < sheet.ColumnCount(); ++c) state += sheet.Cell(r, c).toStdString() + ' ';
        state += '\n';
    }
    for (int c = 1; c <= UBound(model.Variable()); ++c) {
        const int k = model.CategoricalOfColumn(c);
        const int n = model.NumericOfColumn(c);
        state += model.Variable()[At(c)].toStdString() + ':';
        if (n > 0) state += model.TreatAsContinuous()[At(n)] ? " numeric" : " numeric(off)";
        if (k > 0) {
            state += model.TreatAsCategorical()[At(k)] ? " levels" : " levels(off)";
            for (int i = 1; i <= model.Groups()[At(k)]; ++i) state += ' ' + model.Group()[At(k)].Name[At(i)].toStdString();
        }
        state += '\n';
    }
    state += "colour " + std::to_string(model.ColourVariable()) + (data.HasUnsavedEdits() ? " modified" : " saved");
    state += "\ninside:";
    for (int j = 1; j <= model.Observations(); ++j) state += model.Sliced()[At(j)] ? " 1" : " 0";
    // The document's conditions, each with what its window shows.
    const std::vector<SliceCondition>& slice = data.Doc().SliceConditions();
    for (int i = 1; i <= static_cast<int>(slice.size()); ++i) {
        const SliceCondition& condition = slice[At(i - 1)];
        state += "\nslice " + std::to_string(i) + " column " + std::to_string(condition.Column) + (condition.Every ? " every" : ":");
        for (const QString& value : condition.Inside) state += ' ' + value.toStdString();
        CutWindow* window = i <= UBound(data.Slices()) ? data.Slices()[At(i)].data() : nullptr;
        state += window ? "; window ticks" : "; no window";
        if (window)
            for (const QString& value : Ticked(*window)) state += ' ' + value.toStdString();
    }
    for (int i = static_cast<int>(slice.size()) + 1; i <= UBound(data.Slices()); ++i)
        if (data.Slices()[At(i)]) state += "\nwindow without a condition";
    state += "\ndata windows " + std::to_string(AppServices::Current().OpenDataWindows().size());
    return state;
}

// A slice window opened on the data as Edit > Slice opens it.
CutWindow* OpenSlice(DataWindow& data)
{
    auto* slice = new CutWindow(data);
    slice->show();
    return slice;
}

// The first slice window open.
CutWindow& FirstSlice(DataWindow& data)
{
    for (int i = 1; i <= UBound(data.Slices()); ++i)
        if (CutWindow* slice = data.Slices()[At(i)]) return *slice;
    ADD_FAILURE() << "no slice window";
    static CutWindow* none = nullptr;
    return *none;
}

// A slice window on n (column 6, which the test makes categorical) with value 1 ticked.
void SliceOnN(DataWindow& data)
{
    CutWindow::Access slice{*OpenSlice(data)};
    slice.GroupMenu()->setCurrentIndex(slice.GroupMenu()->findText(QStringLiteral("n")));
    slice.Tick(QStringLiteral("1"));
}

// Each level of categorical variable k moved to the opposite end, as Edit > Order does.
void ReverseLevels(DataWindow& data, int k)
{
    const int levels = data.Model().Groups()[At(k)];
    std::vector<int> newLevel(At(levels) + 1, 0);
    std::vector<QString> labels(At(levels) + 1);
    for (int i = 1; i <= levels; ++i) {
        newLevel[At(i)] = levels + 1 - i;
        labels[At(levels + 1 - i)] = data.Model().Group()[At(k)].Name[At(i)];
    }
    data.ReorderLevels(k, newLevel, labels);
}

std::vector<QString> Numbers(int rows, double first)
{
    std::vector<QString> cells;
    for (int i = 0; i < rows; ++i) cells.push_back(ColumnWriter::NumberText(first + 0.5 * i));
    return cells;
}

struct Change {
    const char* name;     // as the Edit menu names it after "Undo "
    const char* what;
    std::function<void(DataWindow&)> make;
    // What stands before the change, itself a change (none when empty).
    std::function<void(DataWindow&)> prepare = {};
};

class UndoRedoTest : public AppHarness {
protected:
    void Show()
    {
        data = ShowData(AnalysesTest::DataFromText(kData));
        ASSERT_NE(data, nullptr);
    }
    void Choose(const char* item)
    {
        if (home) app.ChangeFrontDataWindow(home);
        app.RefreshMenus();
        app.Dispatch(QString::fromLatin1(item));
    }
    QString Caption(const char* item)
    {
        if (home) app.ChangeFrontDataWindow(home);
        app.RefreshMenus();
        return Item(item).isEnabled() ? Item(item).text() : QString();
    }
    // The open window's pages against those of a window opened now on the same data.
    template <class Window>
    void ExpectAsFresh(Window* open, const char* item, const char* what)
    {
        ASSERT_NE(open, nullptr) << item;
        if (home) app.ChangeFrontDataWindow(home);
        Window* fresh = OpenThrough<Window>(item);
        ASSERT_NE(fresh, nullptr) << item;
        EXPECT_EQ(Sweep::Copies(*open), Sweep::Copies(*fresh)) << what << ": " << item;
        fresh->CloseWindow();
        Sweep::Settle();
    }
    DataWindow* data = nullptr;
    // The window whose Edit menu the test chooses from, whatever window a change brought to
    // the front (a sample's); null for the front window.
    DataWindow* home = nullptr;
};

TEST_F(UndoRedoTest, EveryChangeUndoneAndRedoneExactly)
{
    const Change changes[] = {
        {"Typing", "a typed level", [](DataWindow& d) { DataWindow::Access{d}.Edit(0, 1, QStringLiteral("r")); }},
        {"Typing", "a typed number", [](DataWindow& d) { DataWindow::Access{d}.Edit(0, 3, QStringLiteral("13.1")); }},
        {"Sort", "a sort", [](DataWindow& d) { d.DataBox_SortColumn(3); }},
        {"Order", "an order of levels", [](DataWindow& d) { ReverseLevels(d, 1); }},
        {"Types", "a type", [](DataWindow& d) {
             d.TreatColumnAs(6, false);
             d.TypesChanged();
         }},
        {"Column", "a new column", [](DataWindow& d) { ColumnWriter::Write(d, QStringLiteral("w"), Numbers(12, 1)); }},
        {"Column", "a column written over", [](DataWindow& d) { ColumnWriter::WriteAt(d, 4, Numbers(12, 9)); }},
        {"Store", "stored scores", [](DataWindow& d) {
             ColumnWriter::WriteAll(d, {QStringLiteral("PC1"), QStringLiteral("PC2")}, {Numbers(12, 2), Numbers(12, 3)});
         }},
        {"Residuals", "residuals", [](DataWindow& d) {
             ColumnWriter::WriteResiduals(d, -1, QString::fromLatin1(ColumnWriter::ResidualsHeading), Numbers(12, -3));
         }},
        {"Observation Numbers", "observation numbers", [](DataWindow& d) { d.MenuAction(Command::EditObservation); }},
        {"Colour", "a colouring", [](DataWindow& d) { d.ColourBy(2); }},
        {"Slice", "a slice window opened", [](DataWindow& d) { OpenSlice(d); }},
        {"Slice", "a value ticked", [](DataWindow& d) { CutWindow::Access{FirstSlice(d)}.Tick(QStringLiteral("a")); },
         [](DataWindow& d) { OpenSlice(d); }},
        {"Slice", "another variable", [](DataWindow& d) {
             CutWindow::Access slice{FirstSlice(d)};
             slice.GroupMenu()->setCurrentIndex(slice.GroupMenu()->findText(QStringLiteral("g")));
         },
         SliceOnN},
        {"Slice", "a slice window closed", [](DataWindow& d) { FirstSlice(d).close(); }, SliceOnN},
        {"Slice", "every slice window closed", [](DataWindow& d) { d.SlicesOff(); }, SliceOnN},
        {"Sort", "a sort under a slice", [](DataWindow& d) { d.DataBox_SortColumn(3); }, SliceOnN},
        {"Column", "a column written under a slice", [](DataWindow& d) { ColumnWriter::WriteAt(d, 5, Numbers(12, 9)); },
         SliceOnN},
        {"Sample", "a sample", [](DataWindow& d) { d.DrawSample({0, 2, 4, 4}); }},
        {"Insert 2 Rows", "rows inserted", [](DataWindow& d) {
             DataWindow::Access{d}.Select(2, 0, 3, 1);
             d.InsertRows();
         }},
        {"Insert Row 13", "a row appended", [](DataWindow& d) { d.InsertRows(); }},
        {"Delete 4 Rows", "rows deleted", [](DataWindow& d) {
             DataWindow::Access{d}.Select(1, 1, 1, 1);
             DataWindow::Access{d}.Select(4, 0, 6, 2);
             d.DeleteRows();
         }},
        {"Delete 3 Rows", "rows deleted under a slice", [](DataWindow& d) {
             DataWindow::Access{d}.Select(0, 0, 2, 0);
             d.DeleteRows();
         },
         SliceOnN},
        {"Insert Column X2", "a column inserted", [](DataWindow& d) {
             DataWindow::Access{d}.Select(0, 1, 0, 1);
             d.InsertColumn();
         }},
        {"Delete Column g", "a column of chosen levels deleted", [](DataWindow& d) {
             DataWindow::Access{d}.Select(3, 1, 3, 1);
             d.DeleteColumns();
         }},
        {"Delete Column n", "the sliced column deleted", [](DataWindow& d) {
             DataWindow::Access{d}.Select(0, 5, 0, 5);
             d.DeleteColumns();
         },
         SliceOnN},
        {"Delete 2 Columns", "the colouring column and its neighbour deleted", [](DataWindow& d) {
             DataWindow::Access{d}.Select(0, 2, 0, 3);
             d.DeleteColumns();
         },
         [](DataWindow& d) { d.ColourBy(4); }},
    };
    for (const Change& change : changes) {
        Show();
        home = data;
        const std::string initial = StateOf(*data);
        // Choices that classifying the cells anew does not keep: a level order of the
        // program's own making and a numeric column treated as categorical.
        ReverseLevels(*data, 2);
        data->TreatColumnAs(6, true);
        data->TypesChanged();
        const int edits = data->UndoStack().index();
        if (change.prepare) change.prepare(*data);
        const int prepared = data->UndoStack().index() - edits;
        auto* stats = OpenThrough<StatsWindow>("SummariseStatistics");
        const std::string before = StateOf(*data);
        change.make(*data);
        const std::string after = StateOf(*data);
        ASSERT_NE(before, after) << change.what;
        EXPECT_EQ(Caption("EditUndo"), QStringLiteral("Undo ") + QString::fromLatin1(change.name)) << change.what;

        Choose("EditUndo");
        EXPECT_EQ(StateOf(*data), before) << change.what << " undone";
        EXPECT_EQ(Caption("EditRedo"), QStringLiteral("Redo ") + QString::fromLatin1(change.name)) << change.what;
        ExpectAsFresh(stats, "SummariseStatistics", change.what);

        Choose("EditRedo");
        EXPECT_EQ(StateOf(*data), after) << change.what << " redone";
        ExpectAsFresh(stats, "SummariseStatistics", change.what);

        // Back past the types and the order to the data as opened: no longer modified.
        for (int i = 0; i < 3 + prepared; ++i) Choose("EditUndo");
        EXPECT_EQ(StateOf(*data), initial) << change.what << " all undone";
        EXPECT_EQ(Caption("EditUndo"), QString()) << change.what;
        home = nullptr;
        data->CloseWindow();
        Sweep::Settle();
    }
}

// A sort moves the rows and keeps what the user chose of the types and the slice.
TEST_F(UndoRedoTest, ASortKeepsTheTypesAndTheSlice)
{
    Show();
    data->TreatColumnAs(6, true);
    data->TypesChanged();
    SliceOnN(*data);
    const DataModel& model = data->Model();
    data->DataBox_SortColumn(3);
    EXPECT_TRUE(model.TreatAsCategorical()[At(model.CategoricalOfColumn(6))]);
    EXPECT_FALSE(model.TreatAsContinuous()[At(model.NumericOfColumn(6))]);
    ASSERT_EQ(data->Doc().SliceConditions().size(), 1u);
    const SliceCondition& kept = data->Doc().SliceConditions().front();
    EXPECT_EQ(kept.Column, 6);
    EXPECT_FALSE(kept.Every);
    EXPECT_EQ(kept.Inside, std::vector<QString>{QStringLiteral("1")});
    EXPECT_EQ(Ticked(FirstSlice(*data)), std::vector<QString>{QStringLiteral("1")});
    for (int j = 1; j <= model.Observations(); ++j)
        EXPECT_EQ(model.Sliced()[At(j)], model.Sheet()->Cell(j - 1, 5) == QStringLiteral("1")) << j;
}

// The levels in the order the user chose (Edit > Order) stay so through a sort and through
// a slice, whose counts would order them otherwise; a level the slice leaves out comes back
// to its place. An open window then shows what a fresh one does, and Undo and Redo of the
// change are exact.
TEST_F(UndoRedoTest, ASortOrASliceKeepsTheLevelOrderChosen)
{
    const std::vector<QString> chosen = {QString(), QStringLiteral("b"), QStringLiteral("a")};
    const Change changes[] = {
        // y's a rows hold the smallest x: the sort brings them to the top, yet b stays first.
        {"Sort", "a sort by x", [](DataWindow& d) { d.DataBox_SortColumn(3); }},
        // Among the rows of p, a (5) outnumbers b (2).
        {"Slice", "a slice keeping g = p", [](DataWindow& d) { CutWindow::Access{FirstSlice(d)}.Tick(QStringLiteral("p")); },
         [](DataWindow& d) {
             CutWindow::Access slice{*OpenSlice(d)};
             slice.GroupMenu()->setCurrentIndex(slice.GroupMenu()->findText(QStringLiteral("g")));
         }},
        // b left out, then ticked again: it comes back before a.
        {"Slice", "a slice on y keeping a, then b again", [](DataWindow& d) {
             CutWindow::Access{FirstSlice(d)}.Tick(QStringLiteral("b"));
         },
         [](DataWindow& d) {
             CutWindow::Access slice{*OpenSlice(d)};
             slice.GroupMenu()->setCurrentIndex(slice.GroupMenu()->findText(QStringLiteral("y")));
             slice.Tick(QStringLiteral("a"));
         }},
    };
    for (const Change& change : changes) {
        Show();
        ReverseLevels(*data, 1);
        data->TreatColumnAs(6, true);
        data->TypesChanged();
        ASSERT_EQ(data->Model().Group()[1].Name, chosen);
        auto* categorical = OpenThrough<CategoricalWindow>("AnalyseCategorical");
        if (change.prepare) change.prepare(*data);
        const std::string before = StateOf(*data);
        change.make(*data);
        const std::string after = StateOf(*data);
        EXPECT_EQ(data->Model().Group()[1].Name, chosen) << change.what;
        const DataModel& model = data->Model();
        EXPECT_TRUE(model.TreatAsCategorical()[At(model.CategoricalOfColumn(6))]) << change.what;
        ExpectAsFresh(categorical, "AnalyseCategorical", change.what);
        for (int i = 0; i < 2; ++i) {
            Choose("EditUndo");
            EXPECT_EQ(StateOf(*data), before) << change.what << " undone";
            Choose("EditRedo");
            EXPECT_EQ(StateOf(*data), after) << change.what << " redone";
        }
        ExpectAsFresh(categorical, "AnalyseCategorical", change.what);
        data->CloseWindow();
        Sweep::Settle();
    }
}

// The slice windows are views of the document's conditions: a window the user closes takes
// its condition out of the slice, and Undo brings the condition back with a window showing
// it, whose ticks change that condition; Undo of a window's opening closes it, and Redo
// opens one again.
TEST_F(UndoRedoTest, ASliceWindowClosedComesBackWithItsConditionOnUndo)
{
    Show();
    data->TreatColumnAs(6, true);
    data->TypesChanged();
    SliceOnN(*data);
    ASSERT_EQ(data->Doc().SliceConditions().size(), 1u);
    const SliceCondition condition = data->Doc().SliceConditions().front();
    const std::vector<bool> inside = data->Model().Sliced();
    QPointer<CutWindow> closed = &FirstSlice(*data);
    closed->close();
    Sweep::Settle();
    EXPECT_TRUE(data->Doc().SliceConditions().empty());
    EXPECT_TRUE(closed.isNull() || !closed->isVisible());
    for (int j = 1; j <= data->Model().Observations(); ++j) EXPECT_TRUE(data->Model().Sliced()[At(j)]) << j;

    Choose("EditUndo");
    ASSERT_EQ(data->Doc().SliceConditions().size(), 1u);
    EXPECT_EQ(data->Doc().SliceConditions().front(), condition);
    EXPECT_EQ(data->Model().Sliced(), inside);
    ASSERT_EQ(UBound(data->Slices()), 1);
    QPointer<CutWindow> back = data->Slices()[1];
    ASSERT_FALSE(back.isNull());
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(back->Id(), condition.Id);
    EXPECT_EQ(CutWindow::Access{*back}.GroupMenu()->currentText(), QStringLiteral("n"));
    EXPECT_EQ(Ticked(*back), std::vector<QString>{QStringLiteral("1")});
    // Ticking the other value keeps every value.
    ASSERT_TRUE(CutWindow::Access{*back}.Tick(QStringLiteral("0")));
    ASSERT_EQ(data->Doc().SliceConditions().size(), 1u);
    EXPECT_TRUE(data->Doc().SliceConditions().front().Every);
    EXPECT_EQ(Caption("EditUndo"), QStringLiteral("Undo Slice"));

    // Back past the tick, n chosen and the window's opening: no condition and no window.
    for (int i = 0; i < 4; ++i) Choose("EditUndo");
    Sweep::Settle();
    EXPECT_TRUE(data->Doc().SliceConditions().empty());
    EXPECT_TRUE(back.isNull() || !back->isVisible());
    for (const QPointer<CutWindow>& window : data->Slices()) EXPECT_TRUE(window.isNull());
    Choose("EditRedo");
    ASSERT_EQ(data->Doc().SliceConditions().size(), 1u);
    ASSERT_EQ(UBound(data->Slices()), 1);
    ASSERT_FALSE(data->Slices()[1].isNull());
    EXPECT_TRUE(data->Slices()[1]->isVisible());
    EXPECT_EQ(CutWindow::Access{*data->Slices()[1]}.GroupMenu()->currentText(), QStringLiteral("y"));
    EXPECT_TRUE(Ticked(*data->Slices()[1]).empty());
}

// The sheet's column widths are the window's own, never the history's: Undo and Redo of a
// column written leave the widths the window has, and a column back again takes its own.
TEST_F(UndoRedoTest, UndoAndRedoLeaveTheColumnWidthsAsTheWindowHasThem)
{
    Show();
    ColumnWriter::Write(*data, QStringLiteral("w"), Numbers(12, 1));
    ASSERT_EQ(data->Model().Sheet()->ColumnCount(), 7);
    const QString widths = QStringLiteral("90,91,92,93,94,95,196");
    data->DataBox()->SetColumnWidths(widths);
    Choose("EditUndo");
    ASSERT_EQ(data->Model().Sheet()->ColumnCount(), 6);
    EXPECT_EQ(data->DataBox()->ColumnWidths(), widths);
    EXPECT_GE(data->DataBox()->columnWidth(5), 95);
    Choose("EditRedo");
    ASSERT_EQ(data->Model().Sheet()->ColumnCount(), 7);
    EXPECT_EQ(data->DataBox()->ColumnWidths(), widths);
    EXPECT_GE(data->DataBox()->columnWidth(6), 196);
}

// The sample window was made by Edit > Sample: its own Edit > Undo offers the sample and
// closes it, and the source's Redo opens it again. Once the source changed since, the sample
// is undone there, after those changes, and the greyed item says so.
TEST_F(UndoRedoTest, TheSampleIsUndoneInItsOwnWindow)
{
    Show();
    const std::size_t windows = AppServices::Current().OpenDataWindows().size();
    data->DrawSample({0, 2, 4, 4});
    DataWindow* sample = Front();
    ASSERT_NE(sample, data);
    EXPECT_EQ(Caption("EditUndo"), QStringLiteral("Undo Sample"));
    Choose("EditUndo");
    Sweep::Settle();
    EXPECT_EQ(AppServices::Current().OpenDataWindows().size(), windows);
    EXPECT_FALSE(data->UndoStack().canUndo());

    home = data;
    EXPECT_EQ(Caption("EditRedo"), QStringLiteral("Redo Sample"));
    Choose("EditRedo");
    home = nullptr;
    sample = Front();
    ASSERT_NE(sample, data);
    EXPECT_EQ(sample->Model().Observations(), 4);
    DataWindow::Access{*data}.Edit(0, 3, QStringLiteral("13.1"));
    app.ChangeFrontDataWindow(sample);
    EXPECT_EQ(Caption("EditUndo"), QString());
    EXPECT_EQ(Item("EditUndo").toolTip(),
              QStringLiteral("The sample is undone in ") + data->windowTitle() +
                  QStringLiteral(", once the changes made there since are undone"));
    // An edit of its own makes the sample the user's: its Undo is the window's own.
    DataWindow::Access{*sample}.Edit(0, 3, QStringLiteral("1"));
    EXPECT_EQ(Caption("EditUndo"), QStringLiteral("Undo Typing"));
    Choose("EditUndo");
    EXPECT_EQ(Caption("EditUndo"), QString());
    EXPECT_EQ(Item("EditUndo").toolTip(), QStringLiteral("There is no change to undo"));
}

// The mark follows the saved state: an Undo back to it clears the mark, a Redo away from it
// sets it; data made in the program stay marked whatever is undone.
TEST_F(UndoRedoTest, TheModifiedMarkFollowsTheSavedState)
{
    Show();
    DataWindow::Access{*data}.Edit(0, 3, QStringLiteral("1"));
    DataWindow::Access{*data}.Edit(1, 3, QStringLiteral("2"));
    EXPECT_TRUE(data->HasUnsavedEdits());
    Choose("EditUndo");
    EXPECT_TRUE(data->HasUnsavedEdits());
    Choose("EditUndo");
    EXPECT_FALSE(data->HasUnsavedEdits());
    Choose("EditRedo");
    EXPECT_TRUE(data->HasUnsavedEdits());
    // A colouring changes nothing that a save writes.
    Choose("EditUndo");
    data->ColourBy(1);
    EXPECT_FALSE(data->HasUnsavedEdits());
    EXPECT_EQ(Caption("EditRedo"), QString()); // a new change drops what was undone

    DataWindow* pasted = PasteTable(QStringLiteral("A\n1\n2\n"));
    ASSERT_NE(pasted, data);
    DataWindow::Access{*pasted}.Edit(0, 0, QStringLiteral("5"));
    Choose("EditUndo");
    EXPECT_EQ(pasted->Model().Sheet()->Cell(0, 0), QStringLiteral("1"));
    EXPECT_TRUE(pasted->HasUnsavedEdits());
}

} // namespace
