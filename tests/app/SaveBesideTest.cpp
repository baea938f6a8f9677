// A Save and a Save Session of many cells write beside the window from the cells as they
// stood when the save began: a Cancel leaves the file on disk as it was (and nothing beside
// it) and the window still marked; an edit made while the file is written is not in the
// file and keeps the window marked, and its Undo comes back to the state saved; a Save chosen
// as the window closes is written so too, the window closing once it has landed.
#include "AppHarness.h"

#include "common/BesideWait.h"
#include "common/DataWindowAccess.h"
#include "common/StopByUser.h"
#include "common/SavedText.h"
#include "common/TestFiles.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/FileWriter.h"

#include <QDir>
#include <QPushButton>
#include <QUndoStack>

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

namespace {

// 100,000 rows of a text, a group and a number: 300,000 cells, past a save beside the window.
QByteArray RowsToSave()
{
    QByteArray text("Id,G,Y\n");
    for (int r = 0; r < 100000; ++r)
        text += "k" + QByteArray::number(r) + ",g" + QByteArray::number(r % 20) + ',' + QByteArray::number(r % 97) + '\n';
    return text;
}

// The disk, but a save waits after its first block until the gate opens: the Cancel then
// comes while the file is being written. Opened and waited for however the test ends.
struct GatedDisk final : Platform::FileWriter {
    Platform::FileWriter& disk = Platform::FileWriter::Default();
    std::atomic<bool> open{false};
    std::atomic<bool> waiting{false};
    Platform::ScopedInstall<Platform::FileWriter> install{this};
    ~GatedDisk() override
    {
        open = true;
        BesideWait::StepsEnd();
    }
    QString Replace(const QString& path, const Platform::FileBlocks& blocks) override
    {
        bool first = true;
        return disk.Replace(path, [&](QByteArray& block) {
            if (!std::exchange(first, false)) {
                waiting = true;
                while (!open) std::this_thread::yield();
            }
            return blocks(block);
        });
    }
};

} // namespace

struct SaveBeside : AppHarness {
    // The files in the test's folder, by name.
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    // many.csv opened and one of its cells edited: the file as read, the window, and the
    // text a save of it writes.
    struct EditedFile {
        QString Path;
        QByteArray Original;
        QPointer<DataWindow> Window;
        QString Saved;
    };
    EditedFile OpenAndEdit()
    {
        EditedFile edited;
        edited.Original = RowsToSave();
        edited.Path = OpenFile(QStringLiteral("many.csv"), edited.Original);
        edited.Window = Front();
        if (!edited.Window) return edited;
        DataWindow::Access{*edited.Window}.Edit(0, 2, QStringLiteral("1000"));
        edited.Saved = SavedText(edited.Window->Doc().Sheet());
        return edited;
    }
    // A save that did not land (cancelled, refused) left the window open and marked with its
    // data, and the file as read; how names the case.
    void ExpectUnsaved(const EditedFile& edited, const char* how)
    {
        ASSERT_TRUE(BesideWait::StepsEnd()) << how;
        ASSERT_TRUE(BesideWait::AllShown()) << how;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(edited.Window.isNull()) << how;
        EXPECT_EQ(Documents(), 1) << how;
        EXPECT_TRUE(edited.Window->HasUnsavedEdits()) << how;
        EXPECT_EQ(SavedText(edited.Window->Doc().Sheet()), edited.Saved) << how;
        EXPECT_EQ(TestFiles::Bytes(edited.Path), edited.Original) << how;
    }
    // A Save of the window's file that the disk refuses: the refusal offers Save As once.
    struct RefusingDisk final : Platform::FileWriter {
        Platform::ScopedInstall<Platform::FileWriter> install{this};
        QString Replace(const QString&, const Platform::FileBlocks&) override { return QStringLiteral("Permission denied"); }
    };
};

TEST_F(SaveBeside, ACancelledSaveOrSessionSaveLeavesTheFileAsItWasAndTheWindowMarked)
{
    const QByteArray original = RowsToSave();
    const QString path = OpenFile(QStringLiteral("many.csv"), original);
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    ASSERT_GE(100000.0 * data->Doc().Sheet().ColumnCount(), DataWindow::CountBesideFrom);
    DataWindow::Access{*data}.Edit(0, 2, QStringLiteral("1000"));
    ASSERT_TRUE(data->HasUnsavedEdits());
    // A session file standing where Save Session writes.
    const QString session = WriteFile(QStringLiteral("kept.tavrin"), QByteArray("an older session"));
    const QStringList files = Files();
    struct Case {
        const char* name;
        QString file;
        QByteArray bytes;
        std::function<void()> save;
    };
    Platform::RecordingFileDialogs dialogs;
    dialogs.Answer = session;
    const Case cases[] = {
        {"Save", path, original, [&] { app.Dispatch(QStringLiteral("FileSave")); }},
        {"Save Session", session, QByteArray("an older session"), [&] { app.Dispatch(QStringLiteral("FileSaveSession")); }},
    };
    for (const Case& c : cases) {
        {
            GatedDisk disk;
            app.RefreshMenus();
            c.save();
            ASSERT_TRUE(BesideWait::Within(60, [&] { return disk.waiting.load(); })) << c.name;
            ASSERT_TRUE(BesideWait::ClickCancel(c.file == path ? static_cast<QWidget&>(*data) : static_cast<QWidget&>(frame))) << c.name;
        }
        ASSERT_TRUE(BesideWait::StepsEnd()) << c.name;
        ASSERT_TRUE(BesideWait::AllShown()) << c.name;
        EXPECT_EQ(TestFiles::Bytes(c.file), c.bytes) << c.name;
        EXPECT_EQ(Files(), files) << c.name << ": nothing left beside the file";
        EXPECT_TRUE(data->HasUnsavedEdits()) << c.name;
        EXPECT_TRUE(messages.Sentences.empty()) << c.name;
    }
}

TEST_F(SaveBeside, AnEditMadeWhileTheFileIsWrittenKeepsTheWindowMarkedAndItsUndoIsTheStateSaved)
{
    const QString path = OpenFile(QStringLiteral("many.csv"), RowsToSave());
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    DataWindow::Access{*data}.Edit(0, 2, QStringLiteral("1000"));
    const QString saved = SavedText(data->Doc().Sheet());
    {
        BesideWait::HeldSteps held;
        app.Dispatch(QStringLiteral("FileSave"));
        // Typed while the save waits to be written: not in the file.
        DataWindow::Access{*data}.Edit(1, 2, QStringLiteral("2000"));
    }
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_EQ(QString::fromUtf8(TestFiles::Bytes(path)), saved);
    EXPECT_TRUE(data->HasUnsavedEdits());
    EXPECT_TRUE(Enabled("FileSave"));
    // Its Undo is the state the file holds.
    data->Undo();
    EXPECT_EQ(SavedText(data->Doc().Sheet()), saved);
    EXPECT_FALSE(data->HasUnsavedEdits());
    // Undone once more, the first edit is not in the file either.
    data->Undo();
    EXPECT_TRUE(data->HasUnsavedEdits());
}

// Closing a window of many cells with unsaved edits, Save answered: the file is written beside
// the window, which closes only once the save has landed; a save cancelled or refused by the
// disk keeps the window open with its data and its edits, and the file as it was.
TEST_F(SaveBeside, SaveChosenAtClosingWritesBesideAndClosesOnceTheFileHoldsTheData)
{
    const EditedFile edited = OpenAndEdit();
    const QPointer<DataWindow> data = edited.Window;
    ASSERT_FALSE(data.isNull());
    messages.Answer = Platform::SaveAnswer::Save;
    {
        GatedDisk disk;
        EXPECT_FALSE(data->CloseWindow());
        ASSERT_TRUE(BesideWait::Within(60, [&] { return disk.waiting.load(); }));
        ASSERT_TRUE(BesideWait::ClickCancel(*data));
    }
    ExpectUnsaved(edited, "cancelled");
    {
        RefusingDisk refusing;
        EXPECT_FALSE(data->CloseWindow());
        ASSERT_TRUE(BesideWait::AllShown());
        EXPECT_EQ(messages.Offers.size(), 1u);
    }
    ExpectUnsaved(edited, "refused");

    messages.Questions.clear();
    {
        BesideWait::HeldSteps held;
        EXPECT_FALSE(data->CloseWindow());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Open while the file is written.
        EXPECT_FALSE(data.isNull());
        EXPECT_EQ(Documents(), 1);
    }
    ASSERT_TRUE(BesideWait::AllShown());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(data.isNull());
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(QString::fromUtf8(TestFiles::Bytes(edited.Path)), edited.Saved);
    // Asked once: the close the save ends asks nothing more.
    EXPECT_EQ(messages.Questions.size(), 1u);
}

// Quitting waits for a save chosen at its question, written beside the window: a Cancel or a
// refusal keeps the program with the window and its edits; a save that lands closes the
// frame, the file holding the data, with nothing asked again.
TEST_F(SaveBeside, SaveChosenAtQuittingWritesBesideAndQuitsOnceTheFileHoldsTheData)
{
    const EditedFile edited = OpenAndEdit();
    const QPointer<DataWindow> data = edited.Window;
    ASSERT_FALSE(data.isNull());
    messages.Answer = Platform::SaveAnswer::Save;
    {
        GatedDisk disk;
        EXPECT_FALSE(frame.close());
        ASSERT_TRUE(BesideWait::Within(60, [&] { return disk.waiting.load(); }));
        // A second Quit while the first waits asks nothing more.
        EXPECT_FALSE(frame.close());
        EXPECT_EQ(messages.Questions.size(), 1u);
        ASSERT_TRUE(BesideWait::ClickCancel(*data));
    }
    ExpectUnsaved(edited, "cancelled");
    EXPECT_TRUE(frame.isVisible());
    {
        RefusingDisk refusing;
        EXPECT_FALSE(frame.close());
        ASSERT_TRUE(BesideWait::AllShown());
        EXPECT_EQ(messages.Offers.size(), 1u);
    }
    ExpectUnsaved(edited, "refused");
    EXPECT_TRUE(frame.isVisible());

    messages.Questions.clear();
    {
        BesideWait::HeldSteps held;
        EXPECT_FALSE(frame.close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Running while the file is written.
        EXPECT_FALSE(data.isNull());
        EXPECT_TRUE(frame.isVisible());
    }
    ASSERT_TRUE(BesideWait::AllShown());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(data.isNull());
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(QString::fromUtf8(TestFiles::Bytes(edited.Path)), edited.Saved);
    EXPECT_EQ(messages.Questions.size(), 1u);
}
