// The settings the program keeps: written to its file and read back as they were; a value
// that cannot be read gives its default, silently; each file dialog starts in its own
// folder; the frame opens where the user left it.
#include "AppHarness.h"
#include "TemporarySettings.h"

#include "app/KeptValues.h"
#include "platform/qt/FileDialogs.h"
#include "plot/PictureExport.h"

#include <QDir>
#include <QFileDialog>
#include <QTimer>

namespace {

TEST(KeptSettings, WhatIsWrittenIsReadBackFromTheFile)
{
    QTemporaryDir place;
    const QString path = place.filePath(QStringLiteral("Tavrin.conf"));
    const QStringList recent{place.filePath(QStringLiteral("b.txt")), place.filePath(QStringLiteral("a & b, c.txt"))};
    const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03\x00\x00\x00\x00\x00", 11);
    {
        SettingsFile file(path);
        Platform::ScopedInstall<KeptSettings> kept(&file);
        Kept::SetRecentFiles(recent);
        Kept::SetDialogFolder(Platform::Dialog::OpenData, place.path());
        Kept::SetDialogFolder(Platform::Dialog::SavePicture, QStringLiteral("/pictures"));
        Kept::SetFrameGeometry(geometry);
        Kept::SetConfidencePercent(90);
    }
    // Read afresh from the disk, as the next run reads it (a file this process never opened).
    const QString copied = place.filePath(QStringLiteral("copied.conf"));
    ASSERT_TRUE(QFile::copy(path, copied));
    SettingsFile file(copied);
    Platform::ScopedInstall<KeptSettings> kept(&file);
    EXPECT_EQ(Kept::RecentFiles(), recent);
    EXPECT_EQ(Kept::DialogFolder(Platform::Dialog::OpenData), place.path());
    EXPECT_EQ(Kept::DialogFolder(Platform::Dialog::SaveData), QString());
    EXPECT_EQ(Kept::DialogFolder(Platform::Dialog::SavePicture), QStringLiteral("/pictures"));
    EXPECT_EQ(Kept::FrameGeometry(), geometry);
    EXPECT_EQ(Kept::ConfidencePercent(), 90);
    // A list of one file is still a list.
    Kept::SetRecentFiles({recent.front()});
    SettingsFile again(copied);
    Platform::ScopedInstall<KeptSettings> keptAgain(&again);
    EXPECT_EQ(Kept::RecentFiles(), QStringList{recent.front()});
}

TEST(KeptSettings, AValueThatCannotBeReadGivesItsDefault)
{
    // The start of a picture, NUL bytes and all.
    static constexpr char kPicture[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe[[=";
    struct Case {
        const char* what;
        QByteArray file;
        QStringList recent;
        QString openFolder;
        int confidence;
        bool geometry;
    };
    const Case cases[] = {
        {"no file", {}, {}, {}, 95, false},
        {"readable",
         "[General]\nRecentFiles=/d/a.txt, /d/b.txt\nConfidencePercent=99\n[Folders]\nOpenData=/d\n[Frame]\nGeometry=@ByteArray(ab)\n",
         {"/d/a.txt", "/d/b.txt"}, "/d", 99, true},
        {"a level the menu does not offer", "[General]\nConfidencePercent=42\n", {}, {}, 95, false},
        {"not a number", "[General]\nConfidencePercent=ninety\n", {}, {}, 95, false},
        {"a value of another kind", "[General]\nConfidencePercent=@Variant(\\0\\0\\0\\x87\\x42\\xc6\\0\\0)\n", {}, {}, 95, false},
        {"relative paths", "[General]\nRecentFiles=a.txt, /d/b.txt, \n[Folders]\nOpenData=d\n", {"/d/b.txt"}, {}, 95, false},
        {"a list of another kind", "[General]\nRecentFiles=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\0)\n", {}, {}, 95, false},
        {"geometry as text", "[Frame]\nGeometry=wide\n", {}, {}, 95, false},
        {"not a settings file at all", QByteArray(kPicture, sizeof kPicture - 1), {}, {}, 95, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir place;
        const QString path = place.filePath(QStringLiteral("Tavrin.conf"));
        if (!c.file.isEmpty()) ASSERT_TRUE(TestFiles::Write(path, c.file));
        SettingsFile file(path);
        Platform::ScopedInstall<KeptSettings> kept(&file);
        EXPECT_EQ(Kept::RecentFiles(), c.recent) << c.what;
        EXPECT_EQ(Kept::DialogFolder(Platform::Dialog::OpenData), c.openFolder) << c.what;
        EXPECT_EQ(Kept::ConfidencePercent(), c.confidence) << c.what;
        EXPECT_EQ(!Kept::FrameGeometry().isEmpty(), c.geometry) << c.what;
        // Reading writes nothing.
        EXPECT_EQ(TestFiles::Bytes(path), c.file) << c.what;
    }
}

TEST(KeptSettings, NothingIsKeptUntilTheProgramInstallsTheUsersFile)
{
    // Tests, and the program before main() installs the file, keep nothing.
    EXPECT_EQ(&KeptSettings::Current(), &KeptSettings::Default());
    Kept::SetConfidencePercent(99);
    Kept::SetRecentFiles({QStringLiteral("/d/a.txt")});
    EXPECT_EQ(Kept::ConfidencePercent(), 95);
    EXPECT_EQ(Kept::RecentFiles(), QStringList());
    // The user's place is the desktop's place for settings: here the toolkit's test place.
    EXPECT_TRUE(SettingsFile::UserPlace().endsWith(QStringLiteral("/Tavrin/Tavrin.conf")));
    EXPECT_TRUE(SettingsFile::UserPlace().contains(QStringLiteral("qttest"))) << SettingsFile::UserPlace().toStdString();
}

class KeptInProgram : public TemporarySettings, public AppHarness {};

TEST_F(KeptInProgram, EachFileDialogStartsWhereAFileWasLastChosenInIt)
{
    QDir(folder.path()).mkpath(QStringLiteral("opened"));
    QDir(folder.path()).mkpath(QStringLiteral("saved"));
    const QString opened = folder.filePath(QStringLiteral("opened"));
    const QString saved = folder.filePath(QStringLiteral("saved"));
    Platform::RecordingFileDialogs dialogs;
    // Nothing kept: where the toolkit starts.
    dialogs.Answer = WriteFile(QStringLiteral("opened/a.txt"), "x\n1\n");
    app.Dispatch(QStringLiteral("FileOpen"));
    ASSERT_NE(Front(), nullptr);
    app.Dispatch(QStringLiteral("FileOpen"));
    EXPECT_EQ(dialogs.Folders, (QStringList{QString(), opened}));
    // Saving untitled data starts apart from the opening's folder, then in the saving's own.
    PasteTable(QStringLiteral("y\n2\n"));
    dialogs.Answer = QDir(saved).filePath(QStringLiteral("b.txt"));
    app.Dispatch(QStringLiteral("FileSave"));
    PasteTable(QStringLiteral("z\n3\n"));
    dialogs.Answer.clear(); // cancelled: nothing more kept
    app.Dispatch(QStringLiteral("FileSave"));
    ASSERT_EQ(dialogs.Suggested.size(), 2);
    EXPECT_EQ(QFileInfo(dialogs.Suggested[0]).fileName(), dialogs.Suggested[0]);
    EXPECT_EQ(QFileInfo(dialogs.Suggested[1]).absolutePath(), saved);
    // Data that have a file start in its folder, whatever was kept.
    app.ImportFromFolderItem(folder.filePath(QStringLiteral("opened/a.txt")));
    app.Dispatch(QStringLiteral("FileSaveAs"));
    EXPECT_EQ(QFileInfo(dialogs.Suggested.back()).absolutePath(), opened);
    app.Dispatch(QStringLiteral("FileOpen"));
    EXPECT_EQ(dialogs.Folders.back(), opened);
    // A kept folder that is gone starts where the toolkit starts.
    ASSERT_TRUE(QDir(opened).removeRecursively());
    app.Dispatch(QStringLiteral("FileOpen"));
    EXPECT_EQ(dialogs.Folders.back(), QString());
}

TEST_F(KeptInProgram, ThePictureDialogStartsWhereTheLastPictureWent)
{
    QDir(folder.path()).mkpath(QStringLiteral("pictures"));
    const QString pictures = folder.filePath(QStringLiteral("pictures"));
    Kept::SetDialogFolder(Platform::Dialog::OpenData, folder.path());
    QStringList started;
    QTimer chooser;
    chooser.setInterval(0);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        started << dialog->directory().absolutePath();
        dialog->selectFile(QDir(pictures).filePath(QStringLiteral("plot.png")));
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own accept, which is protected
    });
    chooser.start();
    EXPECT_EQ(PictureExportDialog::Default().ChooseFile(), QDir(pictures).filePath(QStringLiteral("plot.png")));
    EXPECT_EQ(PictureExportDialog::Default().ChooseFile(), QDir(pictures).filePath(QStringLiteral("plot.png")));
    chooser.stop();
    // Not the data's folder: the toolkit's own start, then the pictures' folder.
    ASSERT_EQ(started.size(), 2);
    EXPECT_NE(started[0], folder.path());
    EXPECT_EQ(started[1], pictures);
    EXPECT_EQ(Kept::DialogFolder(Platform::Dialog::SavePicture), pictures);
}

TEST_F(KeptInProgram, TheFrameOpensWhereTheUserLeftIt)
{
    frame.showNormal();
    frame.setGeometry(40, 50, 700, 500);
    const QRect left = frame.geometry();
    ASSERT_TRUE(frame.close());
    ASSERT_FALSE(Kept::FrameGeometry().isEmpty());
    MainFrame nextFrame;
    App next(nextFrame);
    next.Event_Open();
    EXPECT_FALSE(nextFrame.isMaximized());
    EXPECT_EQ(nextFrame.geometry(), left);

    // Geometry that cannot be restored opens the frame maximised, and nothing is said.
    Kept::SetFrameGeometry(QByteArray("not a frame"));
    MainFrame thirdFrame;
    App third(thirdFrame);
    third.Event_Open();
    EXPECT_TRUE(thirdFrame.isMaximized());
    EXPECT_TRUE(messages.Sentences.empty());
}

} // namespace
