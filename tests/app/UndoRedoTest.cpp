// Undo and Redo of every named change of a data window: undone, the cells, the types, the
// levels in their order, the colouring and the modified mark are as before the change, and
// an open window shows what a fresh one shows; redone, as after it.
#include "AppHarness.h"
#include "WindowCopies.h"

#include "analyses/DataFixtures.h"
#include "analyses/StatsWindow.h"
#include "common/DataWindowAccess.h"
#include "data/ColumnWriter.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <QUndoStack>

#include <functional>
#include <string>

namespace {

using Arrays::At;

const QString kData = QStringLiteral(
    "y g s x z n\n"
    "a p v 3.1 1.2 0\na p v 4.7 2.5 1\na p v 2.2 0.7 0\na p v 5.9 3.3 0\na p u 4.4 2.9 1\na q u 6.3 4.1 1\n"
    "a q u 5.1 2.2 0\nb p u 7.8 5.0 1\nb p u 3.6 1.9 1\nb q u 8.2 6.1 0\nb q u 5.5 3.8 1\nb q u 7.1 4.4 0\n");

// Everything an Undo must put back, as text, so that a failure shows what differs.
std::string StateOf(const DataWindow& data)
{
    const DataModel& model = data.Model();
    const SheetModel& sheet = *model.Sheet;
    std::string state;
    for (int c = 0; c < sheet.ColumnCount(); ++c) state += sheet.Heading(c).toStdString() + (sheet.LeftOutOfFile(c) ? "(out) " : " ");
    state += '\n';
    for (int r = 0; r < sheet.RowCount(); ++r) {
        for (int c = 0; c < sheet.ColumnCount(); ++c) state += sheet.Cell(r, c).toStdString() + ' ';
        state += '\n';
    }
    for (int c = 1; c <= UBound(model.Variable); ++c) {
        const int k = model.CategoricalOfColumn(c);
        const int n = model.NumericOfColumn(c);
        state += model.Variable[At(c)].toStdString() + ':';
        if (n > 0) state += model.TreatAsContinuous[At(n)] ? " numeric" : " numeric(off)";
        if (k > 0) {
            state += model.TreatAsCategorical[At(k)] ? " levels" : " levels(off)";
            for (int i = 1; i <= model.Groups[At(k)]; ++i) state += ' ' + model.Group[At(k)].Name[At(i)].toStdString();
        }
        state += '\n';
    }
    state += "colour " + std::to_string(model.ColourVariable) + (data.HasUnsavedEdits() ? " modified" : " saved");
    return state;
}

// Each level of categorical variable k moved to the opposite end, as Edit > Order does.
void ReverseLevels(DataWindow& data, int k)
{
    const int levels = data.Model().Groups[At(k)];
    std::vector<int> newLevel(At(levels) + 1, 0);
    std::vector<QString> labels(At(levels) + 1);
    for (int i = 1; i <= levels; ++i) {
        newLevel[At(i)] = levels + 1 - i;
        labels[At(levels + 1 - i)] = data.Model().Group[At(k)].Name[At(i)];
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
        app.RefreshMenus();
        app.Dispatch(QString::fromLatin1(item));
    }
    QString Caption(const char* item)
    {
        app.RefreshMenus();
        return Item(item).isEnabled() ? Item(item).text() : QString();
    }
    // The open window's pages against those of a window opened now on the same data.
    template <class Window>
    void ExpectAsFresh(Window* open, const char* item, const char* what)
    {
        ASSERT_NE(open, nullptr) << item;
        Window* fresh = OpenThrough<Window>(item);
        ASSERT_NE(fresh, nullptr) << item;
        EXPECT_EQ(Sweep::Copies(*open), Sweep::Copies(*fresh)) << what << ": " << item;
        fresh->CloseWindow();
        Sweep::Settle();
    }
    DataWindow* data = nullptr;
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
    };
    for (const Change& change : changes) {
        Show();
        const std::string initial = StateOf(*data);
        // Choices that classifying the cells anew does not keep: a level order of the
        // program's own making and a numeric column treated as categorical.
        ReverseLevels(*data, 2);
        data->TreatColumnAs(6, true);
        data->TypesChanged();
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
        for (int i = 0; i < 3; ++i) Choose("EditUndo");
        EXPECT_EQ(StateOf(*data), initial) << change.what << " all undone";
        EXPECT_EQ(Caption("EditUndo"), QString()) << change.what;
        data->CloseWindow();
        Sweep::Settle();
    }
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
    EXPECT_EQ(pasted->Model().Sheet->Cell(0, 0), QStringLiteral("1"));
    EXPECT_TRUE(pasted->HasUnsavedEdits());
}

} // namespace
