// What the user chose and what the windows show stay true through the edits that are not
// about them, on R's data sets as a user opens them: the types chosen with Edit > Types and
// the levels' order through a column written, the colour legend and the Colour submenu as
// the colouring and the variables stand, the sort arrow as the history stands, what Edit >
// Undo names while a cell is typed, the colouring and slices an editing sheet switched off
// as part of its change, and the sample windows Undo and Redo leave. An open window shows
// what the same window opened afresh shows, after the change and after its Undo.
#include "WindowCopies.h"
#include "analyses/CategoricalWindow.h"
#include "analyses/CategoricalWindowAccess.h"
#include "common/CutWindowAccess.h"
#include "common/DataWindowAccess.h"
#include "data/ColumnWriter.h"
#include "data/CutWindow.h"
#include "data/DataSheetView.h"
#include "data/LabelWindow.h"
#include "edit/CalculateWindowAccess.h"
#include "edit/EditHarness.h"
#include "edit/OrderWindowAccess.h"
#include "edit/SampleWindow.h"
#include "edit/TransformWindowAccess.h"
#include "edit/TypeWindowAccess.h"
#include "platform/qt/FileDialogs.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QUndoStack>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace EditTest;

// Each variable's kinds and levels in their order, as every window reads them.
std::string TypesOf(const DataModel& model, int columns)
{
    std::string types;
    for (int c = 1; c <= columns && c <= UBound(model.Variable()); ++c) {
        const int k = model.CategoricalOfColumn(c);
        const int n = model.NumericOfColumn(c);
        types += model.Variable()[At(c)].toStdString() + ':';
        if (n > 0) types += model.TreatAsContinuous()[At(n)] ? " numeric" : " numeric(off)";
        if (k > 0) {
            types += model.TreatAsCategorical()[At(k)] ? " levels" : " levels(off)";
            for (int i = 1; i <= model.Groups()[At(k)]; ++i) types += ' ' + model.Group()[At(k)].Name[At(i)].toStdString();
        }
        types += '\n';
    }
    return types;
}

std::vector<std::string> LevelTexts(const DataModel& model, const QString& name)
{
    const int k = model.CategoricalID(name);
    std::vector<std::string> levels;
    for (int i = 1; k > 0 && i <= model.Groups()[At(k)]; ++i) levels.push_back(model.Group()[At(k)].Name[At(i)].toStdString());
    return levels;
}

class KeptStateTest : public SheetTest {
protected:
    // One of R's data sets as write.csv wrote it, opened as File > Open opens it.
    DataWindow* OpenData(const char* name)
    {
        app.ImportFromFolderItem(QStringLiteral(TAVRIN_APP_FIXTURES "/") + QString::fromLatin1(name));
        DataWindow* opened = Front();
        EXPECT_NE(opened, nullptr) << name;
        return opened;
    }
    // A click on the data window's frame, which brings it to the front.
    void Click(DataWindow* window)
    {
        frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
        ASSERT_EQ(Front(), window);
    }
    void Choose(const char* item)
    {
        app.RefreshMenus();
        app.Dispatch(QString::fromLatin1(item));
        Settle();
    }
    QString Caption(const char* item)
    {
        app.RefreshMenus();
        return Item(item).isEnabled() ? Item(item).text() : QString();
    }
    // The items of Edit > Colour as the front data window filled them.
    std::vector<QString> ColourItems()
    {
        std::vector<QString> items;
        for (const QAction* action : app.EditColour()->actions()) items.push_back(action->text());
        return items;
    }
    // None and every variable of the data window.
    static std::vector<QString> ColourChoices(const DataWindow& data)
    {
        std::vector<QString> choices{QStringLiteral("None")};
        for (int c = 1; c <= UBound(data.Model().Variable()); ++c) choices.push_back(data.Model().Variable()[At(c)]);
        return choices;
    }
    // Chooses the item of Edit > Colour.
    void ColourBy(const QString& name)
    {
        app.RefreshMenus();
        for (QAction* action : app.EditColour()->actions())
            if (action->text() == name) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "Edit > Colour has no item " << name.toStdString();
    }
    static bool LegendShown(const DataWindow& data) { return data.ColourLabels() && data.ColourLabels()->isVisible(); }
    static std::vector<QString> LegendRows(const DataWindow& data)
    {
        return data.ColourLabels() ? data.ColourLabels()->RowTexts() : std::vector<QString>{};
    }
    // Edit > Types with the variable ticked categorical.
    void MakeCategorical(const QString& name)
    {
        auto* types = OpenSheet<TypeWindow>("EditTypes");
        ASSERT_NE(types, nullptr);
        const QList<QListWidgetItem*> rows = TypeWindow::Access{*types}.VariablesBox()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        rows.front()->setCheckState(Qt::Checked);
        Buttons(*types).ActionButton()->click();
        Settle();
    }
    // Edit > Sample of the first size offered.
    DataWindow* DrawSample()
    {
        auto* sheet = OpenSheet<SampleWindow>("EditSample");
        EXPECT_NE(sheet, nullptr);
        if (!sheet) return nullptr;
        Buttons(*sheet).ActionButton()->click();
        Settle();
        return Front();
    }
    // The categorical window with the variable chosen.
    CategoricalWindow* OpenCategorical(const QString& name)
    {
        auto* window = OpenThrough<CategoricalWindow>("AnalyseCategorical");
        EXPECT_NE(window, nullptr);
        if (window) AnalysesTest::Choose(CategoricalWindow::Access{*window}.VariableMenu(), name);
        return window;
    }
    // What the open window shows on every page, once clicked (a typed cell shows at the next
    // activation), against a window opened now on the same data with the same level chosen
    // (which the open window keeps by its label).
    void ExpectAsFresh(CategoricalWindow* open, const QString& name, const std::string& what)
    {
        ASSERT_NE(open, nullptr) << what;
        open->Event_Activate();
        CategoricalWindow* fresh = OpenCategorical(name);
        ASSERT_NE(fresh, nullptr) << what;
        AnalysesTest::Choose(CategoricalWindow::Access{*fresh}.ShowMenu(), CategoricalWindow::Access{*open}.ShowMenu()->currentText());
        EXPECT_EQ(Sweep::Copies(*open), Sweep::Copies(*fresh)) << what;
        fresh->CloseWindow();
        Sweep::Settle();
    }
};

// Types ticks cyl categorical; a column written then (Combine, Transform) leaves cyl
// categorical with its levels in their order: the categorical window, the colour legend and
// the Colour submenu (which lists the new column at once) show what fresh ones do, and Undo
// puts back the data, the colouring the sheet switched off and the menu as they were.
TEST_F(KeptStateTest, AColumnWrittenKeepsEveryOtherVariablesTypeAndLevels)
{
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"Combine mpg - disp", [this] {
             auto* sheet = OpenSheet<CalculateWindow>("EditDifference");
             ASSERT_NE(sheet, nullptr);
             CalculateWindow::Access reach{*sheet};
             AnalysesTest::Choose(reach.XMenu(), QStringLiteral("mpg"));
             AnalysesTest::Choose(reach.YMenu(), QStringLiteral("disp"));
             AnalysesTest::Choose(reach.CombineMenu(), QStringLiteral("X-Y"));
             Buttons(*sheet).ActionButton()->click();
             Settle();
         }},
        {"Transform Log10 disp", [this] {
             auto* sheet = OpenSheet<TransformWindow>("EditTransform");
             ASSERT_NE(sheet, nullptr);
             TransformWindow::Access reach{*sheet};
             AnalysesTest::Choose(reach.XMenu(), QStringLiteral("disp"));
             AnalysesTest::Choose(reach.TMenu(), QStringLiteral("Log10"));
             Buttons(*sheet).ActionButton()->click();
             Settle();
         }},
    };
    const QString cyl = QStringLiteral("cyl");
    for (const auto& [what, write] : writers) {
        data = OpenData("mtcars.csv");
        ASSERT_NE(data, nullptr);
        MakeCategorical(cyl);
        ASSERT_EQ(LevelTexts(data->Model(), cyl).size(), 3u) << what;
        CategoricalWindow* categorical = OpenCategorical(cyl);
        ColourBy(cyl);
        const std::vector<QString> legend = LegendRows(*data);
        ASSERT_EQ(legend.size(), 3u) << what;
        const int columns = Columns();
        const std::string types = TypesOf(data->Model(), columns);
        const int steps = data->UndoStack().index();

        write();
        ASSERT_EQ(Columns(), columns + 1) << what;
        EXPECT_EQ(TypesOf(data->Model(), columns), types) << what;
        EXPECT_EQ(ColourItems(), ColourChoices(*data)) << what;
        ExpectAsFresh(categorical, cyl, what);
        ColourBy(cyl);
        EXPECT_EQ(LegendRows(*data), legend) << what;
        ColourBy(QStringLiteral("None"));

        // Back past the colourings to the column written: one step, the colouring the sheet
        // switched off with it.
        for (int i = 0; i < 3; ++i) Choose("EditUndo");
        EXPECT_EQ(data->UndoStack().index(), steps) << what;
        EXPECT_EQ(Columns(), columns) << what;
        EXPECT_EQ(TypesOf(data->Model(), columns), types) << what;
        EXPECT_EQ(LegendRows(*data), legend) << what << " undone";
        EXPECT_EQ(ColourItems(), ColourChoices(*data)) << what << " undone";
        ExpectAsFresh(categorical, cyl, std::string(what) + " undone");
        data->CloseWindow();
        Settle();
    }
}

// Colour > None, or Undo of the colouring, leaves no legend: none comes back when the data
// window is clicked again after another, and Copy Legend copies nothing.
TEST_F(KeptStateTest, NoLegendOnceTheColouringIsOff)
{
    DataWindow* warp = OpenData("warpbreaks.csv");
    DataWindow* cars = OpenData("mtcars.csv");
    ASSERT_TRUE(warp && cars);
    for (const bool undo : {false, true}) {
        Click(warp);
        ColourBy(QStringLiteral("tension"));
        ASSERT_TRUE(LegendShown(*warp));
        if (undo) Choose("EditUndo");
        else ColourBy(QStringLiteral("None"));
        EXPECT_EQ(warp->Model().ColourVariable(), 0);
        for (DataWindow* front : {cars, warp}) {
            Click(front);
            EXPECT_FALSE(LegendShown(*warp)) << (undo ? "undone" : "none") << ", " << front->windowTitle().toStdString() << " in front";
            QGuiApplication::clipboard()->clear();
            app.Dispatch(QStringLiteral("EditCopyLegend"));
            const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
            EXPECT_FALSE(copied && copied->hasImage()) << (undo ? "undone" : "none");
            EXPECT_EQ(ColourItems(), ColourChoices(*front));
            EXPECT_TRUE(app.EditColour()->actions().front()->isChecked());
        }
    }
}

// The heading the sort arrow stands on and its direction; -1 (ascending) when it is hidden.
using HeadingArrow = std::pair<int, Qt::SortOrder>;
HeadingArrow SortArrow(const QHeaderView& header)
{
    return header.isSortIndicatorShown() ? HeadingArrow{header.sortIndicatorSection(), header.sortIndicatorOrder()}
                                         : HeadingArrow{-1, Qt::AscendingOrder};
}

// The arrow of a sort stands on the heading of the newest sort done as the history stands;
// a click then flips the direction the arrow shows.
TEST_F(KeptStateTest, TheSortArrowFollowsUndoAndRedo)
{
    data = OpenData("mtcars.csv");
    ASSERT_NE(data, nullptr);
    QHeaderView& header = *data->DataBox()->horizontalHeader();
    using Arrow = HeadingArrow;
    const auto arrow = [&] { return SortArrow(header); };
    const Arrow none{-1, Qt::AscendingOrder}, mpg{1, Qt::AscendingOrder}, cyl{2, Qt::AscendingOrder},
        cylDown{2, Qt::DescendingOrder};
    emit header.sectionClicked(1);
    emit header.sectionClicked(2);
    emit header.sectionClicked(2);
    EXPECT_EQ(arrow(), cylDown);
    const std::pair<const char*, Arrow> steps[] = {{"EditUndo", cyl}, {"EditUndo", mpg}, {"EditUndo", none},
                                                   {"EditRedo", mpg}, {"EditRedo", cyl}};
    for (const auto& [item, shown] : steps) {
        Choose(item);
        EXPECT_EQ(arrow(), shown) << item << " to " << data->UndoStack().index();
    }
    emit header.sectionClicked(2);
    EXPECT_EQ(arrow(), cylDown);
    Choose("EditUndo");
    Choose("EditUndo");
    // The undone sorts by cyl leave it unsorted: its next click sorts ascending.
    EXPECT_EQ(arrow(), mpg);
    emit header.sectionClicked(2);
    EXPECT_EQ(arrow(), cyl);
}

// A column inserted or deleted moves the arrow with its heading; a sorted column deleted takes
// the arrow away, and Undo brings both back, the direction a click gives included.
TEST_F(KeptStateTest, TheSortArrowFollowsItsColumnWhenColumnsComeAndGo)
{
    data = OpenData("mtcars.csv");
    ASSERT_NE(data, nullptr);
    QHeaderView& header = *data->DataBox()->horizontalHeader();
    using Arrow = HeadingArrow;
    const auto arrow = [&] { return SortArrow(header); };
    const auto column = [&](const char* item, int c) {
        data->DataBox()->clearSelection();
        DataWindow::Access{*data}.Select(0, c, 0, c);
        Choose(item);
    };
    emit header.sectionClicked(2);
    const Arrow cyl{2, Qt::AscendingOrder}, moved{3, Qt::AscendingOrder}, none{-1, Qt::AscendingOrder};
    ASSERT_EQ(arrow(), cyl);
    column("EditInsertColumn", 0);
    EXPECT_EQ(arrow(), moved);
    Choose("EditUndo");
    EXPECT_EQ(arrow(), cyl);
    Choose("EditRedo");
    EXPECT_EQ(arrow(), moved);
    // Two columns right of it, in one step: the insert before is followed as it was made.
    data->DataBox()->clearSelection();
    DataWindow::Access{*data}.Select(0, 5, 0, 6);
    Choose("EditDeleteColumns");
    EXPECT_EQ(arrow(), moved);
    column("EditDeleteColumns", 3);
    EXPECT_EQ(arrow(), none);
    Choose("EditUndo");
    EXPECT_EQ(arrow(), moved);
    emit header.sectionClicked(3);
    EXPECT_EQ(arrow(), (Arrow{3, Qt::DescendingOrder}));
}

// A sheet that needs every observation switches the colouring and the slice off; that is
// part of its change: one step, which Undo takes back whole.
TEST_F(KeptStateTest, ASampleTakesTheColouringAndSliceItSwitchedOff)
{
    messages.Answer = Platform::SaveAnswer::DontSave;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a colouring", [this] { ColourBy(QStringLiteral("tension")); }},
        {"a slice", [this] {
             Choose("EditSlice");
             ASSERT_EQ(UBound(data->Slices()), 1);
             ASSERT_TRUE(CutWindow::Access{*data->Slices()[1]}.Tick(QStringLiteral("A")));
         }},
    };
    for (const auto& [what, prepare] : cases) {
        data = OpenData("warpbreaks.csv");
        ASSERT_NE(data, nullptr);
        prepare();
        const int steps = data->UndoStack().index();
        const int colour = data->Model().ColourVariable();
        const auto inside = data->Model().Sliced();
        const std::size_t windows = AppServices::Current().OpenDataWindows().size();
        DataWindow* sample = DrawSample();
        ASSERT_NE(sample, data) << what;
        EXPECT_EQ(data->UndoStack().index(), steps + 1) << what;
        Click(data);
        EXPECT_EQ(Caption("EditUndo"), QStringLiteral("Undo Sample")) << what;
        Choose("EditUndo");
        EXPECT_EQ(AppServices::Current().OpenDataWindows().size(), windows) << what;
        EXPECT_EQ(data->UndoStack().index(), steps) << what;
        EXPECT_EQ(data->Model().ColourVariable(), colour) << what;
        EXPECT_EQ(LegendShown(*data), colour > 0) << what;
        EXPECT_EQ(data->Model().Sliced(), inside) << what;
        Choose("EditRedo");
        EXPECT_EQ(AppServices::Current().OpenDataWindows().size(), windows + 1) << what;
        EXPECT_EQ(data->Model().ColourVariable(), 0) << what;
        frame.Area()->closeAllSubWindows();
        Settle();
    }
}

// While a cell is typed, Undo names the typing, which it commits and undoes, and Redo,
// which would find nothing left to redo once the typing is committed, is not offered.
TEST_F(KeptStateTest, UndoNamesTheCellBeingTyped)
{
    data = OpenData("mtcars.csv");
    ASSERT_NE(data, nullptr);
    ColumnWriter::WriteAll(*data, {QStringLiteral("PC1")}, {std::vector<QString>(32, QStringLiteral("1"))});
    DataSheetView& view = *data->DataBox();
    const auto type = [&](const QString& text) {
        const QModelIndex cell = view.model()->index(0, 1);
        view.setCurrentIndex(cell);
        view.edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
    };
    type(QStringLiteral("99"));
    EXPECT_EQ(Caption("EditUndo"), QStringLiteral("Undo Typing"));
    Choose("EditUndo");
    EXPECT_EQ(data->Model().Sheet()->Cell(0, 1), QStringLiteral("21"));
    EXPECT_EQ(Columns(), 13);
    EXPECT_EQ(Caption("EditRedo"), QStringLiteral("Redo Typing"));
    type(QStringLiteral("98"));
    EXPECT_EQ(Caption("EditRedo"), QString());
    EXPECT_EQ(Caption("EditUndo"), QStringLiteral("Undo Typing"));
    // The text the cell holds already is no change.
    type(QStringLiteral("21"));
    EXPECT_EQ(Caption("EditUndo"), QStringLiteral("Undo Store"));
}

// A sample window the user edited or saved is the user's: the source's Undo leaves it
// open, and its Redo opens the sample again under a title no open window carries.
TEST_F(KeptStateTest, UndoLeavesASampleTheUserKeptAndRedoTitlesTheNewOneApart)
{
    messages.Answer = Platform::SaveAnswer::DontSave;
    Platform::RecordingFileDialogs dialogs;
    dialogs.Answer = folder.filePath(QStringLiteral("sample.csv"));
    const std::pair<const char*, std::function<void(DataWindow&)>> cases[] = {
        {"edited", [](DataWindow& s) { DataWindow::Access{s}.Edit(0, 0, QStringLiteral("1")); }},
        {"saved", [](DataWindow& s) {
             s.MenuAction(Command::FileSaveAs);
             EXPECT_FALSE(s.HasUnsavedEdits());
         }},
    };
    for (const auto& [what, keep] : cases) {
        data = OpenData("warpbreaks.csv");
        ASSERT_NE(data, nullptr);
        QPointer<DataWindow> sample = DrawSample();
        ASSERT_TRUE(sample && sample != data) << what;
        keep(*sample);
        Click(data);
        Choose("EditUndo");
        EXPECT_TRUE(sample) << what;
        const std::vector<DataWindow*> kept = AppServices::Current().OpenDataWindows();
        EXPECT_NE(std::find(kept.begin(), kept.end(), sample.data()), kept.end()) << what;
        Click(data);
        Choose("EditRedo");
        std::set<QString> titles;
        const std::vector<DataWindow*> open = AppServices::Current().OpenDataWindows();
        for (const DataWindow* window : open) titles.insert(window->windowTitle());
        EXPECT_EQ(titles.size(), open.size()) << what;
        EXPECT_EQ(open.size(), 3u) << what;
        frame.Area()->closeAllSubWindows();
        Settle();
    }
}

// Edit > Order puts p, q, r (counted so) as r, q, p; the one r typed over as s leaves q, p
// and the new level s after them, in the model, a categorical window, the legend and the
// order sheet alike; Undo brings back r, q, p.
TEST_F(KeptStateTest, ANewLevelTypedComesAfterTheOrderChosen)
{
    const QString v = QStringLiteral("v");
    Show(QStringLiteral("v\tx\np\t1\nq\t2\nr\t3\np\t4\nq\t5\np\t6\n"));
    CategoricalWindow* categorical = OpenCategorical(v);
    auto* order = OpenSheet<OrderWindow>("EditOrder");
    ASSERT_NE(order, nullptr);
    OrderWindow::Access reach{*order};
    ASSERT_TRUE(reach.LastToTop());
    ASSERT_TRUE(reach.Levels().moveRow(QModelIndex(), 2, QModelIndex(), 1));
    Buttons(*order).ActionButton()->click();
    Settle();
    const std::vector<std::string> chosen = {"r", "q", "p"};
    ASSERT_EQ(LevelTexts(data->Model(), v), chosen);

    DataWindow::Access{*data}.Edit(2, 0, QStringLiteral("s"));
    const std::vector<std::string> typed = {"q", "p", "s"};
    EXPECT_EQ(LevelTexts(data->Model(), v), typed);
    ExpectAsFresh(categorical, v, "s typed");
    ColourBy(v);
    EXPECT_EQ(LegendRows(*data), (std::vector<QString>{"q (2)", "p (3)", "s (1)"}));
    ColourBy(QStringLiteral("None"));
    auto* listed = OpenSheet<OrderWindow>("EditOrder");
    ASSERT_NE(listed, nullptr);
    std::vector<std::string> rows;
    for (int r = 0; r < OrderWindow::Access{*listed}.Levels().Count(); ++r)
        rows.push_back(OrderWindow::Access{*listed}.Levels().Text(r).toStdString());
    EXPECT_EQ(rows, typed);
    Buttons(*listed).CancelButton()->click();
    Settle();

    Choose("EditUndo"); // the colouring switched off
    Choose("EditUndo"); // the colouring
    Choose("EditUndo"); // the typing
    EXPECT_EQ(LevelTexts(data->Model(), v), chosen);
    ExpectAsFresh(categorical, v, "s undone");
}

} // namespace
