// Rows and columns inserted and deleted through the Edit menu: what Save writes after each
// change, and after Undo back to the file as opened, byte for byte; the windows open on the
// data keep their variables by column, say so when theirs went and have it back on Undo; and
// nothing breaks when every row or the only column goes.
#include "common/ReportCellAt.h"
#include "AppHarness.h"
#include "WindowCopies.h"

#include "analyses/CategoricalWindowAccess.h"
#include "analyses/MultipleRegressionWindowAccess.h"
#include "app/CommandTable.h"
#include "common/DataWindowAccess.h"
#include "common/SavedText.h"
#include "common/TestFiles.h"
#include "model/SheetModel.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QUndoStack>

#include <functional>
#include <string>
#include <vector>

namespace {

// Written as Save writes it: a text of a number's longer form ("1.50") and a scientific one
// stay as written, a missing cell is empty.
const QByteArray kFile = "name,g,x,y\nann,a,1.50,2\nbob,,3e-05,\ncy,b,-4,7.25\ndee,a,,1\n";

struct Step {
    const char* item; // the Edit menu's item
    std::function<void(DataWindow&)> select = {};
};

void Rows(DataWindow& d, int top, int bottom) { DataWindow::Access{d}.Select(top, 0, bottom, 0); }
void Columns(DataWindow& d, int left, int right) { DataWindow::Access{d}.Select(0, left, 0, right); }

struct SaveCase {
    const char* what;
    std::vector<Step> steps;
    QByteArray saved; // what Save writes after the steps
};

class RowsColumnsTest : public AppHarness {
protected:
    void Choose(const char* item)
    {
        app.RefreshMenus();
        app.Dispatch(QString::fromLatin1(item));
    }
    void Do(DataWindow& data, const Step& step)
    {
        data.DataBox()->clearSelection();
        if (step.select) step.select(data);
        Choose(step.item);
    }
    QByteArray SaveAndRead(const QString& path)
    {
        Choose("FileSave");
        return TestFiles::Bytes(path);
    }
};

TEST_F(RowsColumnsTest, SavesEachChangeAndUndoesItBackToTheFileByteForByte)
{
    const SaveCase cases[] = {
        {"two rows deleted", {{"EditDeleteRows", [](DataWindow& d) { Rows(d, 1, 2); }}},
         "name,g,x,y\nann,a,1.50,2\ndee,a,,1\n"},
        {"rows apart deleted",
         {{"EditDeleteRows", [](DataWindow& d) {
               Rows(d, 0, 0);
               Rows(d, 2, 2);
           }}},
         "name,g,x,y\nbob,,3e-05,\ndee,a,,1\n"},
        {"two rows inserted above the second", {{"EditInsertRows", [](DataWindow& d) { Rows(d, 1, 2); }}},
         "name,g,x,y\nann,a,1.50,2\n\"\",,,\n\"\",,,\nbob,,3e-05,\ncy,b,-4,7.25\ndee,a,,1\n"},
        {"a row appended", {{"EditInsertRows"}}, "name,g,x,y\nann,a,1.50,2\nbob,,3e-05,\ncy,b,-4,7.25\ndee,a,,1\n\"\",,,\n"},
        {"columns apart deleted",
         {{"EditDeleteColumns", [](DataWindow& d) {
               Columns(d, 1, 1);
               Columns(d, 3, 3);
           }}},
         "name,x\nann,1.50\nbob,3e-05\ncy,-4\ndee,\n"},
        {"a column inserted before x", {{"EditInsertColumn", [](DataWindow& d) { Columns(d, 2, 2); }}},
         "name,g,X3,x,y\nann,a,,1.50,2\nbob,,,3e-05,\ncy,b,,-4,7.25\ndee,a,,,1\n"},
        {"every row deleted", {{"EditDeleteRows", [](DataWindow& d) { Rows(d, 0, 3); }}}, "name,g,x,y\n"},
        {"rows and columns in turn",
         {{"EditDeleteRows", [](DataWindow& d) { Rows(d, 0, 0); }},
          {"EditInsertColumn", [](DataWindow& d) { Columns(d, 0, 0); }},
          {"EditDeleteColumns", [](DataWindow& d) { Columns(d, 2, 2); }},
          {"EditInsertRows", [](DataWindow& d) { Rows(d, 2, 2); }},
          {"EditDeleteColumns", [](DataWindow& d) { Columns(d, 3, 3); }}},
         "X1,name,x\n,bob,3e-05\n,cy,-4\n\"\",,\n,dee,\n"},
    };
    for (const SaveCase& c : cases) {
        const QString path = OpenFile(QStringLiteral("table.csv"), kFile);
        DataWindow* data = Front();
        ASSERT_NE(data, nullptr);
        for (const Step& step : c.steps) Do(*data, step);
        const int steps = static_cast<int>(c.steps.size());
        ASSERT_EQ(data->UndoStack().index(), steps) << c.what;
        EXPECT_TRUE(data->HasUnsavedEdits()) << c.what;
        EXPECT_EQ(SaveAndRead(path), c.saved) << c.what;
        EXPECT_FALSE(data->HasUnsavedEdits()) << c.what;

        for (int i = 0; i < steps; ++i) Choose("EditUndo");
        EXPECT_TRUE(data->HasUnsavedEdits()) << c.what;
        EXPECT_EQ(SaveAndRead(path), kFile) << c.what << " undone";
        for (int i = 0; i < steps; ++i) Choose("EditRedo");
        EXPECT_TRUE(data->HasUnsavedEdits()) << c.what;
        EXPECT_EQ(SaveAndRead(path), c.saved) << c.what << " redone";
        data->CloseWindow();
        Sweep::Settle();
    }
}

TEST_F(RowsColumnsTest, TheModifiedMarkFollowsUndoToTheSavedState)
{
    OpenFile(QStringLiteral("table.csv"), kFile);
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    Do(*data, {"EditDeleteColumns", [](DataWindow& d) { Columns(d, 1, 1); }});
    EXPECT_TRUE(data->HasUnsavedEdits());
    Choose("EditUndo");
    EXPECT_FALSE(data->HasUnsavedEdits());
    Choose("EditRedo");
    Choose("FileSave");
    EXPECT_FALSE(data->HasUnsavedEdits());
    Choose("EditUndo");
    EXPECT_TRUE(data->HasUnsavedEdits());
    Choose("EditRedo");
    EXPECT_FALSE(data->HasUnsavedEdits());
}

TEST_F(RowsColumnsTest, DeletingNeedsASelectionAndSaysSo)
{
    DataWindow* data = PasteTable(QStringLiteral("a\tb\n1\tx\n2\ty\n"));
    ASSERT_NE(data, nullptr);
    data->DataBox()->clearSelection();
    EXPECT_TRUE(Enabled("EditInsertRows"));
    EXPECT_TRUE(Enabled("EditInsertColumn"));
    EXPECT_FALSE(Enabled("EditDeleteRows"));
    EXPECT_EQ(Item("EditDeleteRows").toolTip(),
              "Needs rows selected in the sheet: click a row's number, or a cell in each row to delete");
    EXPECT_FALSE(Enabled("EditDeleteColumns"));
    EXPECT_EQ(Item("EditDeleteColumns").toolTip(),
              "Needs a column selected in the sheet: Ctrl+click its heading, or click a cell in each column to delete");
    DataWindow::Access{*data}.Select(1, 1, 1, 1);
    EXPECT_TRUE(Enabled("EditDeleteRows"));
    EXPECT_TRUE(Enabled("EditDeleteColumns"));
    Choose("EditDeleteRows");
    app.RefreshMenus();
    EXPECT_EQ(Item("EditUndo").text(), "Undo Delete Row 2");
}

class ColumnWindowsTest : public RowsColumnsTest {
protected:
    // A categorical window on its proportion page, showing the variable named.
    CategoricalWindow* OpenCategorical(const QString& variable)
    {
        auto* window = OpenThrough<CategoricalWindow>("AnalyseCategorical");
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        CategoricalWindow::Access w{*window};
        w.MethodPanel()->setCurrentIndex(1);
        w.VariableMenu()->setCurrentIndex(w.VariableMenu()->findText(variable));
        EXPECT_EQ(w.VariableMenu()->currentText(), variable);
        return window;
    }
};

// A window keeps its variable when a column left of it goes, says so when its own goes, and
// has it back on Undo; a window of another kind (numbers by column) follows the same way.
TEST_F(ColumnWindowsTest, WindowsKeepTheirVariablesByColumn)
{
    DataWindow* data = PasteTable(QStringLiteral("a\tb\tc\td\te\n1\tp\t3\tu\tk\n2\tq\t5\tv\tk\n4\tp\t6\tu\tm\n"
                                                 "3\tq\t1\tv\tm\n5\tp\t2\tv\tk\n"));
    ASSERT_NE(data, nullptr);
    CategoricalWindow* window = OpenCategorical(QStringLiteral("e"));
    ASSERT_NE(window, nullptr);
    CategoricalWindow::Access w{*window};
    const std::vector<QByteArray> shown = Sweep::Copies(*window);
    const QString proportion = w.TestText()->text();

    Do(*data, {"EditDeleteColumns", [](DataWindow& d) { Columns(d, 1, 1); }});
    EXPECT_EQ(w.VariableMenu()->currentText(), "e");
    EXPECT_EQ(Sweep::Copies(*window), shown);
    EXPECT_EQ(w.TestText()->text(), proportion);

    Do(*data, {"EditDeleteColumns", [](DataWindow& d) { Columns(d, 3, 3); }});
    window->Event_Activate();
    w.MethodPanel()->setCurrentIndex(1);
    EXPECT_EQ(w.ZText()->text(), "e is not in the data now.");
    // The others are still offered.
    EXPECT_NE(w.VariableMenu()->findText(QStringLiteral("d")), -1);

    Choose("EditUndo");
    window->Event_Activate();
    EXPECT_EQ(w.VariableMenu()->currentText(), "e");
    EXPECT_EQ(Sweep::Copies(*window), shown);
    Choose("EditUndo");
    EXPECT_EQ(Sweep::Copies(*window), shown);
    Choose("EditRedo");
    Choose("EditRedo");
    window->Event_Activate();
    w.MethodPanel()->setCurrentIndex(1);
    EXPECT_EQ(w.ZText()->text(), "e is not in the data now.");

    // A column inserted left of the variable moves it right; the window stays on it.
    Choose("EditUndo");
    Do(*data, {"EditInsertColumn", [](DataWindow& d) { Columns(d, 0, 0); }});
    window->Event_Activate();
    EXPECT_EQ(w.VariableMenu()->currentText(), "e");
    EXPECT_EQ(Sweep::Copies(*window), shown);
}

// A term ticked on a column that goes is said to be no longer fitted, and the Undo that
// brings the column back ticks it again: the fit is the one shown before.
TEST_F(ColumnWindowsTest, ATermOfADeletedColumnIsTickedAgainOnUndo)
{
    DataWindow* data = PasteTable(QStringLiteral("y\tu\tv\n1\t2\t5\n3\t1\t4\n2\t4\t4\n5\t3\t1\n4\t6\t2\n6\t5\t3\n"));
    ASSERT_NE(data, nullptr);
    auto* window = OpenThrough<MultipleRegressionWindow>("AnalyseMultipleRegression");
    ASSERT_NE(window, nullptr);
    MultipleRegressionWindow::Access w{*window};
    w.YVariableMenu()->setCurrentIndex(w.YVariableMenu()->findText(QStringLiteral("y")));
    for (const char* term : {"u", "v"}) {
        const int row = w.Terms().Find(QString::fromLatin1(term));
        ASSERT_GE(row, 1) << term;
        ReportCellAt(w.ModelBox(), row, 0).setCheckState(Qt::Checked);
    }
    const std::vector<QByteArray> fitted = Sweep::Copies(*window);

    Do(*data, {"EditDeleteColumns", [](DataWindow& d) { Columns(d, 1, 1); }});
    window->Event_Activate();
    EXPECT_NE(Sweep::Copies(*window), fitted);
    Choose("EditUndo");
    window->Event_Activate();
    const int u = w.Terms().Find(QStringLiteral("u"));
    ASSERT_GE(u, 1);
    EXPECT_TRUE(w.Terms().Row(u).Ticked);
    // The same fit; the partial F test compares with the fit before, which the data's change
    // made anew, and is left out.
    const auto fit = [](std::vector<QByteArray> copies) {
        for (QByteArray& copy : copies)
            if (const qsizetype partial = copy.indexOf("Partial F Test"); partial >= 0) copy.truncate(partial);
        return copies;
    };
    EXPECT_EQ(fit(Sweep::Copies(*window)), fit(fitted));
}

// Every window the menus open stays whole while every row goes, or the only column, and
// shows the data again once Undo brings them back.
TEST_F(ColumnWindowsTest, NothingBreaksWhenEveryRowOrTheOnlyColumnGoes)
{
    const struct {
        const char* what;
        QString table;
        Step step;
    } cases[] = {
        {"every row", QStringLiteral("x\ty\tg\n1\t2\ta\n2\t3\tb\n4\t1\ta\n3\t5\tb\n5\t4\ta\n"),
         {"EditDeleteRows", [](DataWindow& d) { Rows(d, 0, 4); }}},
        {"the only column", QStringLiteral("x\n1\n2\n4\n3\n5\n2\n"),
         {"EditDeleteColumns", [](DataWindow& d) { Columns(d, 0, 0); }}},
    };
    for (const auto& c : cases) {
        DataWindow* data = PasteTable(c.table);
        ASSERT_NE(data, nullptr);
        for (const CommandTable::Entry& entry : CommandTable::Entries())
            if (std::holds_alternative<CommandTable::OpensChild>(entry.does)) {
                app.ChangeFrontDataWindow(data);
                Choose(entry.name);
            }
        app.ChangeFrontDataWindow(data);
        const std::uint64_t opened = data->Revision();
        Do(*data, c.step);
        EXPECT_GT(data->Revision(), opened) << c.what;
        for (const QPointer<DataChild>& child : data->Children())
            if (auto* window = qobject_cast<ChildWindow*>(child.data())) {
                window->Event_Activate();
                Sweep::Copies(*window);
            }
        Choose("EditUndo");
        EXPECT_EQ(SavedText(data->Doc().Sheet()), QString(c.table).replace(u'\t', u',')) << c.what;
        for (const QPointer<DataChild>& child : data->Children())
            if (auto* window = qobject_cast<ChildWindow*>(child.data())) {
                window->Event_Activate();
                EXPECT_TRUE(window->ShowsCurrentData()) << c.what << ": " << window->windowTitle().toStdString();
            }
        data->CloseWindow();
        Sweep::Settle();
    }
}

} // namespace
