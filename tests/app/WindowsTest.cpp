#include "AppHarness.h"

#include "app/AboutWindow.h"
#include "app/LicenseWindow.h"
#include "app/LogWindow.h"
#include "common/DataWindowAccess.h"
#include "data/CutWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextEdit>

namespace {

template <class Window>
QList<Window*> openWindows(MainFrame& frame)
{
    QList<Window*> windows;
    for (QWidget* w : frame.DocumentsFrontToBack())
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible()) windows << window;
    return windows;
}

void click(QWidget* widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &press);
}

// The smallest window of the kit: no controls, a count of its refreshes.
class PlainChild final : public ChildWindow {
public:
    explicit PlainChild(DataWindow& data)
        : ChildWindow(data, QStringLiteral("Plain"), QSize(220, 130), QSize(100, 60), Activation::Follows)
    {
    }
    int Refreshes = 0;

private:
    void Refresh() override
    {
        if (AllowPlot) ++Refreshes;
    }
};

ChildWindow* makePlain(DataWindow& data) { return new PlainChild(data); }

} // namespace

using Windows = AppHarness;

TEST_F(Windows, AboutOpensAndAClickOpensALicenceWithBoldHeadings)
{
    app.Dispatch(QStringLiteral("AppleAboutTavrin"));
    app.Dispatch(QStringLiteral("AppleAboutTavrin"));
    ASSERT_EQ(openWindows<AboutWindow>(frame).size(), 2);
    AboutWindow* about = openWindows<AboutWindow>(frame).first();
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Tavrin"));
    EXPECT_EQ(about->size(), QSize(360, 300));
    EXPECT_FALSE(about->findChild<QLabel*>(QStringLiteral("ImageWell1"))->pixmap().isNull());
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("StaticText1"))->text(), QStringLiteral("Tavrin"));
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("StaticText5"))->text(), QStringLiteral("v4.0.2"));
    // No home page is set in this build, so no link is shown.
    EXPECT_EQ(HomePage().isEmpty(), about->StaticText6() == nullptr);
    // Nothing was put on the clipboard.
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(!clipboard || !clipboard->hasImage());

    click(about, QPoint(200, 100));
    click(about->findChild<QLabel*>(QStringLiteral("StaticText3")), QPoint(5, 5));
    const QList<LicenseWindow*> licences = openWindows<LicenseWindow>(frame);
    ASSERT_EQ(licences.size(), 2);
    LicenseWindow* licence = licences.first();
    EXPECT_EQ(licence->windowTitle(), QStringLiteral("Tavrin 4.0 License"));
    EXPECT_EQ(licence->size(), QSize(600, 500));
    EXPECT_TRUE(licence->LicenseField()->isReadOnly());

    // Exactly the one-word heading lines are bold, every other line plain.
    const QTextDocument* text = licence->LicenseField()->document();
    ASSERT_EQ(text->blockCount(), 24);
    QStringList bold;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        bool allBold = !block.text().isEmpty();
        bool anyBold = false;
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const bool b = run.fragment().charFormat().fontWeight() >= QFont::Bold;
            allBold = allBold && b;
            anyBold = anyBold || b;
        }
        if (anyBold) {
            EXPECT_TRUE(allBold) << block.text().toStdString();
            bold << block.text();
        }
        if (!block.text().contains(u' ') && !block.text().isEmpty()) {
            EXPECT_TRUE(allBold) << block.text().toStdString();
        }
    }
    EXPECT_EQ(bold, (QStringList{"Licence", "Copyright", "Warranty", "Support"}));

    // File > Close closes the licence window in front and nothing else.
    frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(licence->parentWidget()));
    EXPECT_TRUE(Enabled("FileClose"));
    app.Dispatch(QStringLiteral("FileClose"));
    EXPECT_EQ(openWindows<LicenseWindow>(frame).size(), 1);
    EXPECT_EQ(openWindows<AboutWindow>(frame).size(), 2);
}

TEST_F(Windows, AboutWithOptionHeldStillOpensOneWindow)
{
    keys.Held.Option = true;
    app.Dispatch(QStringLiteral("AppleAboutTavrin"));
    EXPECT_EQ(Documents(), 1);
}

TEST_F(Windows, LogEntriesCarryTheSecondsSinceThePreviousOne)
{
    Platform::ManualClock clock;
    clock.Now = 5e6;
    Platform::ScopedInstall<Platform::LogSink> sink(&app);
    Platform::ShowLog("Data not specified for point");
    LogWindow* log = app.DebugLog();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Log"));
    clock.Now += 250000;
    app.ShowLog(QStringLiteral("Data not specified for point"));
    clock.Now += 2500000;
    app.ShowLog(QStringLiteral("Data not specified for point"));
    clock.Now += 1000000;
    app.ShowLog(QStringLiteral("again"));
    EXPECT_EQ(log->LogField()->toPlainText(),
              QStringLiteral("Data not specified for point\nData not specified for point (.25)\n"
                             "Data not specified for point (2.5)\nagain (1)\n"));

    // An entry goes where the insertion point stands, replacing the selection.
    QTextCursor cursor = log->LogField()->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    log->LogField()->setTextCursor(cursor);
    clock.Now += 1500;
    app.ShowLog(QStringLiteral("X"));
    EXPECT_TRUE(log->LogField()->toPlainText().startsWith(QStringLiteral("X (.002)\n not specified")));

    // A closed log window is not written into; the next entry opens a new one.
    log->close();
    app.ShowLog(QStringLiteral("later"));
    ASSERT_NE(app.DebugLog(), log);
    EXPECT_EQ(app.DebugLog()->LogField()->toPlainText(), QStringLiteral("later\n"));
    app.DebugLog()->close();
}

TEST_F(Windows, ChildWindowsAreNumberedPerDataWindow)
{
    DataWindow* a = PasteTable(QStringLiteral("X\n1\n"));
    app.OpenChildWindow(makePlain);
    app.OpenChildWindow(makePlain);
    ASSERT_EQ(UBound(a->Children()), 2);
    EXPECT_EQ(a->Children()[2]->ChildID(), 2);
    a->Children()[1]->CloseWindow();
    app.OpenChildWindow(makePlain);
    EXPECT_EQ(a->Children()[3]->ChildID(), 3);

    DataWindow* b = PasteTable(QStringLiteral("Y\n1\n"));
    app.OpenChildWindow(makePlain);
    EXPECT_EQ(UBound(b->Children()), 1);
    EXPECT_EQ(b->Children()[1]->ChildID(), 1);
    EXPECT_EQ(b->Children()[1]->Data(), b);
    EXPECT_TRUE(messages.Sentences.empty());

    // Bringing a child of a to the front makes a the front data window.
    frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->Children()[2]->parentWidget()));
    EXPECT_EQ(Front(), a);
}

// The application alone opens a window: with no front data window nothing is built, and a
// factory that makes no window leaves nothing registered.
TEST_F(Windows, WithoutAFrontDataWindowNothingIsBuilt)
{
    int built = 0;
    EXPECT_EQ(app.OpenChildWindow([&built](DataWindow& data) {
        ++built;
        return makePlain(data);
    }),
              nullptr);
    EXPECT_EQ(built, 0);
    EXPECT_EQ(messages.Sentences, std::vector<std::string>{"Could not get front data window."});
    EXPECT_EQ(app.OpenSheet(makePlain, true), nullptr);
    EXPECT_EQ(Documents(), 0);

    DataWindow* a = PasteTable(QStringLiteral("X\n1\n"));
    EXPECT_EQ(app.OpenChildWindow([](DataWindow&) -> ChildWindow* { return nullptr; }), nullptr);
    EXPECT_EQ(messages.Sentences.back(), "Could not create window.");
    EXPECT_EQ(UBound(a->Children()), 0);
}

// Opening fills the popups with AllowPlot down, then computes once; the activation that
// shows the new window finds its output current, and later ones refresh only after a data
// edit.
TEST_F(Windows, AChildOpensComputesAndRefreshesAfterAChange)
{
    DataWindow* a = PasteTable(QStringLiteral("X\n1\n2\n"));
    auto* child = static_cast<PlainChild*>(app.OpenChildWindow(makePlain));
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->PlotAllowed());
    const int opened = child->Refreshes;
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(child->ShowsCurrentData());
    child->Event_Activate();
    EXPECT_EQ(child->Refreshes, opened);
    DataWindow::Access{*a}.Retype(); // a change the window has not been told of
    child->Event_Activate();
    EXPECT_EQ(child->Refreshes, opened + 1);
    // A broadcast refreshes at once after a change, and not without one.
    a->UpdateChildren();
    EXPECT_EQ(child->Refreshes, opened + 1);
    DataWindow::Access{*a}.Retype();
    a->UpdateChildren();
    EXPECT_EQ(child->Refreshes, opened + 2);
}

TEST_F(Windows, StatisticsOpensAChildOfTheFrontDataWindow)
{
    DataWindow* a = PasteTable(QStringLiteral("X\tG\n1\ta\n2\tb\n3\ta\n"));
    ASSERT_TRUE(Enabled("SummariseStatistics"));
    app.Dispatch(QStringLiteral("SummariseStatistics"));
    app.Dispatch(QStringLiteral("SummariseStatistics"));
    ASSERT_EQ(UBound(a->Children()), 2);
    EXPECT_EQ(a->Children()[1]->windowTitle(), QStringLiteral("Summary Statistics"));
    EXPECT_EQ(a->Children()[2]->ChildID(), 2);
    // With the statistics window in front, the command still works on its data window.
    EXPECT_EQ(frame.FrontDocument(), a->Children()[2]);
    app.Dispatch(QStringLiteral("SummariseStatistics"));
    EXPECT_EQ(UBound(a->Children()), 3);
    // Closing the data window closes its children and leaves no front data window.
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Front(), nullptr);
    EXPECT_EQ(Documents(), 0);
}

TEST_F(Windows, EditingSheetsTurnOffSlicesFirstAndShowOverTheirDataWindow)
{
    DataWindow* a = PasteTable(QStringLiteral("G\tX\na\t1\nb\t2\na\t3\n"));
    ASSERT_TRUE(Enabled("EditSlice"));
    app.Dispatch(QStringLiteral("EditSlice"));
    app.Dispatch(QStringLiteral("EditSlice"));
    auto openSlices = [a] {
        int n = 0;
        for (int i = 1; i <= UBound(a->Slices()); ++i)
            if (a->Slices()[static_cast<std::size_t>(i)]) ++n;
        return n;
    };
    EXPECT_EQ(openSlices(), 2);

    // Split and Sampling Variability leave the slices alone...
    QPointer<ChildWindow> kept = app.OpenSheet(makePlain, false);
    EXPECT_EQ(openSlices(), 2);
    ASSERT_FALSE(kept.isNull());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(kept->parentWidget(), &frame);
    EXPECT_EQ(kept->windowModality(), Qt::WindowModal);
    kept->close();
    // ...the other editing sheets close them before the sheet opens.
    app.OpenSheet(makePlain, true);
    EXPECT_EQ(openSlices(), 0);
    EXPECT_EQ(UBound(a->Children()), 0); // sheets are not children
}

// A slice window starts with no value ticked, so every observation is outside the slice
// until the user ticks one: it must be on screen for that.
TEST_F(Windows, SliceOpensOnScreen)
{
    DataWindow* a = PasteTable(QStringLiteral("G\tX\na\t1\nb\t2\na\t3\n"));
    app.Dispatch(QStringLiteral("EditSlice"));
    ASSERT_EQ(UBound(a->Slices()), 1);
    ASSERT_TRUE(a->Slices()[1]);
    EXPECT_TRUE(a->Slices()[1]->isVisible());
}

TEST_F(Windows, TheHomePageLinkOpensTheBrowserAndNoLicence)
{
    Platform::RecordingBrowser browser;
    AboutWindow about(QStringLiteral("https://example.org/tavrin"));
    int licences = 0;
    QObject::connect(&about, &AboutWindow::LicenceRequested, [&licences] { ++licences; });
    ASSERT_NE(about.StaticText6(), nullptr);
    EXPECT_EQ(about.StaticText6()->text(), QStringLiteral("example.org/tavrin"));
    click(about.StaticText6(), QPoint(3, 3));
    EXPECT_EQ(browser.Opened, std::vector<std::string>{"https://example.org/tavrin"});
    EXPECT_EQ(licences, 0);
    click(&about, QPoint(30, 250));
    EXPECT_EQ(licences, 1);
    EXPECT_EQ(AboutWindow(QString()).StaticText6(), nullptr);
}
