// A Save and a Save Session of many cells write beside the window from the cells as they
// stood when the save began: a Cancel leaves the file on disk as it was (and nothing beside
// it) and the window still marked; an edit made while the file is written is not in the
// file and keeps the window marked, and its Undo comes back to the state saved.
#include "AppHarness.h"

#include "common/BesideWait.h"
#include "common/DataWindowAccess.h"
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

bool ClickCancel(QWidget& window)
{
    QPushButton* cancel = nullptr;
    BesideWait::Within(60, [&] {
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Cancel") && button->isVisible()) cancel = button;
        return cancel != nullptr;
    });
    if (!cancel) return false;
    cancel->click();
    return true;
}

} // namespace

struct SaveBeside : AppHarness {
    // The files in the test's folder, by name.
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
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
            ASSERT_TRUE(ClickCancel(c.file == path ? static_cast<QWidget&>(*data) : static_cast<QWidget&>(frame))) << c.name;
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
