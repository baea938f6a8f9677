// Document windows in the frame as the user meets them: the keys that close them, the
// sizes they open at, the question before unsaved edits are lost, the floating windows
// that stay above them, the file dialogs, and the frame's own teardown.
#include "AppHarness.h"
#include "common/CutWindowAccess.h"
#include "common/DataWindowAccess.h"

#include "analyses/StatsWindow.h"
#include "analyses/StatsWindowAccess.h"
#include "data/CutWindow.h"
#include "data/DataSheetView.h"
#include "document/DocumentList.h"
#include "model/SheetModel.h"
#include "platform/qt/FileDialogs.h"
#include "windowkit/ReportBox.h"

#include <QComboBox>

#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

QMdiSubWindow* FrameOf(QWidget* window) { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }

QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

using DocumentWindows = AppHarness;

TEST_F(DocumentWindows, CtrlWClosesTheFrontWindowThroughItsShortcut)
{
    DataWindow* a = PasteTable(QStringLiteral("X\tG\n1\ta\n2\tb\n"));
    OpenThrough<StatsWindow>("SummariseStatistics");
    ASSERT_EQ(Documents(), 2);
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // The statistics window in front closes first, then the data window.
    QTest::keyClick(frame.FrontDocument(), Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Documents(), 1);
    EXPECT_EQ(frame.FrontDocument(), a);
    QTest::keyClick(a->DataBox(), Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Documents(), 0);
}

TEST_F(DocumentWindows, WindowsOpenAtTheirDesignedSizes)
{
    DataWindow* a = PasteTable(QStringLiteral("X\tG\n1\ta\n2\tb\n"));
    EXPECT_EQ(a->height(), 385);
    StatsWindow* stats = OpenThrough<StatsWindow>("SummariseStatistics");
    ASSERT_NE(stats, nullptr);
    // The designed width; at least the designed height, taller as the list's rows need.
    EXPECT_EQ(stats->width(), 430);
    const int taller = stats->height() - 440;
    EXPECT_GE(taller, 0);
    EXPECT_EQ(StatsWindow::Access{*stats}.StatsBox()->geometry(), QRect(10, 39, 410, 317 + taller));
    // Resized by the user, the list grows with the window and the popups keep their corner.
    FrameOf(stats)->resize(FrameOf(stats)->size() + QSize(100, 50));
    EXPECT_EQ(StatsWindow::Access{*stats}.StatsBox()->geometry(), QRect(10, 39, 510, 367 + taller));
    EXPECT_EQ(StatsWindow::Access{*stats}.ShowMenu()->geometry(), QRect(412, 418 + taller, 108, 20));
}

// On a frame taller than its screen the windows that grow to show their key rows (mtcars's
// summaries and terms) open within the part of the document area on the screen, and the
// frame keeps its size: their lists scroll instead.
TEST_F(DocumentWindows, WindowsThatGrowForTheirRowsStayOnTheScreen)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/analyses/logistic/mtcars-logistic.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QRect screen = frame.screen()->availableGeometry();
    frame.move(screen.topLeft());
    frame.resize(screen.width(), screen.height() * 2);
    QCoreApplication::processEvents();
    const QSize size = frame.size();
    const QWidget& viewport = *frame.Area()->viewport();
    const QRect area = QRect(viewport.mapToGlobal(QPoint(0, 0)), viewport.size()) & screen;
    ASSERT_GT(viewport.height(), area.height());
    DataWindow* data = PasteTable(QString::fromUtf8(file.readAll()));
    ASSERT_NE(data, nullptr);
    for (const char* item : {"SummariseStatistics", "AnalyseMultipleRegression", "AnalyseLogisticRegression"}) {
        app.ChangeFrontDataWindow(data);
        app.Dispatch(QString::fromLatin1(item));
        QCoreApplication::processEvents();
        QWidget* opened = frame.FrontDocument();
        ASSERT_TRUE(opened && opened != data) << item;
        const QMdiSubWindow* shown = FrameOf(opened);
        EXPECT_EQ(frame.size(), size) << item;
        EXPECT_TRUE(area.contains(QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size())))
            << item << ": " << shown->height() << " tall in " << area.height();
    }
}

// Over a maximised data window the area would maximise the new window without its frame:
// the data window is restored instead, and the demonstration opens framed at its size, in
// front and inside the area.
TEST_F(DocumentWindows, AWindowOpenedOverAMaximisedOneOpensFramed)
{
    frame.resize(1000, 700);
    DataWindow* data = PasteTable(QStringLiteral("X\tG\n1\ta\n2\tb\n"));
    FrameOf(data)->showMaximized();
    ASSERT_TRUE(FrameOf(data)->isMaximized());
    app.Dispatch(QStringLiteral("LearnDistributions"));
    QWidget* demo = frame.FrontDocument();
    ASSERT_TRUE(demo && demo != data);
    QMdiSubWindow* demoFrame = FrameOf(demo);
    EXPECT_FALSE(demoFrame->isMaximized());
    EXPECT_FALSE(FrameOf(data)->isMaximized());
    EXPECT_TRUE(demoFrame->isVisible());
    // Its frame's title bar and border around it, all inside the area.
    EXPECT_GT(demoFrame->height(), demo->height());
    EXPECT_TRUE(frame.Area()->viewport()->rect().contains(demoFrame->geometry()));
    EXPECT_EQ(frame.Area()->activeSubWindow(), demoFrame);
}

// The window's width takes in the row numbers and the scroll bar: the last column shows
// whole, and the sheet needs no horizontal scrolling.
TEST_F(DocumentWindows, TheLastColumnOfANewDataWindowShowsWhole)
{
    DataWindow* a = PasteTable(QStringLiteral("Alpha\tBeta\tGamma\tDelta\n1\t2\t3\t4\n5\t6\t7\t8\n"));
    QCoreApplication::processEvents();
    DataSheetView& sheet = *a->DataBox();
    const int columns = sheet.horizontalHeader()->length();
    EXPECT_LE(sheet.verticalHeader()->width() + columns, sheet.viewport()->width() + sheet.verticalHeader()->width());
    EXPECT_GE(sheet.viewport()->width(), columns);
    EXPECT_EQ(sheet.horizontalScrollBar()->maximum(), 0);
}

TEST_F(DocumentWindows, HeadingsStayPlainWhenARowIsSelected)
{
    DataWindow* a = PasteTable(QStringLiteral("X\tG\n1\ta\n2\tb\n"));
    a->SelectObservation(1);
    EXPECT_FALSE(a->DataBox()->horizontalHeader()->highlightSections());
    EXPECT_FALSE(a->DataBox()->verticalHeader()->highlightSections());
}

TEST_F(DocumentWindows, AnEditAfterASaveEnablesSaveAndMarksTheTitle)
{
    const QString path = OpenFile(QStringLiteral("heights.txt"), "H\n150\n160\n");
    DataWindow* a = Front();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->HasUnsavedEdits());
    EXPECT_TRUE(FrameOf(a)->windowTitle().endsWith(QStringLiteral("[*]")));
    app.Dispatch(QStringLiteral("FileSave"));
    EXPECT_FALSE(Enabled("FileSave"));

    DataWindow::Access{*a}.Edit(0, 0, QStringLiteral("155"));
    EXPECT_TRUE(Enabled("FileSave"));
    EXPECT_TRUE(a->HasUnsavedEdits());
    EXPECT_TRUE(FrameOf(a)->isWindowModified());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("heights.txt")); // the name itself is unmarked
    // Ctrl+S saves again.
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(a->DataBox(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(path), QStringLiteral("H\n155\n160\n"));
    EXPECT_FALSE(a->HasUnsavedEdits());
    EXPECT_FALSE(Enabled("FileSave"));

    // Sorting by a heading reorders what Save writes: an edit too.
    emit a->DataBox()->horizontalHeader()->sectionClicked(0);
    EXPECT_TRUE(a->HasUnsavedEdits());
    EXPECT_TRUE(Enabled("FileSave"));
}

TEST_F(DocumentWindows, ClosingWithUnsavedEditsAsksFirst)
{
    Platform::RecordingFileDialogs dialogs;
    dialogs.Answer = folder.filePath(QStringLiteral("kept.txt"));
    struct Case {
        Platform::SaveAnswer answer;
        bool stays;
        bool saved;
    };
    const Case cases[] = {
        {Platform::SaveAnswer::Cancel, true, false},
        {Platform::SaveAnswer::DontSave, false, false},
        {Platform::SaveAnswer::Save, false, true},
    };
    for (const Case& c : cases) {
        QFile::remove(dialogs.Answer);
        messages.Questions.clear();
        QPointer<DataWindow> a = PasteTable(QStringLiteral("X\n1\n2\n"));
        DataWindow::Access{*a}.Edit(1, 0, QStringLiteral("20"));
        // The application keeps the document the window shows.
        ASSERT_EQ(app.Documents().Documents().size(), 1u);
        const std::weak_ptr<DataDocument> document = app.Documents().Documents().front();
        EXPECT_EQ(&a->Doc(), document.lock().get());
        messages.Answer = c.answer;
        app.Dispatch(QStringLiteral("FileClose"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(messages.Questions, std::vector<std::string>{"Save changes to Untitled?"});
        EXPECT_EQ(!a.isNull(), c.stays);
        EXPECT_EQ(QFile::exists(dialogs.Answer), c.saved);
        if (c.saved) {
            EXPECT_EQ(ReadFile(dialogs.Answer), QStringLiteral("X\n1\n20\n"));
        }
        if (c.stays) {
            // Cancel keeps the window, its document and the edit.
            EXPECT_EQ(Documents(), 1);
            EXPECT_EQ(app.Documents().Documents().size(), 1u);
            EXPECT_EQ(a->Model().Sheet()->Cell(1, 0), QStringLiteral("20"));
            EXPECT_TRUE(a->HasUnsavedEdits());
            messages.Answer = Platform::SaveAnswer::DontSave;
            a->CloseWindow();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Its last view closed, the document is closed.
        EXPECT_EQ(Documents(), 0);
        EXPECT_TRUE(app.Documents().Documents().empty());
        EXPECT_TRUE(document.expired());
    }
    // A window opened from a file, without edits, closes without a question.
    messages.Questions.clear();
    OpenFile(QStringLiteral("plain.txt"), "X\n1\n");
    app.Dispatch(QStringLiteral("FileClose"));
    EXPECT_TRUE(messages.Questions.empty());
}

TEST_F(DocumentWindows, QuittingWithUnsavedEditsAsksAndCancelKeepsTheProgram)
{
    DataWindow* a = PasteTable(QStringLiteral("X\n1\n2\n"));
    DataWindow::Access{*a}.Edit(0, 0, QStringLiteral("9"));
    messages.Answer = Platform::SaveAnswer::Cancel;
    EXPECT_FALSE(frame.close());
    EXPECT_EQ(messages.Questions, std::vector<std::string>{"Save changes to Untitled?"});
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(Documents(), 1);
    messages.Answer = Platform::SaveAnswer::DontSave;
    EXPECT_TRUE(frame.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Documents(), 0);
}

TEST_F(DocumentWindows, TheSliceWindowStaysAboveTheDocumentWindows)
{
    DataWindow* a = PasteTable(QStringLiteral("G\tX\na\t1\nb\t2\na\t3\n"));
    app.Dispatch(QStringLiteral("EditSlice"));
    ASSERT_EQ(UBound(a->Slices()), 1);
    CutWindow* slice = a->Slices()[1];
    ASSERT_NE(slice, nullptr);
    EXPECT_TRUE(slice->isVisible());
    EXPECT_EQ(slice->size(), QSize(200, 143));
    // A tool window of the frame: the window system keeps it above the frame and every
    // document window in it.
    EXPECT_EQ(slice->parentWidget(), &frame);
    EXPECT_TRUE(slice->windowFlags().testFlag(Qt::Tool));
    ASSERT_NE(slice->windowHandle(), nullptr);
    EXPECT_EQ(slice->windowHandle()->transientParent(), frame.windowHandle());
    // Clicking the data window leaves it there.
    QTest::mouseClick(a->DataBox()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    frame.Area()->setActiveSubWindow(FrameOf(a));
    EXPECT_TRUE(slice->isVisible());
    EXPECT_EQ(slice->windowHandle()->transientParent(), frame.windowHandle());
}

TEST_F(DocumentWindows, OpenOffersTextDataFilesTogetherAndSaveAsStartsInTheFilesFolder)
{
    Platform::RecordingFileDialogs dialogs;
    app.Dispatch(QStringLiteral("FileOpen"));
    ASSERT_EQ(dialogs.Filters.size(), 1);
    EXPECT_EQ(dialogs.Filters[0],
              QStringLiteral("Data files (*.txt *.csv *.tsv *.dat *.sav *.zsav *.por *.dta *.sas7bdat *.xpt *.xlsx *.ods *.tavrin);;"
                             "Text data files (*.txt *.csv *.tsv *.dat);;"
                             "SPSS, Stata, SAS and spreadsheet files (*.sav *.zsav *.por *.dta *.sas7bdat *.xpt *.xlsx *.ods);;"
                             "Sessions (*.tavrin);;"
                             "All files (*)"));

    const QString path = QStringLiteral(TAVRIN_APP_FIXTURES "/people.txt");
    app.ImportFromFolderItem(path);
    app.Dispatch(QStringLiteral("FileSaveAs"));
    ASSERT_EQ(dialogs.Suggested.size(), 1);
    EXPECT_EQ(QFileInfo(dialogs.Suggested[0]).absolutePath(), QFileInfo(path).absolutePath());
}

// The frame can go with document windows still open, one closed before: nothing it
// leaves behind reaches back into it (the application goes first, as in main()).
TEST(FrameTeardown, DestroyingTheFrameWithDocumentsOpenIsSafe)
{
    Platform::RecordingMessageBox messages;
    for (const bool appFirst : {true, false}) {
        auto frame = std::make_unique<MainFrame>();
        auto app = std::make_unique<App>(*frame);
        frame->show();
        for (const char* text : {"X\n1\n", "Y\n2\n"}) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
            app->Dispatch(QStringLiteral("EditPaste"));
        }
        app->Dispatch(QStringLiteral("SummariseStatistics"));
        ASSERT_EQ(frame->Area()->subWindowList().size(), 3);
        app->FrontDataWindow()->CloseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(frame->Area()->subWindowList().size(), 1);
        if (appFirst) app.reset();
        frame.reset();
        app.reset();
    }
}

// A window's handler reports exactly the items it handled; the application serves the rest.
TEST_F(DocumentWindows, AWindowReportsExactlyTheItemsItHandles)
{
    DataWindow* a = PasteTable(QStringLiteral("X\tG\n1\ta\n2\tb\n"));
    EXPECT_TRUE(a->MenuAction(Command::EditCopy));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("X\tG\n1\ta\n2\tb\n"));
    EXPECT_FALSE(a->MenuAction(Command::SummariseStatistics));
    EXPECT_FALSE(a->MenuAction(Command::EditPaste));
    // Dispatched with the data window in front, the statistics item reaches the application.
    app.Dispatch(QStringLiteral("SummariseStatistics"));
    EXPECT_EQ(UBound(a->Children()), 1);
}

// The slice window's variable is the column its item keeps, not a heading equal to it in
// the system's text equality.
TEST_F(DocumentWindows, TheSliceWindowSlicesByTheColumnItsItemKeeps)
{
    DataWindow* a = PasteTable(QStringLiteral("g\tG\nx\tp\nx\tq\ny\tq\n"));
    app.Dispatch(QStringLiteral("EditSlice"));
    ASSERT_EQ(UBound(a->Slices()), 1);
    CutWindow* slice = a->Slices()[1];
    ASSERT_EQ(CutWindow::Access{*slice}.GroupMenu()->count(), 2);
    CutWindow::Access{*slice}.GroupMenu()->setCurrentIndex(1);
    ASSERT_EQ(CutWindow::Access{*slice}.GroupMenu()->currentText(), QStringLiteral("G"));
    EXPECT_EQ(CutWindow::Access{*slice}.Texts(), (QStringList{"p", "q"}));
    CutWindow::Access{*slice}.Tick(1);
    EXPECT_EQ(std::vector<bool>(a->Model().Sliced().begin() + 1, a->Model().Sliced().end()), (std::vector<bool>{false, true, true}));
}

// The slice window lists a variable's values once each in the order they first occur, a
// value equal to an earlier one in the system's text equality under the earlier form, no
// empty cell; a typed cell's new value joins the list.
TEST_F(DocumentWindows, TheSliceWindowListsEachValueOnceInTheOrderOfFirstOccurrence)
{
    DataWindow* a = PasteTable(QStringLiteral("G\tX\nb\t1\na\t2\n\t3\nB\t4\nc\t5\na\t6\n"));
    app.Dispatch(QStringLiteral("EditSlice"));
    ASSERT_EQ(UBound(a->Slices()), 1);
    CutWindow::Access slice{*a->Slices()[1]};
    ASSERT_EQ(slice.GroupMenu()->currentText(), QStringLiteral("G"));
    EXPECT_EQ(slice.Texts(), (QStringList{"b", "a", "c"}));
    DataWindow::Access{*a}.Edit(2, 0, QStringLiteral("d"));
    EXPECT_EQ(slice.Texts(), (QStringList{"b", "a", "d", "c"}));
    ASSERT_TRUE(slice.Tick(QStringLiteral("b")));
    EXPECT_EQ(std::vector<bool>(a->Model().Sliced().begin() + 1, a->Model().Sliced().end()),
              (std::vector<bool>{true, false, false, true, false, false}));
}
