// Every refusal of a file says why, and a refused save loses nothing: the message carries
// the system's reason, the old file stays byte for byte, and the edit stays in its window.
// What is not a regular file is refused at once; names are read as the system gives them.
#include "AppHarness.h"
#include "common/DataWindowAccess.h"

#include "app/ProgramArguments.h"
#include "model/FileTable.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/FileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Reads the file as an opening does, stopping at the first report of progress (a file that
// never ends stops there too); the reports heard, 0 or 1, and the reason it was refused.
int ReportsBeforeRefusal(const QString& path, QString& failure)
{
    int reports = 0;
    const FileTable::Reading reading = FileTable::Read(QFile::encodeName(path), [&reports](double) {
        ++reports;
        return false;
    });
    failure = reading.Failure;
    return reports;
}

} // namespace

using FileRefusal = AppHarness;

TEST_F(FileRefusal, AFailedSaveSaysWhyOffersSaveAsAndKeepsTheOldFileAndTheEdit)
{
    struct Case {
        int error;
        const char* sentence;
    };
    const Case cases[] = {
        {EACCES, "Could not save the file heights.txt. Permission denied."},
        {ENOSPC, "Could not save the file heights.txt. No space left on device."},
    };
    const QByteArray old = "H\n150\n160\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        const std::vector<std::string> offered{
            std::string(c.sentence) + " Choose Save As to save it under another name or in another folder. [Save As...]"};
        const QString path = OpenFile(QStringLiteral("heights.txt"), old);
        QPointer<DataWindow> data = Front();
        ASSERT_NE(data, nullptr);
        DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("155"));
        Platform::FailingFileWriter disk(c.error);
        messages.Offers.clear();
        app.Dispatch(QStringLiteral("FileSave"));
        EXPECT_EQ(disk.Paths, QStringList{path});
        EXPECT_EQ(messages.Offers, offered);
        EXPECT_TRUE(messages.Sentences.empty());
        EXPECT_EQ(TestFiles::Bytes(path), old);
        EXPECT_EQ(data->Model().Sheet()->Cell(0, 0), QStringLiteral("155"));
        EXPECT_TRUE(data->HasUnsavedEdits());
        EXPECT_TRUE(Enabled("FileSave"));

        // Save at the question before closing fails the same way: the window stays.
        messages.Offers.clear();
        messages.Answer = Platform::SaveAnswer::Save;
        data->CloseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(data.isNull());
        EXPECT_EQ(messages.Offers, offered);
        EXPECT_EQ(TestFiles::Bytes(path), old);
        EXPECT_TRUE(data->HasUnsavedEdits());
        // Save As to another name keeps the window's name and file when refused.
        Platform::RecordingFileDialogs dialogs;
        dialogs.Answer = folder.filePath(QStringLiteral("elsewhere.txt"));
        app.Dispatch(QStringLiteral("FileSaveAs"));
        EXPECT_EQ(data->windowTitle(), QStringLiteral("heights.txt"));
        EXPECT_EQ(data->Document(), path);
        EXPECT_FALSE(QFile::exists(dialogs.Answer));

        messages.Answer = Platform::SaveAnswer::DontSave;
        data->CloseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The offer taken: Save As asks where, and the data go there.
TEST_F(FileRefusal, TheOfferedSaveAsSavesElsewhere)
{
    const QString path = OpenFile(QStringLiteral("heights.txt"), "H\n150\n160\n");
    QPointer<DataWindow> data = Front();
    ASSERT_NE(data, nullptr);
    DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("155"));
    Platform::RecordingFileDialogs dialogs;
    dialogs.Answer = folder.filePath(QStringLiteral("elsewhere.txt"));
    messages.TakeOffer = true;
    {
        // Refuses the first save only: the one at the file's own place.
        struct RefusingOnce final : Platform::FileWriter {
            Platform::FileWriter& disk = Platform::FileWriter::Default();
            Platform::ScopedInstall<Platform::FileWriter> install{this};
            QStringList paths;
            QString Replace(const QString& target, const Platform::FileBlocks& blocks) override
            {
                paths << target;
                return paths.size() == 1 ? Platform::SystemReason(EACCES) : disk.Replace(target, blocks);
            }
        } once;
        app.Dispatch(QStringLiteral("FileSave"));
        EXPECT_EQ(once.paths, (QStringList{path, dialogs.Answer}));
    }
    EXPECT_EQ(messages.Offers.size(), 1U);
    EXPECT_EQ(TestFiles::Bytes(dialogs.Answer), QByteArray("H\n155\n160\n"));
    EXPECT_EQ(data->Document(), dialogs.Answer);
    EXPECT_FALSE(data->HasUnsavedEdits());
}

TEST_F(FileRefusal, WhatIsNotARegularFileIsRefusedAtOnce)
{
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case {
        QString path;
        const char* sentence;
    };
    const Case cases[] = {
        {pipe, "Could not read the file pipe. It is a pipe, not a regular file."},
        {QStringLiteral("/dev/zero"), "Could not read the file zero. It is a device, not a regular file."},
        {folder.path(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Refused before a byte is read: no progress is ever reported. Checked first, where a
        // reading that never ends (a pipe without a writer, an endless device) stops at once.
        QString failure;
        ASSERT_EQ(ReportsBeforeRefusal(c.path, failure), 0);
        ASSERT_FALSE(failure.isEmpty());
        messages.Sentences.clear();
        app.ImportFromFolderItem(c.path);
        EXPECT_EQ(Documents(), 0);
        ASSERT_EQ(messages.Sentences.size(), 1u);
        if (c.sentence) EXPECT_EQ(messages.Sentences.front(), c.sentence);
        else EXPECT_EQ(messages.Sentences.front(),
                       "Could not read the file " + QFileInfo(c.path).fileName().toStdString() + ". Is a directory.");
    }
}

// A program, an image or a file of NULs is not read as a sheet of garbage that an edit and
// a Save would write over: a NUL byte refuses it, in the first block at once (a 64 MB file
// of NULs once kept the window busy for 90 s) or anywhere later. A UTF-16 text, whose every
// ASCII letter has a NUL byte, opens. The refusal comes before the file is read whole:
// these NULs lie in the first block or the first piece read, so the reading stops before
// it reports any part done.
TEST_F(FileRefusal, AFileHoldingANulByteIsNotATextFile)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"program", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20)},
        {"zeros.bin", QByteArray(64 << 20, '\0')},
        {"late.txt", "X\n" + QByteArray("1\n").repeated(1 << 20) + QByteArray("2\0\n", 3)},
        // A file larger than the block it would be read in, block by block.
        {"late-in-large.txt", "X\n" + QByteArray("1\n").repeated(1 << 20) + QByteArray("2\0\n", 3) + QByteArray("1\n").repeated(5 << 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Sentences.clear();
        const QString path = OpenFile(QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(Documents(), 0);
        EXPECT_EQ(messages.Sentences,
                  std::vector<std::string>{"Could not read the file " + std::string(c.name) + ". It is not a text file."});
        QString failure;
        EXPECT_EQ(ReportsBeforeRefusal(path, failure), 0);
        EXPECT_EQ(failure, FileTable::NotText());
    }
    messages.Sentences.clear();
    const QString utf16 =
        OpenFile(QStringLiteral("utf16.txt"), QByteArray("\xFF\xFEX\0\n\0" "7\0\n\0" "8\0\n\0", 14));
    EXPECT_TRUE(messages.Sentences.empty());
    // A text that opens is heard of as it is read: the count above is no silence of the reader.
    QString failure;
    EXPECT_EQ(ReportsBeforeRefusal(utf16, failure), 1);
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->Model().Observations(), 2);
}

// One line that ends in a line break is all heading: wider than any sheet, it is refused
// before its fields are kept, and so is the same text pasted.
TEST_F(FileRefusal, ALineWiderThanASheetIsRefused)
{
    QByteArray line = "1";
    for (int i = 1; i < 20000; ++i) line += "\t1";
    OpenFile(QStringLiteral("wide.txt"), line + "\n");
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(messages.Sentences, std::vector<std::string>{"Could not read the file wide.txt. A line holds 20000 "
                                                           "fields; a sheet holds at most 16384 columns."});
    messages.Sentences.clear();
    PasteTable(QString::fromLatin1(line + "\n2\n"));
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(messages.Sentences, std::vector<std::string>{"Could not paste the data. A line holds 20000 fields; "
                                                           "a sheet holds at most 16384 columns."});
    // Without the line break it is one variable of 20000 observations.
    OpenFile(QStringLiteral("long.txt"), line);
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->Model().Observations(), 20000);
}

// More data lines than the row counters hold are refused as a too-wide line is, opened or
// pasted, and so is a single line of more fields (the bound is lowered here: a text of two
// thousand million lines is not made in a test); a table of as many rows as the bound opens.
TEST_F(FileRefusal, MoreRowsThanASheetHoldsAreRefused)
{
    const TextImport::LoweredRowBound bound(3);
    OpenFile(QStringLiteral("three.txt"), "X\n1\n2\n3\n");
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->Model().Observations(), 3);
    const std::string refusal = "The data run on past 3 rows; a sheet holds at most 3 rows.";
    const std::vector<std::pair<const char*, QByteArray>> texts = {{"four.txt", "X\n1\n2\n3\n4\n"},
                                                                   {"line.txt", "1\t2\t3\t4"}};
    for (const auto& [name, bytes] : texts) {
        messages.Sentences.clear();
        const int before = Documents();
        OpenFile(QString::fromLatin1(name), bytes);
        EXPECT_EQ(Documents(), before) << name;
        EXPECT_EQ(messages.Sentences, std::vector<std::string>{"Could not read the file " + std::string(name) + ". " + refusal})
            << name;
        messages.Sentences.clear();
        PasteTable(QString::fromLatin1(bytes));
        EXPECT_EQ(Documents(), before) << name;
        EXPECT_EQ(messages.Sentences, std::vector<std::string>{"Could not paste the data. " + refusal}) << name;
    }
}

TEST_F(FileRefusal, ANameThatIsNotUtf8Opens)
{
    const QByteArray name = QFile::encodeName(folder.path()) + "/\xff\xfe-bad-\x80.txt";
    {
        FILE* file = std::fopen(name.constData(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("X\n1\n2\n", file);
        std::fclose(file);
    }
    app.ImportFromFolderItem(name);
    EXPECT_TRUE(messages.Sentences.empty());
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->windowTitle(), QStringLiteral(u"\uFFFD\uFFFD-bad-\uFFFD.txt"));
    EXPECT_EQ(data->Model().Observations(), 2);
    // Its name cannot be written back from the text shown: Save asks where.
    EXPECT_TRUE(data->Document().isEmpty());
}

TEST_F(FileRefusal, EveryArgumentIsADocumentEvenWithALeadingDash)
{
    char program[] = "tavrin";
    char reverse[] = "-reverse";
    char style[] = "-style";
    char fusion[] = "fusion";
    char* argv[] = {program, reverse, style, fusion, nullptr};
    ProgramArguments arguments(4, argv);
    EXPECT_EQ(arguments.ToolkitCount(), 1);
    EXPECT_EQ(arguments.Toolkit()[0], program);
    EXPECT_EQ(arguments.Toolkit()[1], nullptr);
    EXPECT_EQ(arguments.Documents(), (QList<QByteArray>{"-reverse", "-style", "fusion"}));

    // A relative name beginning with "-" opens from the current folder.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    WriteFile(QStringLiteral("-reverse"), "X\n1\n2\n3\n");
    app.ImportFromFolderItem(arguments.Documents().front());
    QDir::setCurrent(before);
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->windowTitle(), QStringLiteral("-reverse"));
    EXPECT_EQ(Front()->Document(), folder.filePath(QStringLiteral("-reverse")));
    EXPECT_EQ(Front()->Model().Observations(), 3);
}
