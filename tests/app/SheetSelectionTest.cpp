// The sheet selects as a spreadsheet does, through the real window's mouse and keys: a click
// selects a cell, Shift+click a range, a row number its row, a heading with Ctrl (or its menu)
// its column, a plain heading click sorts, Ctrl+A selects everything. Delete Row(s) and Delete
// Column(s) act on what the selection names and Undo names it; Copy copies the selected range
// as TAB text; Paste writes TAB text at the selection as one step, growing the table, or
// refuses it with the reason and changes nothing.
#include "AppHarness.h"

#include "common/DataWindowAccess.h"
#include "common/SavedText.h"
#include "data/DataSheetView.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <string>
#include <vector>

namespace {

const QString kTable = QStringLiteral("a\tb\tc\n1\tp\t10\n2\tq\t20\n3\tp\t30\n4\tq\t40\n");

class SheetSelectionTest : public AppHarness {
public:
    void SetUp() override
    {
        data = PasteTable(kTable);
        ASSERT_NE(data, nullptr);
        QCoreApplication::processEvents();
    }
    DataSheetView& Sheet() { return *data->DataBox(); }
    const SheetModel& Cells() { return data->Doc().Sheet(); }
    void ClickCell(int row, int column, Qt::KeyboardModifiers keys = {})
    {
        const QModelIndex index = Cells().index(row, column);
        Sheet().scrollTo(index);
        QTest::mouseClick(Sheet().viewport(), Qt::LeftButton, keys, Sheet().visualRect(index).center());
    }
    void ClickRowNumber(int row, Qt::KeyboardModifiers keys = {})
    {
        QHeaderView& numbers = *Sheet().verticalHeader();
        QTest::mouseClick(numbers.viewport(), Qt::LeftButton, keys,
                          QPoint(numbers.width() / 2, numbers.sectionViewportPosition(row) + numbers.sectionSize(row) / 2));
    }
    void ClickHeading(int column, Qt::KeyboardModifiers keys = {})
    {
        QHeaderView& headings = *Sheet().horizontalHeader();
        QTest::mouseClick(headings.viewport(), Qt::LeftButton, keys,
                          QPoint(headings.sectionViewportPosition(column) + headings.sectionSize(column) / 2, headings.height() / 2));
    }
    void Choose(const char* item)
    {
        app.RefreshMenus();
        app.Dispatch(QString::fromLatin1(item));
    }
    QString UndoText()
    {
        app.RefreshMenus();
        return Item("EditUndo").text();
    }
    std::vector<QString> Headings()
    {
        std::vector<QString> headings;
        for (int c = 0; c < Cells().ColumnCount(); ++c) headings.push_back(Cells().Heading(c));
        return headings;
    }
    std::vector<QString> Column(int c)
    {
        std::vector<QString> cells;
        for (int r = 0; r < Cells().RowCount(); ++r) cells.push_back(Cells().Cell(r, c));
        return cells;
    }
    // Triggers the item of that text in the heading's contextual menu.
    void FromHeadingMenu(int column, const QString& item)
    {
        QMenu* menu = data->HeadingMenu(column);
        bool found = false;
        for (QAction* action : menu->actions())
            if (action->text() == item) {
                action->trigger();
                found = true;
                break;
            }
        EXPECT_TRUE(found) << item.toStdString();
        delete menu;
    }

    DataWindow* data = nullptr;
};

// One click selects one cell: Delete Column(s) then takes that column alone (it took every
// column when a click selected the whole row), and the title stays.
TEST_F(SheetSelectionTest, AClickSelectsACellAndDeleteColumnsTakesItsColumnOnly)
{
    ClickCell(1, 1);
    EXPECT_EQ(Sheet().selectionModel()->selectedIndexes().size(), 1);
    EXPECT_TRUE(Enabled("EditDeleteRows"));
    EXPECT_TRUE(Enabled("EditDeleteColumns"));
    Choose("EditDeleteColumns");
    EXPECT_EQ(Headings(), (std::vector<QString>{"a", "c"}));
    EXPECT_EQ(Cells().RowCount(), 4);
    EXPECT_EQ(data->windowTitle(), "Untitled");
    EXPECT_EQ(UndoText(), "Undo Delete Column b");
    Choose("EditUndo");
    EXPECT_EQ(SavedText(Cells()), QString(kTable).replace(u'\t', u','));
}

// Each command's Undo names what it acted on, chosen as the user selects.
TEST_F(SheetSelectionTest, UndoNamesWhatWasInsertedOrDeleted)
{
    const struct {
        const char* item;
        std::function<void(SheetSelectionTest&)> select;
        const char* undo;
    } cases[] = {
        {"EditDeleteRows", [](SheetSelectionTest& t) { t.ClickCell(2, 0); }, "Undo Delete Row 3"},
        {"EditDeleteRows",
         [](SheetSelectionTest& t) {
             t.ClickCell(0, 0);
             t.ClickCell(2, 1, Qt::ShiftModifier);
         },
         "Undo Delete 3 Rows"},
        {"EditDeleteColumns",
         [](SheetSelectionTest& t) {
             t.ClickCell(3, 0);
             t.ClickCell(3, 2, Qt::ControlModifier);
         },
         "Undo Delete 2 Columns"},
        {"EditInsertRows", [](SheetSelectionTest& t) { t.ClickRowNumber(1); }, "Undo Insert Row 2"},
        {"EditInsertRows",
         [](SheetSelectionTest& t) {
             t.ClickRowNumber(1);
             t.ClickRowNumber(3, Qt::ShiftModifier);
         },
         "Undo Insert 3 Rows"},
        {"EditInsertColumn", [](SheetSelectionTest& t) { t.ClickCell(0, 2); }, "Undo Insert Column X3"},
    };
    for (const auto& c : cases) {
        c.select(*this);
        Choose(c.item);
        EXPECT_EQ(UndoText(), QString::fromLatin1(c.undo)) << c.undo;
        Choose("EditUndo");
        EXPECT_EQ(SavedText(Cells()), QString(kTable).replace(u'\t', u',')) << c.undo;
    }
}

// A row number selects its row, Shift+click on another the rows between; rows selected so
// name no column, so Delete Column(s) is greyed rather than taking every column.
TEST_F(SheetSelectionTest, RowNumbersSelectRowsForDeleteRowsAndNameNoColumn)
{
    ClickRowNumber(1);
    ClickRowNumber(2, Qt::ShiftModifier);
    EXPECT_EQ(data->SelectedRows(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(data->SelectedColumns().empty());
    EXPECT_FALSE(Enabled("EditDeleteColumns"));
    Choose("EditDeleteRows");
    EXPECT_EQ(Column(0), (std::vector<QString>{"1", "4"}));
    EXPECT_EQ(Headings().size(), 3u);
    EXPECT_EQ(UndoText(), "Undo Delete 2 Rows");
}

// A plain heading click sorts and selects nothing; with Ctrl it selects its column and sorts
// nothing, and a column selected so names no row. The heading's menu selects, inserts,
// deletes (every column selected whole, when it is one of them) and sorts.
TEST_F(SheetSelectionTest, HeadingsSortWhenClickedAndSelectTheirColumnWithCtrlOrTheirMenu)
{
    ClickHeading(1);
    EXPECT_EQ(Column(1), (std::vector<QString>{"p", "p", "q", "q"}));
    EXPECT_FALSE(Sheet().selectionModel()->hasSelection());
    EXPECT_EQ(UndoText(), "Undo Sort");
    const int sorted = data->UndoStack().index();

    ClickHeading(0, Qt::ControlModifier);
    ClickHeading(2, Qt::ControlModifier);
    EXPECT_EQ(data->UndoStack().index(), sorted);
    EXPECT_TRUE(Sheet().selectionModel()->isColumnSelected(0));
    EXPECT_TRUE(Sheet().selectionModel()->isColumnSelected(2));
    EXPECT_EQ(data->SelectedColumns(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(data->SelectedRows().empty());
    EXPECT_FALSE(Enabled("EditDeleteRows"));
    // Ctrl+click on a column selected takes it out again.
    ClickHeading(0, Qt::ControlModifier);
    EXPECT_EQ(data->SelectedColumns(), (std::vector<int>{2}));
    ClickHeading(0, Qt::ControlModifier);

    QMenu* menu = data->HeadingMenu(2);
    QStringList items;
    for (const QAction* action : menu->actions()) items << action->text();
    delete menu;
    EXPECT_EQ(items, (QStringList{"Select Column", "Insert Column", "Rename Column...", "Delete 2 Columns", "", "Sort Ascending", "Sort Descending"}));
    FromHeadingMenu(2, QStringLiteral("Delete 2 Columns"));
    EXPECT_EQ(Headings(), (std::vector<QString>{"b"}));
    Choose("EditUndo");

    FromHeadingMenu(1, QStringLiteral("Select Column"));
    EXPECT_EQ(data->SelectedColumns(), (std::vector<int>{1}));
    EXPECT_EQ(Sheet().selectionModel()->selectedIndexes().size(), 4);
    FromHeadingMenu(0, QStringLiteral("Insert Column"));
    EXPECT_EQ(Headings(), (std::vector<QString>{"X1", "a", "b", "c"}));
    EXPECT_EQ(UndoText(), "Undo Insert Column X1");
    Choose("EditUndo");
    FromHeadingMenu(2, QStringLiteral("Sort Descending"));
    EXPECT_EQ(Column(2), (std::vector<QString>{"40", "30", "20", "10"}));
    FromHeadingMenu(0, QStringLiteral("Delete Column"));
    EXPECT_EQ(Headings(), (std::vector<QString>{"b", "c"}));
}

// Ctrl+A selects every cell while the sheet has the keys; Esc selects nothing.
TEST_F(SheetSelectionTest, CtrlASelectsEverythingAndEscNothing)
{
    ClickCell(0, 0);
    Sheet().setFocus();
    QTest::keyClick(&Sheet(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(SheetSelection::All(Sheet().Selected()));
    EXPECT_EQ(data->SelectedRows(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(data->SelectedColumns(), (std::vector<int>{0, 1, 2}));
    QTest::keyClick(&Sheet(), Qt::Key_Escape);
    EXPECT_FALSE(Sheet().selectionModel()->hasSelection());
}

// Copy takes the rows and columns holding a selected cell as TAB text; with nothing selected,
// or everything, the whole sheet with its headings, as before.
TEST_F(SheetSelectionTest, CopyTakesTheSelectedRangeAsTabText)
{
    const auto copied = [this] {
        Choose("EditCopy");
        return QGuiApplication::clipboard()->text();
    };
    ClickCell(1, 1);
    ClickCell(2, 2, Qt::ShiftModifier);
    EXPECT_EQ(copied(), "q\t20\np\t30\n");
    ClickCell(3, 0, Qt::ControlModifier);
    EXPECT_EQ(copied(), "2\tq\t20\n3\tp\t30\n4\tq\t40\n");
    ClickHeading(1, Qt::ControlModifier);
    EXPECT_EQ(copied(), "1\tp\t10\n2\tq\t20\n3\tp\t30\n4\tq\t40\n");
    Sheet().clearSelection();
    EXPECT_EQ(copied(), kTable);
    Sheet().selectAll();
    EXPECT_EQ(copied(), kTable);
}

// TAB text pasted at a cell fills the range from it as one step of the history; where it runs
// past the table, rows and columns (named as blank headings are, judged by their cells) are
// added in that step, and Undo takes the whole paste back.
TEST_F(SheetSelectionTest, PasteFillsARangeAndGrowsTheTableInOneStep)
{
    const QString before = SavedText(Cells());
    const int documents = Documents();
    const int steps = data->UndoStack().index();
    ClickCell(3, 1);
    SetClipboard(QStringLiteral("r\t50\t7\r\ns\t60\t8\r\n"));
    Paste();
    EXPECT_EQ(Documents(), documents);
    EXPECT_EQ(data->UndoStack().index(), steps + 1);
    EXPECT_EQ(UndoText(), "Undo Paste");
    const QString after = QStringLiteral("a,b,c,X4\n1,p,10,\n2,q,20,\n3,p,30,\n4,r,50,7\n,s,60,8\n");
    EXPECT_EQ(SavedText(Cells()), after);
    EXPECT_TRUE(data->Model().IsContinuousColumn(4));
    EXPECT_TRUE(data->Model().IsContinuousColumn(3));
    EXPECT_EQ(Sheet().selectionModel()->selectedIndexes().size(), 6);
    EXPECT_EQ(data->SelectedRows(), (std::vector<int>{3, 4}));
    Choose("EditUndo");
    EXPECT_EQ(SavedText(Cells()), before);
    EXPECT_EQ(data->UndoStack().index(), steps);
    Choose("EditRedo");
    EXPECT_EQ(SavedText(Cells()), after);
    Choose("EditUndo");

    // Within the table, a short line leaves its last cells empty: the block is a rectangle.
    ClickCell(0, 0);
    SetClipboard(QStringLiteral("9\tz\n8"));
    Paste();
    EXPECT_EQ(SavedText(Cells()), "a,b,c\n9,z,10\n8,,20\n3,p,30\n4,q,40\n");
    EXPECT_EQ(data->UndoStack().index(), steps + 1);

    // A brace list is a table whole, and nothing selected pastes a table: each a new window.
    ClickCell(0, 0);
    SetClipboard(QStringLiteral("{{1, 2}, {3, 4}}"));
    Paste();
    EXPECT_EQ(Documents(), documents + 1);
    app.ChangeFrontDataWindow(data);
    frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(data->parentWidget()));
    Sheet().clearSelection();
    SetClipboard(QStringLiteral("u\tv\n1\t2\n"));
    Paste();
    EXPECT_EQ(Documents(), documents + 2);
}

// What a paste cannot place is refused with the reason, and nothing changes.
TEST_F(SheetSelectionTest, APasteThatCannotBePlacedChangesNothing)
{
    const QString before = SavedText(Cells());
    const int steps = data->UndoStack().index();
    const auto refused = [&](const char* what, const QString& text, const std::string& reason) {
        messages.Sentences.clear();
        SetClipboard(text);
        Paste();
        EXPECT_EQ(messages.Sentences, (std::vector<std::string>{"Could not paste the data here. " + reason + "."})) << what;
        EXPECT_EQ(SavedText(Cells()), before) << what;
        EXPECT_EQ(data->UndoStack().index(), steps) << what;
    };
    DataWindow::Access{*data}.Refuse(2);
    ClickCell(1, 1);
    refused("a column of the program's", QStringLiteral("x\ty\n"),
            "Column \u201C" "c\u201D was made by a command, and its cells take no typing: paste beside it");
    {
        const TextImport::LoweredRowBound bound(5);
        ClickCell(3, 0);
        refused("rows past the most a sheet holds", QStringLiteral("1\n2\n3\n"),
                "From row 4 its lines run past row 5; a sheet holds at most 5 rows");
    }
}

} // namespace

// Rename Column... asks for the heading in a box over the window; the heading taken is one
// step that Undo names and takes back, and one refused is said and changes nothing.
TEST_F(SheetSelectionTest, AHeadingRenamedFromItsMenuIsOneStep)
{
    const auto renameFromMenu = [this](int column, const QString& heading) {
        FromHeadingMenu(column, QStringLiteral("Rename Column..."));
        auto* box = data->findChild<QInputDialog*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textValue(), Cells().Heading(column));
        box->setTextValue(heading);
        box->accept();
        QCoreApplication::processEvents();
    };
    renameFromMenu(1, QStringLiteral(" group "));
    EXPECT_EQ(Headings(), (std::vector<QString>{"a", "group", "c"}));
    EXPECT_EQ(data->Model().Variable()[2], QStringLiteral("group"));
    EXPECT_EQ(UndoText(), "Undo Rename Column b");
    Choose("EditUndo");
    EXPECT_EQ(Headings(), (std::vector<QString>{"a", "b", "c"}));

    messages.Sentences.clear();
    const int steps = data->Doc().History().count();
    renameFromMenu(1, QStringLiteral("C"));
    EXPECT_EQ(Headings(), (std::vector<QString>{"a", "b", "c"}));
    EXPECT_EQ(data->Doc().History().count(), steps);
    EXPECT_EQ(messages.Sentences, (std::vector<std::string>{"Could not rename the column. Another column is headed \"c\" already."}));
}
