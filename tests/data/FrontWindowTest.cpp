// The front-data-window role with an application that has an Edit > Colour submenu.
#include "DataFixture.h"

#include "common/DataWindowAccess.h"
#include "data/DataSheetView.h"
#include "data/EditColourMenuItem.h"
#include "document/DocumentList.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using DataTest::Load;

namespace {

// The application's side, as small as the data window needs it.
class FakeApp final : public AppServices {
public:
    FakeApp() : install_(this) {}
    DataWindow* FrontDataWindow() override { return front; }
    void SetFrontDataWindow(DataWindow* window) override { front = window; }
    void ChangeFrontDataWindow(DataWindow* window) override
    {
        if (front) front->HideMe();
        front = window;
        if (front) front->ShowMe();
    }
    void CheckFrontDataWindow(DataWindow* window) override
    {
        if (window != front) ChangeFrontDataWindow(window);
    }
    QMenu* EditColour() override { return &colour; }
    QString TextFileFilter() override { return "text (*.txt)"; }
    void RefreshMenus() override {}
    void ShowDocumentWindow(QWidget*) override {}
    QWidget* FloatingParent() override { return nullptr; }
    DocumentList& Documents() override { return documents; }

    QPointer<DataWindow> front;
    QMenu colour;
    DocumentList documents;

private:
    ScopedAppServices install_;
};

QStringList MenuTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* a : menu.actions()) texts << a->text() + (a->isChecked() ? "*" : "");
    return texts;
}

TEST(FrontRole, ColourSubmenuFollowsTheFrontDataWindow)
{
    FakeApp app;
    auto first = Load("A\tB\n1\tx\n2\ty");
    auto second = Load("C\n5");
    app.ChangeFrontDataWindow(first.get());
    EXPECT_EQ(MenuTexts(app.colour), QStringList({"None*", "A", "B"}));
    // Choosing an item colours the front data window.
    app.colour.actions().at(2)->trigger();
    EXPECT_EQ(first->Model().ColourVariable(), 2);
    EXPECT_TRUE(first->Model().Colour());
    EXPECT_EQ(MenuTexts(app.colour), QStringList({"None", "A", "B*"}));
    ASSERT_TRUE(first->ColourLabels());
    EXPECT_TRUE(first->ColourLabels()->isVisible());

    second->Event_Activate();
    EXPECT_EQ(app.front, second.get());
    EXPECT_FALSE(first->ColourLabels()->isVisible());
    EXPECT_EQ(MenuTexts(app.colour), QStringList({"None*", "C"}));
    // A tag beyond the front window's variables colours nothing.
    EditColourMenuItem stale("Old", 3, nullptr);
    stale.Event_Action();
    EXPECT_EQ(second->Model().ColourVariable(), 0);
    EXPECT_FALSE(second->Model().Colour());

    first->Event_Activate();
    EXPECT_TRUE(first->ColourLabels()->isVisible());
    EXPECT_EQ(MenuTexts(app.colour), QStringList({"None", "A", "B*"}));
    // Closing the legend switches the colouring off and checks "None".
    first->ColourLabels()->close();
    EXPECT_EQ(first->Model().ColourVariable(), 0);
    EXPECT_EQ(MenuTexts(app.colour), QStringList({"None*", "A", "B"}));
}

TEST(FrontRole, WidthRules)
{
    auto data = Load("A\tB\tC\n1\t2\t3");
    EXPECT_EQ(data->DataBox()->ColumnWidths(), "80,80,80");
    // Beside the columns, the row numbers, the vertical scroll bar and the sheet's border.
    const DataSheetView& sheet = *data->DataBox();
    const int besides = sheet.verticalHeader()->sizeHint().width() +
                        sheet.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &sheet) + 2 * sheet.frameWidth();
    ASSERT_EQ(sheet.WidthBesideColumns(), besides);
    EXPECT_EQ(data->width(), besides + 240);
    data->DataBox()->resize(besides + 384, 200);
    data->UpdateColumnWidths();
    EXPECT_EQ(data->DataBox()->ColumnWidths(), "128,128,128");
    // A width is the least its column gets: narrower than its heading, the column keeps the
    // heading's width, and the window holds the columns (100 at the least).
    data->DataBox()->SetColumnWidths("10,10");
    data->UpdateWidth();
    EXPECT_EQ(data->DataBox()->columnWidth(0), sheet.horizontalHeader()->sectionSizeHint(0));
    EXPECT_GT(data->DataBox()->columnWidth(0), 10);
    EXPECT_EQ(data->width(), std::max(100, besides + data->DataBox()->ColumnsWidth()));
    QString eight = "A";
    for (int i = 1; i < 8; ++i) eight += QStringLiteral("\tV%1").arg(i);
    auto wide = Load(eight + "\n" + QString("1\t").repeated(7) + "1");
    wide->DataBox()->resize(400, 200);
    wide->UpdateColumnWidths();
    EXPECT_EQ(wide->DataBox()->ColumnWidths(), "60,60,60,60,60,60,60,60");
}

// A column of 320-character texts opens as wide as the cap, not as its texts: the columns
// beside it stay in view; the cut cell shows its whole text as its tooltip, a cell drawn
// whole none. The heading stays whole, and a width set wider than the cap still holds.
TEST(FrontRole, AColumnOfLongTextsOpensAtTheCapAndItsCellsTellTheirWholeText)
{
    const QString sentence = QStringLiteral("word ").repeated(63) + QStringLiteral("last");
    auto data = Load("Comment\tA\tB\n" + sentence + "\t1\t2\nshort\t3\t4");
    DataSheetView& sheet = *data->DataBox();
    const int cap = sheet.CellWidthCap();
    EXPECT_EQ(sheet.columnWidth(0), cap);
    EXPECT_LT(cap, QFontMetrics(sheet.font()).horizontalAdvance(sentence) / 4);
    EXPECT_EQ(sheet.columnWidth(1), 80);
    EXPECT_EQ(data->width(), sheet.WidthBesideColumns() + cap + 160);
    EXPECT_EQ(sheet.CutText(sheet.model()->index(0, 0)), sentence);
    EXPECT_EQ(sheet.CutText(sheet.model()->index(1, 0)), QString());
    EXPECT_EQ(sheet.CutText(sheet.model()->index(0, 1)), QString());
    EXPECT_EQ(data->Model().Sheet()->Cell(0, 0), sentence);
    // A heading longer than the cap keeps its width.
    auto headed = Load(QStringLiteral("H").repeated(60) + "\tA\n" + sentence + "\t1");
    EXPECT_EQ(headed->DataBox()->columnWidth(0), headed->DataBox()->horizontalHeader()->sectionSizeHint(0));
    EXPECT_GT(headed->DataBox()->columnWidth(0), cap);
    sheet.SetColumnWidths(QString::number(cap + 50) + ",80,80");
    EXPECT_EQ(sheet.columnWidth(0), cap + 50);
}

TEST(FrontRole, EnabledItems)
{
    struct Recorder : DocumentWindow::Enabler {
        void Enable(Command command, bool on) override { state[Commands::Name(command)] = on; }
        std::map<QString, bool> state;
    } enabled;
    auto data = Load("A\n1");
    data->EnableMenuItems(enabled);
    EXPECT_TRUE(enabled.state["FileSave"]);
    EXPECT_TRUE(enabled.state["EditCopy"]);
    // Saved, it offers Save no more.
    QTemporaryDir folder;
    data->SetDocument(folder.filePath(QStringLiteral("A.txt")));
    ASSERT_TRUE(data->MenuAction(Command::FileSave));
    data->EnableMenuItems(enabled);
    EXPECT_FALSE(enabled.state["FileSave"]);
    EXPECT_TRUE(enabled.state["FileSaveAs"]);
    DataWindow empty;
    empty.EnableMenuItems(enabled);
    EXPECT_FALSE(enabled.state["EditCopy"]);
}

} // namespace
