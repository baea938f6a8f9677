// The window kit's base as a window meets it: opened through the application, activated
// by each of its policies, its Close and Copy, its own menu items, its designed size and
// anchored controls, the one small window font.
#include "app/AppHarness.h"

#include "common/DataWindowAccess.h"
#include "data/ColumnWriter.h"
#include "plot/Colours.h"
#include "windowkit/ReportBox.h"
#include "windowkit/ReportTable.h"
#include "windowkit/WindowFont.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>

#include <functional>

namespace {

// A kit window that records what the base asks of it.
class ProbeWindow final : public ChildWindow {
public:
    ProbeWindow(DataWindow& data, Activation activation, bool withReport, double work = -1)
        : ChildWindow(data, QStringLiteral("Probe"), QSize(300, 200), QSize(200, 150), activation), Work(work)
    {
        Popup = MakePopup({QStringLiteral("one"), QStringLiteral("two")}, 1);
        connect(Popup, &QComboBox::currentIndexChanged, this, [this] { BusyAtChoice = WaitCursorShown(); });
        Caption = MakeLabel(QStringLiteral("Caption:"));
        Place(Popup, {190, 10, 100, 20}, AnchoredLayout::Top | AnchoredLayout::Right);
        if (withReport) {
            Report = new ReportBox(this);
            Place(Report, {10, 40, 280, 150}, AnchoredLayout::Left | AnchoredLayout::Top | AnchoredLayout::Right |
                                                  AnchoredLayout::Bottom);
            CopyFrom(Report);
        }
    }
    QComboBox* Popup = nullptr;
    QLabel* Caption = nullptr;
    ReportBox* Report = nullptr;
    int Fills = 0;
    int PopupRefreshes = 0;
    int Refreshes = 0;
    int Blocked = 0; // refreshes asked while AllowPlot was down
    QStringList Own;
    double Work;                // the step work the window declares; negative: the base's
    bool BusyAtRefresh = false; // the busy cursor showed at the last refresh
    bool BusyAtChoice = false;  // and at the popup's last change

    static bool WaitCursorShown()
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::WaitCursor;
    }

private:
    void FillPopups() override
    {
        ++Fills;
        UpdateWindow(); // as a popup's change handler would while the popups fill
    }
    void RefreshPopups() override { ++PopupRefreshes; }
    void Refresh() override
    {
        if (!AllowPlot) {
            ++Blocked;
            return;
        }
        ++Refreshes;
        BusyAtRefresh = WaitCursorShown();
        if (Report) {
            ReportTable table;
            table.ColumnCount = 2;
            table.Cell(table.AddRow(QStringLiteral("n")), 1, QString::number(Refreshes));
            Report->Show(table);
        }
    }
    bool OwnMenuAction(Command command) override
    {
        if (command != Command::EditSwapAxes) return false;
        Own << QString::fromLatin1(Commands::Name(command));
        return true;
    }
    void EnableOwnMenuItems(Enabler& enable) override { enable.Enable(Command::EditSwapAxes, true); }
    double StepWork() const override { return Work >= 0 ? Work : ChildWindow::StepWork(); }
};

struct Recorder : DocumentWindow::Enabler {
    void Enable(Command command, bool on) override
    {
        enabled << QString::fromLatin1(Commands::Name(command)) + (on ? "+" : "-");
    }
    QStringList enabled;
};

} // namespace

class KitWindow : public AppHarness {
protected:
    ProbeWindow* Open(ChildWindow::Activation activation, bool withReport = true, double work = -1)
    {
        return static_cast<ProbeWindow*>(app.OpenChildWindow([=](DataWindow& data) {
            return new ProbeWindow(data, activation, withReport, work);
        }));
    }
};

TEST_F(KitWindow, OpensFillingThePopupsQuietlyThenRefreshesOnce)
{
    DataWindow* data = PasteTable(QStringLiteral("X\n1\n2\n"));
    ProbeWindow* probe = Open(ChildWindow::Activation::FrontOnly);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Fills, 1);
    EXPECT_EQ(probe->Blocked, 1);
    EXPECT_EQ(probe->Refreshes, 1);
    EXPECT_TRUE(probe->PlotAllowed());
    EXPECT_EQ(probe->Data(), data);
    EXPECT_EQ(data->Children()[static_cast<std::size_t>(probe->ChildID())], probe);
    EXPECT_EQ(probe->windowTitle(), QStringLiteral("Probe"));
    EXPECT_TRUE(probe->isVisible());
}

// A window's sizes say whether its steps may be long (a window that sends its derivation
// beside by them reads ExpectsLongStep), but no step holds the window thread behind a busy
// cursor, long or not: its opening, its update and a popup's change run as they are.
TEST_F(KitWindow, StepsJudgedLongByTheirSizesShowNoBusyCursor)
{
    PasteTable(QStringLiteral("X\n1\n2\n"));
    for (const double work : {10.0, ChildWindow::LongStepWork}) {
        const bool long_ = work >= ChildWindow::LongStepWork;
        SCOPED_TRACE(work);
        ProbeWindow* probe = Open(ChildWindow::Activation::FrontOnly, false, work);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->ExpectsLongStep(), long_);
        EXPECT_FALSE(probe->BusyAtRefresh);
        probe->BusyAtRefresh = true;
        probe->UpdateWindow();
        EXPECT_FALSE(probe->BusyAtRefresh);
        probe->BusyAtChoice = true;
        probe->Popup->setCurrentIndex(0);
        EXPECT_FALSE(probe->BusyAtChoice);
        EXPECT_FALSE(ProbeWindow::WaitCursorShown());
        probe->CloseWindow();
    }
}

// A window derives again exactly when what it shows was derived from other data: after
// every kind of change, delivered by the activation that brings it to the front or by the
// data window telling it, it derives once; with nothing changed, neither derives. A window
// that only takes the front role derives nothing at its activation.
TEST_F(KitWindow, DerivesAgainOnlyWhenTheDataDiffer)
{
    using A = ChildWindow::Activation;
    // K: one value in five rows, a number that may be either kind.
    DataWindow* data = PasteTable(QStringLiteral("Y\tG\tK\n3\ta\t1\n1\tb\t1\n2\ta\t1\n5\tb\t1\n4\ta\t1\n"));
    ProbeWindow* probe = Open(A::Follows);
    ASSERT_NE(probe, nullptr);
    QApplication::processEvents();
    // The activation that shows the window just opened finds its output current.
    EXPECT_EQ(probe->Refreshes, 1);
    ProbeWindow* front = Open(A::FrontOnly);
    ASSERT_NE(front, nullptr);
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"typing", [&] { DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("7")); }},
        {"sort", [&] { data->DataBox_SortColumn(0); }},
        {"types",
         [&] {
             ASSERT_TRUE(data->TreatColumnAs(3, true));
             data->TypesChanged();
         }},
        {"order",
         [&] {
             const int g = data->Model().CategoricalID(QStringLiteral("G"));
             data->ReorderLevels(g, {0, 2, 1}, {QString(), QStringLiteral("b"), QStringLiteral("a")});
         }},
        {"column writer", [&] { ColumnWriter::Write(*data, QStringLiteral("W"), {"1", "2", "3", "4", "5"}); }},
        {"colouring", [&] { data->ColourBy(2); }},
        {"slice", [&] { DataWindow::Access{*data}.SliceTo(data->Model().VariableID(QStringLiteral("G")), {QStringLiteral("a")}); }},
        {"undo", [&] { data->Undo(); }},
        {"redo", [&] { data->Redo(); }},
        {"confidence level", [&] { data->SetConfidenceLevel(90); }},
        {"hues",
         [&] {
             Graphs::HueOffset = 0.5;
             data->RedrawColours();
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const int refreshes = probe->Refreshes;
        probe->Event_Activate();
        data->UpdateChildren();
        EXPECT_EQ(probe->Refreshes, refreshes);
        change.make();
        probe->Event_Activate();
        data->UpdateChildren();
        probe->Event_Activate();
        EXPECT_EQ(probe->Refreshes - refreshes, 1);
        const int fronts = front->Refreshes;
        front->Event_Activate();
        EXPECT_EQ(front->Refreshes, fronts);
    }
    Graphs::HueOffset = 0.77;
}

TEST_F(KitWindow, CloseCopyAndTheWindowsOwnItems)
{
    DataWindow* data = PasteTable(QStringLiteral("X\n1\n2\n"));
    ProbeWindow* probe = Open(ChildWindow::Activation::Follows);
    Recorder recorder;
    probe->EnableMenuItems(recorder);
    EXPECT_EQ(recorder.enabled, (QStringList{"FileClose+", "EditCopy+", "EditSwapAxes+"}));
    Platform::FixedKeyboard keyboard;
    EXPECT_TRUE(probe->MenuAction(Command::EditCopy));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("n\t%1\n").arg(probe->Refreshes));
    EXPECT_TRUE(probe->MenuAction(Command::EditSwapAxes));
    EXPECT_EQ(probe->Own, QStringList{"EditSwapAxes"});
    // An item the window does not serve goes on to the application.
    EXPECT_FALSE(probe->MenuAction(Command::SummariseStatistics));
    EXPECT_FALSE(probe->MenuAction(Command::FileSave));

    // Without a report or a plot, Copy is not the window's.
    ProbeWindow* bare = Open(ChildWindow::Activation::Follows, false);
    Recorder bareRecorder;
    bare->EnableMenuItems(bareRecorder);
    EXPECT_EQ(bareRecorder.enabled, (QStringList{"FileClose+", "EditSwapAxes+"}));
    EXPECT_FALSE(bare->MenuAction(Command::EditCopy));

    // File > Close takes the window and its frame; its entry empties.
    QPointer<ProbeWindow> watch = probe;
    const int id = probe->ChildID();
    EXPECT_TRUE(probe->MenuAction(Command::FileClose));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(data->Children()[static_cast<std::size_t>(id)], nullptr);
    EXPECT_EQ(Documents(), 2);
}

TEST_F(KitWindow, DesignedSizeAnchorsAndSmallFont)
{
    PasteTable(QStringLiteral("X\n1\n2\n"));
    ProbeWindow* probe = Open(ChildWindow::Activation::Follows);
    EXPECT_EQ(probe->sizeHint(), QSize(300, 200));
    EXPECT_EQ(probe->size(), QSize(300, 200));
    EXPECT_EQ(probe->minimumSize(), QSize(200, 150));
    probe->resize(360, 230);
    EXPECT_EQ(probe->Popup->geometry(), QRect(250, 10, 100, 20));
    EXPECT_EQ(probe->Report->geometry(), QRect(10, 40, 340, 180));
    EXPECT_EQ(probe->Popup->currentText(), QStringLiteral("two"));
    EXPECT_EQ(probe->Caption->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // One small font for the window, which every control inherits.
    EXPECT_EQ(probe->font(), WindowFont::Small());
    EXPECT_EQ(probe->Caption->font(), WindowFont::Small());
    EXPECT_EQ(probe->Report->font(), WindowFont::Small());
    if (QApplication::font().pointSizeF() > 0)
        EXPECT_DOUBLE_EQ(WindowFont::Small().pointSizeF(), QApplication::font().pointSizeF() * 11 / 13);
}

TEST(ReportBoxAlignment, NumericColumnsStandRightHeadingsIncluded)
{
    ReportTable table;
    table.ColumnCount = 4;
    const int heading = table.AddRow(QStringLiteral("Level"));
    table.Cell(heading, 1, QStringLiteral("n"));
    table.Cell(heading, 2, QStringLiteral("P"));
    table.Cell(heading, 3, QStringLiteral("Note"));
    const QStringList numbers{QStringLiteral("-1.25"), QStringLiteral("+3.000"), QStringLiteral("1e-05"),
                              QStringLiteral("67.0%"), QStringLiteral("< 0.0001")};
    for (const QString& number : numbers) {
        const int row = table.AddRow(QStringLiteral("A"));
        table.Cell(row, 1, number);
        table.Cell(row, 2, QStringLiteral("0.5"));
        table.Cell(row, 3, QStringLiteral("Unbalanced"));
    }
    ReportBox box;
    box.Show(table);
    for (int r = 0; r < table.RowCount(); ++r) {
        EXPECT_FALSE(box.CellRightAligned(r, 0)) << r;
        EXPECT_TRUE(box.CellRightAligned(r, 1)) << r;
        EXPECT_TRUE(box.CellRightAligned(r, 2)) << r;
        EXPECT_FALSE(box.CellRightAligned(r, 3)) << r;
    }
}

TEST(ReportBoxWidths, SharesTakeWhatTheFixedColumnsLeave)
{
    ReportTable table;
    table.ColumnCount = 4;
    table.ColumnWidths = QStringLiteral("80,10%,1*,3*");
    table.AddRow(QStringLiteral("x"));
    ReportBox box;
    box.resize(400, 200);
    box.Show(table);
    const int width = box.viewport()->width();
    const double left = width - 80 - width * 0.1;
    EXPECT_EQ(box.columnWidth(0), 80);
    EXPECT_EQ(box.columnWidth(1), static_cast<int>(width * 0.1));
    EXPECT_EQ(box.columnWidth(2), static_cast<int>(left / 4));
    EXPECT_EQ(box.columnWidth(3), static_cast<int>(left * 3 / 4));
}
