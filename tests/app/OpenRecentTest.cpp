// File > Open Recent: the files last opened or saved, newest first and at most ten, each
// opened as File > Open opens it, and greyed with the reason while it cannot be.
#include "AppHarness.h"
#include "TemporarySettings.h"

#include "app/KeptValues.h"
#include "app/RecentFiles.h"
#include "platform/qt/FileDialogs.h"

#include <QDir>
#include <QMenu>

#include <unistd.h>

namespace {

// ---- The list alone ----

TEST(RecentFilesList, NewestFirstOnceEachAndAtMostTen)
{
    QTemporaryDir folder;
    const auto path = [&folder](int i) { return folder.filePath(QStringLiteral("f%1.txt").arg(i)); };
    for (int i = 1; i <= 12; ++i) ASSERT_TRUE(TestFiles::Write(path(i), "x\n1\n"));
    // Another name of f3: a link beside it.
    ASSERT_TRUE(QFile::link(path(3), folder.filePath(QStringLiteral("link.txt"))));
    struct Case {
        const char* what;
        std::vector<int> added; // 0: the link
        std::vector<int> listed;
    };
    const Case cases[] = {
        {"newest first", {1, 2, 3}, {3, 2, 1}},
        {"opened again moves to the top", {1, 2, 3, 1}, {1, 3, 2}},
        {"again at the top changes nothing", {1, 2, 2}, {2, 1}},
        {"another name of a listed file takes its place", {3, 1, 0}, {0, 1}},
        {"the eleventh drops the oldest", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {12, 11, 10, 9, 8, 7, 6, 5, 4, 3}},
        {"one dropped is new again", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}, {1, 11, 10, 9, 8, 7, 6, 5, 4, 3}},
    };
    for (const Case& c : cases) {
        RecentFiles recent;
        for (int i : c.added) recent.Add(i == 0 ? folder.filePath(QStringLiteral("link.txt")) : path(i));
        QStringList expected;
        for (int i : c.listed) expected << (i == 0 ? folder.filePath(QStringLiteral("link.txt")) : path(i));
        EXPECT_EQ(recent.Paths(), expected) << c.what;
    }
    RecentFiles recent;
    EXPECT_TRUE(recent.Add(path(1)));
    EXPECT_FALSE(recent.Add(folder.path() + QStringLiteral("/./f1.txt")));
}

TEST(RecentFilesList, AKeptListIsTakenAsFarAsItIsAListOfFiles)
{
    QTemporaryDir folder;
    const QString a = folder.filePath(QStringLiteral("a.txt"));
    const QString b = folder.filePath(QStringLiteral("b.txt"));
    // Relative names say nowhere; a second name of one file is dropped, the first kept.
    EXPECT_EQ(RecentFiles({a, QStringLiteral("relative.txt"), QString(), folder.path() + QStringLiteral("//a.txt"), b}).Paths(),
              (QStringList{a, b}));
    QStringList many;
    for (int i = 1; i <= 30; ++i) many << folder.filePath(QStringLiteral("f%1.txt").arg(i));
    EXPECT_EQ(RecentFiles(many).Paths(), many.first(RecentFiles::Most));
}

TEST(RecentFilesList, ACaptionNamesTheFileAndItsFolder)
{
    EXPECT_EQ(Recent::Caption(QStringLiteral("/home/ann/Fish & Chips/a&b.txt")),
              QStringLiteral("a&&b.txt \u2014 /home/ann/Fish && Chips"));
    const QString deep = QStringLiteral("/") + QString(70, u'd') + QStringLiteral("/e.txt");
    EXPECT_EQ(Recent::Caption(deep), QStringLiteral("e.txt \u2014 /") + QString(27, u'd') + u'\u2026' + QString(28, u'd'));
}

// ---- In the program ----

class OpenRecent : public TemporarySettings, public AppHarness {
protected:
    QMenu& RecentMenu() { return *frame.Bar()->Submenu(QStringLiteral("FileOpenRecent")); }
    // The listed entries as the menu shows them, after the refresh its showing makes.
    QList<QAction*> Entries()
    {
        emit RecentMenu().aboutToShow();
        QList<QAction*> listed;
        for (QAction* entry : RecentMenu().actions())
            if (entry->isVisible()) listed << entry;
        return listed;
    }
    QStringList Listed()
    {
        QStringList paths;
        for (const QAction* entry : Entries()) paths << entry->data().toString();
        return paths;
    }
    QAction* EntryOf(const QString& path)
    {
        for (QAction* entry : Entries())
            if (entry->data().toString() == path) return entry;
        return nullptr;
    }
};

TEST_F(OpenRecent, ListsTheFilesOpenedAndSavedNewestFirst)
{
    EXPECT_FALSE(Enabled("FileOpenRecent"));
    EXPECT_EQ(Item("FileOpenRecent").toolTip(), QStringLiteral("No file has been opened or saved yet"));
    const QString a = OpenFile(QStringLiteral("a.txt"), "x\n1\n");
    const QString b = OpenFile(QStringLiteral("b.txt"), "y\n2\n");
    EXPECT_TRUE(Enabled("FileOpenRecent"));
    EXPECT_EQ(Listed(), (QStringList{b, a}));
    // Opened again, though its window is open: to the top.
    app.ImportFromFolderItem(a);
    EXPECT_EQ(Listed(), (QStringList{a, b}));
    // Saved under a new name: the new file at the top, the old one stays.
    Platform::RecordingFileDialogs dialogs;
    dialogs.Answer = folder.filePath(QStringLiteral("c.txt"));
    app.Dispatch(QStringLiteral("FileSaveAs"));
    ASSERT_TRUE(QFile::exists(dialogs.Answer));
    EXPECT_EQ(Listed(), (QStringList{dialogs.Answer, a, b}));
    // Pasted data are in no file until saved.
    PasteTable(QStringLiteral("z\n3\n"));
    EXPECT_EQ(Listed(), (QStringList{dialogs.Answer, a, b}));
    // Kept as listed.
    EXPECT_EQ(Kept::RecentFiles(), Listed());
    EXPECT_EQ(Entries().front()->text(), QStringLiteral("c.txt \u2014 ") + QDir::toNativeSeparators(folder.path()));
}

TEST_F(OpenRecent, AFileThatCannotBeOpenedIsGreyedWithTheReason)
{
    const QString kept = OpenFile(QStringLiteral("kept.txt"), "x\n1\n");
    const QString gone = OpenFile(QStringLiteral("gone.txt"), "x\n1\n");
    const QString folderGone = folder.filePath(QStringLiteral("lesson"));
    ASSERT_TRUE(QDir().mkpath(folderGone));
    const QString inGoneFolder = OpenFile(QStringLiteral("lesson/data.txt"), "x\n1\n");
    const QString nowAFolder = OpenFile(QStringLiteral("folder.txt"), "x\n1\n");
    ASSERT_TRUE(QFile::remove(gone));
    ASSERT_TRUE(QDir(folderGone).removeRecursively());
    ASSERT_TRUE(QFile::remove(nowAFolder));
    ASSERT_TRUE(QDir().mkpath(nowAFolder));
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {kept, QString()},
        {gone, QStringLiteral("The file is no longer in its folder")},
        {inGoneFolder, QStringLiteral("Its folder %1 is no longer there").arg(QDir::toNativeSeparators(folderGone))},
        {nowAFolder, QStringLiteral("It is no longer a file")},
    };
    for (const Case& c : cases) {
        QAction* entry = EntryOf(c.path);
        ASSERT_NE(entry, nullptr) << c.path.toStdString();
        EXPECT_EQ(entry->isEnabled(), c.reason.isEmpty()) << c.path.toStdString();
        EXPECT_EQ(entry->statusTip(), c.reason) << c.path.toStdString();
        // An entry that can be chosen shows its caption as its tooltip.
        if (!c.reason.isEmpty()) EXPECT_EQ(entry->toolTip(), c.reason) << c.path.toStdString();
    }
    // Back in its place, it can be opened again.
    ASSERT_TRUE(TestFiles::Write(gone, "x\n1\n"));
    EXPECT_TRUE(EntryOf(gone)->isEnabled());
    // Still listed: a greyed file may come back (a drive mounted again).
    EXPECT_EQ(Listed().size(), 4);
}

TEST_F(OpenRecent, AnUnreadableFileIsGreyedWithTheReason)
{
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    const QString locked = OpenFile(QStringLiteral("locked.txt"), "x\n1\n");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    EXPECT_EQ(EntryOf(locked)->toolTip(), QStringLiteral("The file cannot be read: permission denied"));
    EXPECT_FALSE(EntryOf(locked)->isEnabled());
}

TEST_F(OpenRecent, ChoosingAnEntryOpensTheFileAsFileOpenDoes)
{
    const QString a = OpenFile(QStringLiteral("a.txt"), "x\n1\n2\n");
    const QString b = OpenFile(QStringLiteral("b.txt"), "y\n3\n");
    // Closed, then chosen: read again into a new window, at the top of the list.
    for (QWidget* document : frame.DocumentsFrontToBack())
        if (auto* data = qobject_cast<DataWindow*>(document); data && data->Document() == a) data->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Documents(), 1);
    EntryOf(a)->trigger();
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->Document(), a);
    EXPECT_EQ(Front()->Model().Observations(), 2);
    EXPECT_EQ(Documents(), 2);
    EXPECT_EQ(Listed(), (QStringList{a, b}));
    // Open already: its window comes to the front, and no second one is made.
    EntryOf(b)->trigger();
    EXPECT_EQ(Front()->Document(), b);
    EXPECT_EQ(Documents(), 2);
    EXPECT_EQ(Listed(), (QStringList{b, a}));

    // A file that the reader refuses is refused with the sentence File > Open gives.
    const QString binary = OpenFile(QStringLiteral("c.txt"), "x\n1\n");
    for (QWidget* document : frame.DocumentsFrontToBack())
        if (auto* data = qobject_cast<DataWindow*>(document); data && data->Document() == binary) data->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(TestFiles::Write(binary, QByteArray("x\n\0\n", 4)));
    Platform::RecordingFileDialogs dialogs;
    dialogs.Answer = binary;
    app.Dispatch(QStringLiteral("FileOpen"));
    ASSERT_EQ(messages.Sentences.size(), 1u);
    const std::string refusal = messages.Sentences.front();
    EntryOf(binary)->trigger();
    EXPECT_EQ(messages.Sentences, (std::vector<std::string>{refusal, refusal}));
    EXPECT_EQ(Documents(), 2);
}

TEST_F(OpenRecent, TheNextRunFindsTheListAndTheConfidenceLevel)
{
    const QString a = OpenFile(QStringLiteral("a.txt"), "x\n1\n2\n3\n");
    const QString b = OpenFile(QStringLiteral("b.txt"), "y\n4\n5\n6\n");
    app.Dispatch(QStringLiteral("Confidence2"));
    ASSERT_EQ(Front()->ConfidencePercent(), 99);
    // The program's next run, on the same settings file read afresh from the disk.
    const QString copied = place.filePath(QStringLiteral("next.conf"));
    ASSERT_TRUE(QFile::copy(path, copied));
    SettingsFile nextSettings(copied);
    Platform::ScopedInstall<KeptSettings> nextRun(&nextSettings);
    MainFrame nextFrame;
    App next(nextFrame);
    QMenu* menu = nextFrame.Bar()->Submenu(QStringLiteral("FileOpenRecent"));
    emit menu->aboutToShow();
    QStringList listed;
    for (const QAction* entry : menu->actions()) listed << entry->data().toString();
    EXPECT_EQ(listed, (QStringList{b, a}));
    EXPECT_TRUE(nextFrame.Bar()->Item(QStringLiteral("FileOpenRecent"))->isEnabled());
    // Data opened there start at the level chosen last.
    menu->actions().back()->trigger();
    ASSERT_NE(next.FrontDataWindow(), nullptr);
    EXPECT_EQ(next.FrontDataWindow()->Document(), a);
    EXPECT_EQ(next.FrontDataWindow()->ConfidencePercent(), 99);
    nextFrame.Area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
