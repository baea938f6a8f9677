// Saving a sheet as comma-separated text and copying it to the clipboard.
#include "DataFixture.h"

#include "data/DataText.h"
#include "data/SheetModel.h"
#include "platform/TestDoubles.h"
#include "platform/qt/FileDialogs.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using DataTest::Load;

namespace {

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("<unreadable>");
}

QStringList Cells(const SheetModel& sheet)
{
    QStringList cells;
    for (int c = 0; c < sheet.ColumnCount(); ++c) cells << sheet.Heading(c);
    for (int r = 0; r < sheet.RowCount(); ++r)
        for (int c = 0; c < sheet.ColumnCount(); ++c) cells << sheet.Cell(r, c);
    return cells;
}

TEST(Save, CommaSeparatedWithoutResiduals)
{
    auto data = Load("A\tResiduals\tB\n1\t0.5\tx\n2\t*\t*");
    EXPECT_EQ(DataText::SaveText(*data->Sheet), "A,B\n1,x\n2,\n");
}

TEST(Save, SavedFileOpensAsTheSameSheet)
{
    auto data = Load("Name\tNote\tN\nx\ty\t1");
    data->Sheet->SetCell(0, 0, "Smith, J");
    data->Sheet->SetCell(0, 1, "said \"hi\"\non two lines");
    data->Sheet->AddRow({"*", "  padded  two  ", "2"});
    data->Sheet->AddRow({"", "tab\there", "{3}"});
    QTemporaryDir dir;
    Platform::RecordingFileDialogs dialogs;
    dialogs.Answer = dir.filePath("data.txt");
    data->SaveFile(data->windowTitle(), true);
    EXPECT_EQ(dialogs.Suggested, QStringList({"Untitled.txt"}));
    EXPECT_EQ(data->windowTitle(), "data.txt");
    EXPECT_EQ(data->Document, dialogs.Answer);
    EXPECT_FALSE(data->DataHasChanged);
    auto again = Load(Read(dialogs.Answer));
    EXPECT_EQ(Cells(*again->Sheet), Cells(*data->Sheet));
}

// A file of one column holds no comma, so the reader would take single spaces in its first
// value for delimiters unless they are protected.
TEST(Save, OneColumnOfTextsWithSpacesOpensAsOneColumn)
{
    const std::vector<QStringList> cases = {
        {"Place", "New York", "Oslo"},
        {"Place", "Oslo", "New York"},
        {"My place", "New York"},
    };
    for (const QStringList& cells : cases) {
        QStringList placeholders;
        for (qsizetype r = 1; r < cells.size(); ++r) placeholders << "x";
        auto data = Load(DataTest::Column(placeholders, "x"));
        data->Sheet->SetHeading(0, cells.first());
        for (int r = 1; r < cells.size(); ++r) data->Sheet->SetCell(r - 1, 0, cells[r]);
        ASSERT_EQ(Cells(*data->Sheet), cells);
        auto again = Load(DataText::SaveText(*data->Sheet));
        EXPECT_EQ(Cells(*again->Sheet), cells) << cells.join(u'|').toStdString();
    }
}

// "[*]" in a file name is shown and proposed as it stands, never read as Qt's modified mark.
TEST(Save, FileNamesKeepTheirBrackets)
{
    auto data = Load("V\n1");
    QTemporaryDir dir;
    Platform::RecordingFileDialogs dialogs;
    dialogs.Answer = dir.filePath("a[*]b.txt");
    data->SaveFile(data->windowTitle(), true);
    EXPECT_EQ(data->windowTitle(), "a[*][*]b.txt");
    data->SaveFile(data->windowTitle(), true);
    // Save As starts in the folder of the window's file.
    EXPECT_EQ(dialogs.Suggested.back(), dir.filePath("a[*]b.txt.txt"));
}

TEST(Save, FailureKeepsTheFlagAndCancelWritesNothing)
{
    QTemporaryDir dir;
    auto data = Load("A\n1");
    Platform::RecordingMessageBox messages;
    Platform::RecordingFileDialogs dialogs;
    dialogs.Answer = dir.filePath("no such folder/data.txt");
    data->SaveFile(data->windowTitle(), false);
    EXPECT_TRUE(data->DataHasChanged);
    ASSERT_EQ(messages.Sentences.size(), 1u);
    // The window does not take the name of a file that was never written.
    EXPECT_EQ(data->windowTitle(), "Untitled");
    EXPECT_TRUE(data->Document.isEmpty());

    // A cancelled Save As writes nothing, even to the window's own file.
    const QString path = dir.filePath("kept.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old,contents\n");
    old.close();
    data->Document = path;
    dialogs.Answer.clear();
    data->SaveFile(data->windowTitle(), true);
    EXPECT_EQ(Read(path), "old,contents\n");
    EXPECT_TRUE(data->DataHasChanged);
    data->SaveFile(data->windowTitle(), false);
    EXPECT_EQ(Read(path), "A\n1\n");
    EXPECT_FALSE(data->DataHasChanged);
}

TEST(Copy, TheFourForms)
{
    auto three = Load("A\tB\tResiduals\n1\ta\t0.5\n2\t*\t1");
    three->Sliced[2] = false;
    EXPECT_EQ(DataText::CopyText(*three->Sheet, three->Sliced, false, false), "A\tB\tResiduals\n1\ta\t0.5\n");
    EXPECT_EQ(DataText::CopyText(*three->Sheet, three->Sliced, false, true), "A & B & Residuals \\\\\n1 & a & 0.5 \\\\\n");
    EXPECT_EQ(DataText::CopyText(*three->Sheet, three->Sliced, true, true), "{{1, a, 0.5}, \n{2, , 1}}");

    auto groups = Load("G\tV\nA\t1\nA\t2\nB\t3");
    EXPECT_EQ(DataText::CopyText(*groups->Sheet, groups->Sliced, false, true),
              "\\\\ \\hline\nA & 1.00 & 2.00\\\\ \\hline\nB & 3.00\\\\ \\hline\n");
    auto six = Load("G\tV\nA\t1\nA\t2\nA\t3\nA\t4\nA\t5\nA\tx");
    EXPECT_EQ(DataText::CopyText(*six->Sheet, six->Sliced, false, true),
              "\\\\ \\hline\nA & 1.00 & 2.00 & 3.00 & 4.00 & 5.00 \\\\\n & 0.00\\\\ \\hline\n");

    QString twelve = "V";
    for (int i = 1; i <= 12; ++i) twelve += QStringLiteral("\n%1").arg(i);
    auto one = Load(twelve);
    EXPECT_EQ(DataText::CopyText(*one->Sheet, one->Sliced, false, true),
              " & 1 & 2 & 3 & 4 & 5 & 6 & 7 & 8 & 9 & 10 \\\\\n & 11 & 12\\\\ \\hline\n");
}

TEST(Copy, PutsTheTableOnTheClipboardByTheModifierKeys)
{
    auto data = Load("A\tB\n1\t2");
    Platform::FixedKeyboard keys;
    data->_EditCopy_Action();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "A\tB\n1\t2\n");
    keys.Held.Shift = true;
    data->_EditCopy_Action();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "{{1, 2}}");
}

} // namespace
