// The one rule of the kit for texts that need more room than their designed places: the
// control is widened, the controls to its right in its row move over by what was missing,
// the window opens (and grows at a refill) as much wider, within the frame's area.
#include "app/AppHarness.h"

#include "windowkit/ReportBox.h"
#include "windowkit/ReportTable.h"
#include "windowkit/TextRoom.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

struct WidenCase {
    const char* What;
    std::vector<QRect> Designed;
    std::vector<int> Needed;
    std::vector<QRect> Expected;
};

TEST(TextRoomWiden, AWidenedControlMovesItsRowOverAndNoOtherRow)
{
    const WidenCase cases[] = {
        {"all fit", {{10, 10, 60, 20}, {80, 10, 100, 20}}, {50, 90}, {{10, 10, 60, 20}, {80, 10, 100, 20}}},
        {"a label 30 short moves the popup beside it",
         {{10, 10, 60, 20}, {80, 10, 100, 20}},
         {90, 0},
         {{10, 10, 90, 20}, {110, 10, 100, 20}}},
        {"what is missing adds up along the row",
         {{10, 10, 60, 20}, {80, 10, 100, 20}, {190, 10, 50, 20}},
         {70, 120, 0},
         {{10, 10, 70, 20}, {90, 10, 120, 20}, {220, 10, 50, 20}}},
        {"the next row stays",
         {{10, 10, 60, 20}, {80, 10, 100, 20}, {10, 40, 60, 20}, {80, 40, 100, 20}},
         {90, 0, 0, 0},
         {{10, 10, 90, 20}, {110, 10, 100, 20}, {10, 40, 60, 20}, {80, 40, 100, 20}}},
        {"a tall list beside two rows moves with the wider of them",
         {{10, 10, 60, 20}, {10, 40, 60, 20}, {80, 0, 200, 80}},
         {75, 95, 0},
         {{10, 10, 75, 20}, {10, 40, 95, 20}, {115, 0, 200, 80}}},
        {"a control above another is not beside it",
         {{10, 10, 300, 20}, {200, 40, 60, 20}},
         {400, 0},
         {{10, 10, 400, 20}, {200, 40, 60, 20}}},
    };
    for (const WidenCase& c : cases) EXPECT_EQ(TextRoom::Widen(c.Designed, c.Needed), c.Expected) << c.What;
}

// A window whose first row has a label too narrow for its text, a popup beside it and a
// button anchored right, a second row that fits, and a report filled with a column as wide
// as the test asks.
class RowWindow final : public ChildWindow {
public:
    explicit RowWindow(DataWindow& data)
        : ChildWindow(data, QStringLiteral("Rows"), QSize(300, 200), QSize(200, 150), Activation::Follows)
    {
        Caption = MakeLabel(QStringLiteral("Standard Deviation:"));
        Popup = MakePopup({QStringLiteral("one")});
        Button = new QPushButton(QStringLiteral("Go"), this);
        Second = MakeLabel(QStringLiteral("n:"));
        SecondPopup = MakePopup({QStringLiteral("two")});
        Report = new ReportBox(this);
        Place(Caption, {10, 10, 40, 20}, Left | Top);
        Place(Popup, {60, 10, 100, 20}, Left | Top);
        Place(Button, {230, 10, 60, 20}, Top | Right);
        Place(Second, {10, 40, 40, 20}, Left | Top);
        Place(SecondPopup, {60, 40, 100, 20}, Left | Top);
        Place(Report, {10, 70, 280, 120}, Left | Top | Right | Bottom);
    }
    QLabel* Caption;
    QComboBox* Popup;
    QPushButton* Button;
    QLabel* Second;
    QComboBox* SecondPopup;
    ReportBox* Report;
    QString Cell = QStringLiteral("1");

private:
    void Refresh() override
    {
        if (!AllowPlot) return;
        ReportTable table;
        table.ColumnCount = 2;
        table.ColumnWidths = QStringLiteral("50%,50%");
        table.Cell(table.AddRow(QStringLiteral("n")), 1, Cell);
        Report->Show(table);
    }
};

class TextRoomWindow : public AppHarness {
protected:
    RowWindow* Open()
    {
        PasteTable(QStringLiteral("X\n1\n2\n"));
        return static_cast<RowWindow*>(app.OpenChildWindow([](DataWindow& data) { return new RowWindow(data); }));
    }
};

TEST_F(TextRoomWindow, ALabelTooNarrowForItsTextWidensAndMovesItsRowOver)
{
    RowWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const int text = window->Caption->fontMetrics().horizontalAdvance(window->Caption->text());
    const int missing = window->Caption->width() - 40;
    EXPECT_GE(window->Caption->contentsRect().width(), text);
    EXPECT_GT(missing, 0);
    EXPECT_EQ(window->Popup->x(), 60 + missing);
    // The button keeps its distance to the right edge of a window as much wider.
    EXPECT_EQ(window->width(), 300 + missing);
    EXPECT_EQ(window->Button->geometry(), QRect(230 + missing, 10, 60, 20));
    // The second row fits and stays.
    EXPECT_EQ(window->Second->geometry(), QRect(10, 40, 40, 20));
    EXPECT_EQ(window->SecondPopup->geometry(), QRect(60, 40, 100, 20));
    // Resized, the anchors hold from the widened places.
    window->resize(window->width() + 50, 230);
    EXPECT_EQ(window->Popup->x(), 60 + missing);
    EXPECT_EQ(window->Button->x(), 230 + missing + 50);
    EXPECT_EQ(window->Report->geometry(), QRect(10, 70, 280 + missing + 50, 150));
}

TEST_F(TextRoomWindow, APopupItemWiderThanThePopupWidensIt)
{
    RowWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const int before = window->width();
    const QString item = QStringLiteral("Sepal.Length \u2265 4.25, a level far longer than the window is wide");
    window->SecondPopup->addItem(item);
    window->UpdateWindow();
    EXPECT_GT(window->SecondPopup->width(), 100);
    EXPECT_GT(window->width(), before);
    EXPECT_LE(window->SecondPopup->x() + window->SecondPopup->width(), window->width());
    EXPECT_GE(window->SecondPopup->width() - window->SecondPopup->fontMetrics().horizontalAdvance(item), 20);
}

// Refilled with a short item, a popup keeps its place when Qt fits it to its items (as it
// does itself a moment after the change): it was left as narrow as "x" until the window
// was next laid out.
TEST_F(TextRoomWindow, APopupRefilledWithAShortItemKeepsItsPlace)
{
    RowWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const QRect placed = window->SecondPopup->geometry();
    window->SecondPopup->clear();
    window->SecondPopup->addItem(QStringLiteral("x"));
    window->UpdateWindow();
    window->SecondPopup->adjustSize();
    EXPECT_EQ(window->SecondPopup->geometry(), placed);
}

TEST_F(TextRoomWindow, AWideReportGrowsTheWindowInItsFrameAndNeverShrinksIt)
{
    frame.resize(900, 700);
    RowWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(sub, nullptr);
    const int opened = window->width();

    // A refill with a wider number: the window grows so that the list does not scroll.
    window->Cell = QStringLiteral("0.000000000000000000000000001781 0.000000000000000000000000001781");
    window->UpdateWindow();
    QCoreApplication::processEvents();
    EXPECT_GT(window->width(), opened);
    EXPECT_EQ(window->Report->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(window->Report->columnWidth(1), window->Report->fontMetrics().horizontalAdvance(window->Cell));
    EXPECT_LE(sub->x() + sub->width(), frame.Area()->viewport()->width());
    const int grown = window->width();

    // A narrower refill leaves the window as it is.
    window->Cell = QStringLiteral("2");
    window->UpdateWindow();
    EXPECT_EQ(window->width(), grown);

    // A report wider than the frame's area: the window stops at the area, the list scrolls.
    window->Cell = QString(400, u'8');
    window->UpdateWindow();
    QCoreApplication::processEvents();
    EXPECT_LE(sub->width(), frame.Area()->viewport()->width());
    EXPECT_GE(sub->x(), 0);
    EXPECT_GT(window->Report->horizontalScrollBar()->maximum(), 0);
}

// A window whose tab panel is too narrow for its captions.
class TabWindow final : public ChildWindow {
public:
    explicit TabWindow(DataWindow& data)
        : ChildWindow(data, QStringLiteral("Tabs"), QSize(200, 150), QSize(200, 150), Activation::Follows)
    {
        Panel = new QTabWidget(this);
        for (const char* caption : {"Q-Q", "Histogram", "Density", "Rank", "Glimmet", "Another Long Caption"})
            Panel->addTab(new QWidget, QString::fromLatin1(caption));
        Place(Panel, {10, 10, 180, 130}, Left | Top | Right | Bottom);
    }
    QTabWidget* Panel;

private:
    void Refresh() override {}
};

TEST_F(TextRoomWindow, TabsAreNeverElidedNorScrolled)
{
    PasteTable(QStringLiteral("X\n1\n2\n"));
    auto* window = static_cast<TabWindow*>(app.OpenChildWindow([](DataWindow& data) { return new TabWindow(data); }));
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    QTabBar* bar = window->Panel->tabBar();
    EXPECT_EQ(bar->elideMode(), Qt::ElideNone);
    EXPECT_FALSE(bar->usesScrollButtons());
    for (int i = 0; i < bar->count(); ++i) {
        EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i))) << i;
        EXPECT_LE(bar->tabRect(i).right(), bar->width()) << i;
    }
    EXPECT_GT(window->width(), 200);
}

} // namespace
