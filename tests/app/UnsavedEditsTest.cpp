// What the user typed or saved is never lost behind their back: a cell still being typed
// is committed before any command reads or writes the data, the frame's modified mark
// follows the window's state at every step, and a save over a file that another window
// holds or that changed on disk asks first.
#include "AppHarness.h"
#include "common/DataWindowAccess.h"

#include "data/DataSheetView.h"
#include "model/SheetModel.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/FileWriter.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <functional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QMdiSubWindow* FrameOf(QWidget* window) { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }

// Moves the file's modification time on by a second, as a later write by another program
// would, however coarse the file system's clock.
void Touch(const QString& path)
{
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    timespec times[2] = {status.st_atim, status.st_mtim};
    times[1].tv_sec += 1;
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// The cell's editor, opened as a double click or F2 opens it, with text typed into it and
// Return not pressed.
QLineEdit* Type(DataWindow& data, int row, int column, const QString& text)
{
    DataSheetView& view = *data.DataBox();
    const QModelIndex index = view.model()->index(row, column);
    view.setCurrentIndex(index);
    view.edit(index);
    auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(index));
    EXPECT_NE(editor, nullptr);
    if (!editor) return nullptr;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return editor;
}

// Whether the current cell's editor is open.
bool Editing(const DataWindow& data) { return data.DataBox()->indexWidget(data.DataBox()->currentIndex()) != nullptr; }

class UnsavedEdits : public AppHarness {
protected:
    // heights.txt opened as File > Open opens it.
    DataWindow* OpenHeights()
    {
        path = OpenFile(QStringLiteral("heights.txt"), "H\n150\n160\n");
        DataWindow* data = Front();
        EXPECT_NE(data, nullptr);
        return data;
    }
    // Dispatches the command with every yes/no question answered as given; the questions
    // asked.
    std::vector<std::string> Answering(bool yes, const char* command)
    {
        messages.Questions.clear();
        messages.Yes = yes;
        app.Dispatch(QString::fromLatin1(command));
        return messages.Questions;
    }
    QString path;
};

} // namespace

// Every command that reads or writes the data takes the value still being typed: saved,
// asked about before it is lost, copied, or kept when another window comes to the front.
TEST_F(UnsavedEdits, TheValueBeingTypedIsTakenByEveryCommand)
{
    Platform::RecordingFileDialogs dialogs;
    struct Case {
        const char* command;
        // Runs the command on the window, where the cell (0, 0) is being typed.
        std::function<void(DataWindow&)> run;
        // The file that then holds 999 in place of 150, or none.
        bool saved;
        // The question asked, or none.
        const char* question;
    };
    const Case cases[] = {
        {"Save (Ctrl+S)",
         [this](DataWindow& data) {
             QApplication::setActiveWindow(&frame);
             ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
             QTest::keyClick(data.DataBox()->indexWidget(data.DataBox()->currentIndex()), Qt::Key_S, Qt::ControlModifier);
         },
         true, nullptr},
        {"Save As", [this](DataWindow&) { app.Dispatch(QStringLiteral("FileSaveAs")); }, true, nullptr},
        {"Close, Save",
         [this](DataWindow&) {
             messages.Answer = Platform::SaveAnswer::Save;
             app.Dispatch(QStringLiteral("FileClose"));
         },
         true, "Save changes to heights.txt?"},
        {"The frame's close box, Save",
         [this](DataWindow& data) {
             messages.Answer = Platform::SaveAnswer::Save;
             FrameOf(&data)->close();
         },
         true, "Save changes to heights.txt?"},
        {"Quit, Cancel",
         [this](DataWindow&) {
             messages.Answer = Platform::SaveAnswer::Cancel;
             app.Dispatch(QStringLiteral("FileQuit"));
         },
         false, "Save changes to heights.txt?"},
        {"Copy",
         [this](DataWindow&) {
             // The cell typed is the one selected, which Copy copies.
             app.Dispatch(QStringLiteral("EditCopy"));
             EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("999\n"));
         },
         false, nullptr},
        {"Another window to the front",
         [this](DataWindow&) { ShowData(std::make_unique<DataWindow>()); }, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        QPointer<DataWindow> data = OpenHeights();
        ASSERT_NE(data, nullptr);
        dialogs.Answer = path;
        messages.Questions.clear();
        ASSERT_NE(Type(*data, 0, 0, QStringLiteral("999")), nullptr);
        c.run(*data);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(TestFiles::Bytes(path), c.saved ? QByteArray("H\n999\n160\n") : QByteArray("H\n150\n160\n"));
        EXPECT_EQ(messages.Questions, c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{});
        if (data) {
            EXPECT_FALSE(Editing(*data));
            EXPECT_EQ(data->Model().Sheet()->Cell(0, 0), QStringLiteral("999"));
            EXPECT_EQ(data->HasUnsavedEdits(), !c.saved);
        }
        messages.Answer = Platform::SaveAnswer::DontSave;
        frame.Area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A text the sheet refuses keeps its editor open, and the command waits: nothing is
// written, nothing asked, nothing closed.
TEST_F(UnsavedEdits, ATextTheSheetRefusesStopsTheCommand)
{
    QPointer<DataWindow> data = OpenHeights();
    ASSERT_NE(data, nullptr);
    QLineEdit* editor = Type(*data, 0, 0, QStringLiteral("999"));
    ASSERT_NE(editor, nullptr);
    // The cell no longer takes an edit while its editor is open (no command makes a column
    // of the data read-only: this reaches the sheet's refusal the one way there is).
    DataWindow::Access{*data}.Refuse(0);
    for (const char* command : {"FileSave", "FileClose", "FileQuit"}) {
        SCOPED_TRACE(command);
        messages.Answer = Platform::SaveAnswer::Save;
        app.Dispatch(QString::fromLatin1(command));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(data.isNull());
        EXPECT_TRUE(Editing(*data));
        EXPECT_EQ(editor->text(), QStringLiteral("999"));
        EXPECT_TRUE(messages.Questions.empty());
    }
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(Editing(*data));
    EXPECT_EQ(TestFiles::Bytes(path), QByteArray("H\n150\n160\n"));
}

// The frame's title carries the modified mark exactly while the window holds what its file
// does not.
TEST_F(UnsavedEdits, TheTitlesMarkFollowsTheWindowAtEveryStep)
{
    Platform::RecordingFileDialogs dialogs;
    QPointer<DataWindow> data = OpenHeights();
    ASSERT_NE(data, nullptr);
    QMdiSubWindow* title = FrameOf(data);
    const auto marked = [&] {
        EXPECT_EQ(title->isWindowModified(), data->HasUnsavedEdits());
        return title->isWindowModified();
    };
    EXPECT_EQ(title->windowTitle(), QStringLiteral("heights.txt[*]"));
    EXPECT_FALSE(marked());
    DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("155"));
    EXPECT_TRUE(marked()) << "edited";
    app.Dispatch(QStringLiteral("FileSave"));
    EXPECT_FALSE(marked()) << "saved";
    DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("156"));
    EXPECT_TRUE(marked()) << "edited again";
    {
        Platform::FailingFileWriter disk(ENOSPC);
        app.Dispatch(QStringLiteral("FileSave"));
    }
    EXPECT_TRUE(marked()) << "save failed";
    dialogs.Answer = folder.filePath(QStringLiteral("h3.txt"));
    app.Dispatch(QStringLiteral("FileSaveAs"));
    EXPECT_EQ(title->windowTitle(), QStringLiteral("h3.txt[*]"));
    EXPECT_FALSE(marked()) << "saved as";
    DataWindow::Access{*data}.Edit(1, 0, QStringLiteral("161"));
    messages.Answer = Platform::SaveAnswer::Cancel;
    app.Dispatch(QStringLiteral("FileClose"));
    ASSERT_FALSE(data.isNull());
    EXPECT_TRUE(marked()) << "close cancelled";
    // Saved at the close question, but refused by the disk: the window stays, marked.
    {
        Platform::FailingFileWriter disk(EACCES);
        messages.Answer = Platform::SaveAnswer::Save;
        app.Dispatch(QStringLiteral("FileClose"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(data.isNull());
    EXPECT_TRUE(marked()) << "save at close failed";
    EXPECT_EQ(TestFiles::Bytes(dialogs.Answer), QByteArray("H\n156\n160\n"));
}

// A column the user headed "Residuals", in any case, is saved like any other.
TEST_F(UnsavedEdits, AUsersOwnResidualsColumnIsSaved)
{
    const QString file = OpenFile(QStringLiteral("fit.txt"), "x\ty\tresiduals\tfits\n1\t2\t0.5\t1.5\n");
    app.Dispatch(QStringLiteral("FileSave"));
    EXPECT_EQ(TestFiles::Bytes(file), QByteArray("x,y,residuals,fits\n1,2,0.5,1.5\n"));
}

TEST_F(UnsavedEdits, SaveAsSuggestsTheFilesOwnName)
{
    Platform::RecordingFileDialogs dialogs;
    OpenHeights();
    app.Dispatch(QStringLiteral("FileSaveAs"));
    EXPECT_EQ(dialogs.Suggested, QStringList{path});
}

// Save As onto the file of another window asks; Yes writes it, and the other window, whose
// data the file no longer holds, counts as unsaved. Its own Save then asks the same.
TEST_F(UnsavedEdits, SavingOverAFileAnotherWindowHoldsAsksFirst)
{
    Platform::RecordingFileDialogs dialogs;
    QPointer<DataWindow> heights = OpenHeights();
    ASSERT_NE(heights, nullptr);
    QPointer<DataWindow> pasted = PasteTable(QStringLiteral("W\n60\n"));
    const std::string question = "The file heights.txt is open in another window too. Replace it with the data of this window?";
    dialogs.Answer = path;

    EXPECT_EQ(Answering(false, "FileSaveAs"), std::vector<std::string>{question});
    EXPECT_EQ(TestFiles::Bytes(path), QByteArray("H\n150\n160\n"));
    EXPECT_EQ(pasted->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_TRUE(pasted->HasUnsavedEdits());

    EXPECT_EQ(Answering(true, "FileSaveAs"), std::vector<std::string>{question});
    EXPECT_EQ(TestFiles::Bytes(path), QByteArray("W\n60\n"));
    EXPECT_FALSE(pasted->HasUnsavedEdits());
    EXPECT_TRUE(heights->HasUnsavedEdits());
    EXPECT_TRUE(FrameOf(heights)->isWindowModified());

    // The first window's Save asks the same; Yes gives the file back its data.
    frame.Area()->setActiveSubWindow(FrameOf(heights));
    EXPECT_EQ(Answering(true, "FileSave"), std::vector<std::string>{question});
    EXPECT_EQ(TestFiles::Bytes(path), QByteArray("H\n150\n160\n"));
    EXPECT_FALSE(heights->HasUnsavedEdits());
    EXPECT_TRUE(pasted->HasUnsavedEdits());
    // Quitting asks about the window whose data the file no longer holds.
    messages.Questions.clear();
    messages.Answer = Platform::SaveAnswer::Cancel;
    EXPECT_FALSE(frame.close());
    EXPECT_EQ(messages.Questions, std::vector<std::string>{"Save changes to heights.txt?"});
}

// A file changed on disk since the window read or saved it is not overwritten unasked.
TEST_F(UnsavedEdits, SavingOverAFileChangedOnDiskAsksFirst)
{
    const std::string question =
        "The file heights.txt has changed on disk since this window read or saved it. Replace it with the data of this window?";
    struct Case {
        const char* change;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"written by another program",
         [](const QString& file) {
             ASSERT_TRUE(TestFiles::Write(file, "H\n1\n"));
             Touch(file);
         }},
        {"replaced by another file of the same size and time",
         [](const QString& file) {
             struct stat status {};
             ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
             const QString other = file + QStringLiteral(".new");
             ASSERT_TRUE(TestFiles::Write(other, "H\n151\n161\n"));
             const timespec times[2] = {status.st_atim, status.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(other).constData(), times, 0), 0);
             ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        QPointer<DataWindow> data = OpenHeights();
        ASSERT_NE(data, nullptr);
        // The window's own save is no change behind its back.
        DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("155"));
        EXPECT_TRUE(Answering(false, "FileSave").empty());
        c.make(path);
        const QByteArray changed = TestFiles::Bytes(path);
        DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("157"));

        EXPECT_EQ(Answering(false, "FileSave"), std::vector<std::string>{question});
        EXPECT_EQ(TestFiles::Bytes(path), changed);
        EXPECT_TRUE(data->HasUnsavedEdits());

        EXPECT_EQ(Answering(true, "FileSave"), std::vector<std::string>{question});
        EXPECT_EQ(TestFiles::Bytes(path), QByteArray("H\n157\n160\n"));
        EXPECT_FALSE(data->HasUnsavedEdits());
        frame.Area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// A clock that does something to the world at its at-th reading: the opening reads it at
// its start and at each step of its progress (the bytes of a small file are read whole by
// the second reading; the later ones come while the rows are read as a table and the model
// is built).
class ActingClock final : public Platform::Clock {
public:
    ActingClock(int at, std::function<void()> act) : at_(at), act_(std::move(act)), install_(this) {}
    double Microseconds() override
    {
        if (++readings_ == at_) act_();
        return 0;
    }

private:
    int at_;
    std::function<void()> act_;
    int readings_ = 0;
    Platform::ScopedInstall<Platform::Clock> install_;
};

} // namespace

// A file changed while it is being opened: the window shows what the file holds once its
// bytes were read unchanged, and a save over a change it did not read asks first.
TEST_F(UnsavedEdits, AFileChangedWhileItIsOpenedIsNotOverwrittenUnasked)
{
    const std::string question =
        "The file heights.txt has changed on disk since this window read or saved it. Replace it with the data of this window?";
    const QString file = folder.filePath(QStringLiteral("heights.txt"));
    auto rewrite = [file] {
        TestFiles::Write(file, "H\n1\n2\n3\n");
        Touch(file);
    };
    auto replace = [this, file] {
        const QString other = folder.filePath(QStringLiteral("other.txt"));
        TestFiles::Write(other, "H\n1\n2\n3\n");
        ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
    };
    struct Case {
        const char* change;
        int reading;
        std::function<void()> act;
        // The first column's first cell as the window shows it; whether Save asks.
        QString shown;
        bool asks;
    };
    const Case cases[] = {
        {"rewritten while its bytes are read: read again", 2, rewrite, QStringLiteral("1"), false},
        {"rewritten once its bytes were read", 5, rewrite, QStringLiteral("150"), true},
        {"replaced by another file while its bytes are read", 2, replace, QStringLiteral("150"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        QPointer<DataWindow> data;
        {
            TestFiles::Write(file, "H\n150\n160\n");
            ActingClock clock(c.reading, c.act);
            data = OpenHeights();
        }
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->Model().Sheet()->Cell(0, 0), c.shown);
        const QByteArray onDisk = TestFiles::Bytes(path);
        DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("157"));
        EXPECT_EQ(Answering(false, "FileSave"), c.asks ? std::vector<std::string>{question} : std::vector<std::string>());
        EXPECT_EQ(TestFiles::Bytes(path), c.asks ? onDisk : QByteArray("H\n157\n2\n3\n"));
        frame.Area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// After a save, File > Save is offered as soon as a cell is being typed (Save commits it
// first), and an editor opened with F2 and closed with Return on its own text marks nothing.
TEST_F(UnsavedEdits, SaveFollowsTheCellBeingTypedAndAnUnchangedCellMarksNothing)
{
    DataWindow* data = OpenHeights();
    ASSERT_NE(data, nullptr);
    DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("155"));
    app.Dispatch(QStringLiteral("FileSave"));
    ASSERT_FALSE(data->HasUnsavedEdits());
    EXPECT_FALSE(Enabled("FileSave"));

    DataSheetView& view = *data->DataBox();
    view.setCurrentIndex(view.model()->index(1, 0));
    QTest::keyClick(&view, Qt::Key_F2);
    ASSERT_TRUE(Editing(*data));
    EXPECT_TRUE(Enabled("FileSave")) << "editor open";
    // The delegate commits and closes its editor on a queued call.
    QTest::keyClick(view.indexWidget(view.currentIndex()), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_FALSE(Editing(*data));
    EXPECT_FALSE(data->HasUnsavedEdits()) << "closed unchanged";
    EXPECT_FALSE(FrameOf(data)->isWindowModified());
    EXPECT_FALSE(Enabled("FileSave"));

    QLineEdit* editor = Type(*data, 1, 0, QStringLiteral("162"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(Enabled("FileSave")) << "typing";
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(data->HasUnsavedEdits()) << "changed";
    app.Dispatch(QStringLiteral("FileSave"));
    EXPECT_EQ(TestFiles::Bytes(path), QByteArray("H\n155\n162\n"));
}
