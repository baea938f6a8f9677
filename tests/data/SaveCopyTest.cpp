// Saving a sheet as comma-separated text and copying it to the clipboard.
#include "DataFixture.h"
#include "common/BesideWait.h"
#include "common/DataWindowAccess.h"

#include "common/SavedText.h"
#include "data/DataText.h"
#include "model/SheetModel.h"
#include "model/TextDecoding.h"
#include "numerics/Arrays.h"
#include "platform/TestDoubles.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/FileWriter.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using DataTest::Load;
using namespace Qt::StringLiterals;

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

// A data window holding exactly the given headings and cells (as an edit could leave them),
// classified as after an import.
std::unique_ptr<DataWindow> Sheet(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows)
{
    const int count = static_cast<int>(headings.size());
    return std::make_unique<DataWindow>(DataDocument::FromCells(std::move(headings), columns, rows, count));
}

// The program's own residuals column stays out of the file; a column the user headed
// "Residuals" is saved like any other.
TEST(Save, CommaSeparatedWithoutTheProgramsResiduals)
{
    auto data = Load("A\tResiduals\tB\n1\t0.5\tx\n2\t*\t*");
    EXPECT_EQ(SavedText(*data->Model().Sheet()), "A,Residuals,B\n1,0.5,x\n2,,\n");
    data->SetColumnCells(1, {"0.5", ""}, true);
    EXPECT_EQ(SavedText(*data->Model().Sheet()), "A,B\n1,x\n2,\n");
    // Written again as any derived column, it is saved.
    data->SetColumnCells(1, {"0.5", ""});
    EXPECT_EQ(SavedText(*data->Model().Sheet()), "A,Residuals,B\n1,0.5,x\n2,,\n");
}

TEST(Save, SavedFileOpensAsTheSameSheet)
{
    auto data = Sheet({"Name", "Note", "N"},
                      {{"Smith, J", "*", ""}, {"said \"hi\"\non two lines", "  padded  two  ", "tab\there"}, {"1", "2", "{3}"}}, 3);
    QTemporaryDir dir;
    Platform::RecordingFileDialogs dialogs;
    dialogs.Answer = dir.filePath("data.txt");
    data->SaveFile(data->windowTitle(), true);
    EXPECT_EQ(dialogs.Suggested, QStringList({"Untitled.txt"}));
    EXPECT_EQ(data->windowTitle(), "data.txt");
    EXPECT_EQ(data->Document(), dialogs.Answer);
    EXPECT_FALSE(DataWindow::Access{*data}.SaveOffered());
    auto again = Load(Read(dialogs.Answer));
    EXPECT_EQ(Cells(*again->Model().Sheet()), Cells(*data->Model().Sheet()));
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
        const QStringList rows = cells.mid(1);
        auto data = Sheet({cells.first()}, {{rows.begin(), rows.end()}}, static_cast<int>(rows.size()));
        ASSERT_EQ(Cells(*data->Model().Sheet()), cells);
        auto again = Load(SavedText(*data->Model().Sheet()));
        EXPECT_EQ(Cells(*again->Model().Sheet()), cells) << cells.join(u'|').toStdString();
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
    // Save As starts in the folder of the window's file, and proposes the file itself.
    EXPECT_EQ(dialogs.Suggested.back(), dir.filePath("a[*]b.txt"));
}

// A save hands the writer the file a block of lines at a time, never the whole file as one
// piece: a large sheet is saved in blocks of about SaveLines::BlockBytes, which together are
// the file.
TEST(Save, WritesTheFileABlockAtATime)
{
    class RecordingFileWriter final : public Platform::FileWriter {
    public:
        RecordingFileWriter() : install_(this) {}
        QString Replace(const QString&, const Platform::FileBlocks& blocks) override
        {
            QByteArray block;
            for (int n = 0; n < 1000 && blocks(block); ++n) {
                Blocks.push_back(block);
                block.clear();
            }
            return QString();
        }
        std::vector<QByteArray> Blocks;

    private:
        Platform::ScopedInstall<Platform::FileWriter> install_;
    };
    QString text = u"A,B\n"_s;
    for (int i = 1; i <= 150000; ++i) text += QString::number(i) + u',' + QString::number(i) + u".5\n"_s;
    auto data = Load(text);
    QTemporaryDir dir;
    data->SetDocument(dir.filePath(u"big.txt"_s));
    RecordingFileWriter disk;
    data->SaveFile(data->windowTitle(), false);
    // A save of many cells is written beside the window.
    ASSERT_TRUE(BesideWait::AllShown());
    ASSERT_GE(disk.Blocks.size(), 2u);
    QByteArray whole;
    for (const QByteArray& block : disk.Blocks) {
        EXPECT_LE(block.size(), DataText::SaveLines::BlockBytes + 16);
        whole += block;
    }
    EXPECT_TRUE(whole == text.toUtf8());
    // The whole text, from the same lines, comes to the same file however many blocks it takes.
    EXPECT_TRUE(SavedText(*data->Model().Sheet()) == text);
}

TEST(Save, FailureKeepsTheFlagAndCancelWritesNothing)
{
    QTemporaryDir dir;
    auto data = Load("A\n1");
    Platform::RecordingMessageBox messages;
    Platform::RecordingFileDialogs dialogs;
    dialogs.Answer = dir.filePath("no such folder/data.txt");
    data->SaveFile(data->windowTitle(), false);
    EXPECT_TRUE(DataWindow::Access{*data}.SaveOffered());
    // The refusal offers Save As; declined, nothing more happens.
    ASSERT_EQ(messages.Offers.size(), 1u);
    // The window does not take the name of a file that was never written.
    EXPECT_EQ(data->windowTitle(), "Untitled");
    EXPECT_TRUE(data->Document().isEmpty());

    // A cancelled Save As writes nothing, even to the window's own file.
    const QString path = dir.filePath("kept.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old,contents\n");
    old.close();
    data->SetDocument(path);
    dialogs.Answer.clear();
    data->SaveFile(data->windowTitle(), true);
    EXPECT_EQ(Read(path), "old,contents\n");
    EXPECT_TRUE(DataWindow::Access{*data}.SaveOffered());
    data->SaveFile(data->windowTitle(), false);
    EXPECT_EQ(Read(path), "A\n1\n");
    EXPECT_FALSE(DataWindow::Access{*data}.SaveOffered());
}

// The saved file's bytes, decoded and read as a file is opened.
std::unique_ptr<DataWindow> Reopened(const DataWindow& data)
{
    return Load(TextDecoding::Decode(SavedText(*data.Model().Sheet()).toUtf8()));
}

void ExpectSameModel(const DataWindow& a, const DataWindow& b, const std::string& what)
{
    EXPECT_EQ(Cells(*b.Model().Sheet()), Cells(*a.Model().Sheet())) << what;
    EXPECT_EQ(b.Model().Sheet()->RowCount(), a.Model().Sheet()->RowCount()) << what;
    EXPECT_EQ(b.Model().Sheet()->ColumnCount(), a.Model().Sheet()->ColumnCount()) << what;
    EXPECT_EQ(DataTest::Kinds(b.Model()), DataTest::Kinds(a.Model())) << what;
    for (int c = 1; c <= UBound(a.Model().Variable()); ++c) EXPECT_EQ(DataTest::Numbers(b.Model(), c), DataTest::Numbers(a.Model(), c)) << what << " column " << c;
    EXPECT_EQ(b.Model().Categorical(), a.Model().Categorical()) << what;
}

std::string Describe(const SheetModel& sheet)
{
    QStringList cells = Cells(sheet);
    for (QString& cell : cells) cell = u'[' + cell + u']';
    return QStringLiteral("%1 columns: ").arg(sheet.ColumnCount()).toStdString() + cells.join(u' ').toStdString();
}

// Saving and reopening gives the same sheet and model for any cells: empty rows, one
// column, quotes, line breaks, "*", blanks at either end, tabs, accented letters, numeric
// texts written in many ways, and texts the reader would otherwise take for something else.
TEST(Save, RoundTripOfRandomSheets)
{
    const std::vector<QString> pieces = {
        "", "", "", "*", "a", "x y", " lead", "trail ", "two  spaces", "\ttab", "tab\there", "line\nbreak",
        "cr\rhere", "\r\n", "\"quoted\"", "q\"", "\"", "\"\"", "1.50", "1e-05", "-0", "007", "1,234", "3E+10",
        "NA", "?", ".", "{", "{a}", "{{1,2}}", u"\u00A0"_s, ",", ", ", u"é"_s, u"Zürich"_s, u"\uFEFFmark"_s,
        "\x01", "12", "-8e-04", "  ", "a,\"b\"", "x\n\"y\"\nz", ";", "a;b", "1;2",
    };
    std::mt19937 random(16);
    auto pick = [&] { return pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)]; };
    for (int trial = 0; trial < 400; ++trial) {
        const int columns = std::uniform_int_distribution<int>(1, 4)(random);
        const int rows = std::uniform_int_distribution<int>(0, 6)(random);
        std::vector<QString> headings;
        std::vector<std::vector<QString>> cells(static_cast<std::size_t>(columns));
        // Numeric columns too, so that types are compared, and often all-empty rows.
        const bool numeric = trial % 3 == 0;
        for (int c = 0; c < columns; ++c) {
            QString heading = pick();
            if (Text::Equals(heading, u"Residuals")) heading = "R";
            headings.push_back(heading);
            for (int r = 0; r < rows; ++r) {
                QString cell = pick();
                if (numeric && r % 2 == 0) cell = QString::number(r * 0.25 - c);
                if (trial % 5 == 1 && r == 1) cell.clear();
                cells[static_cast<std::size_t>(c)].push_back(cell);
            }
        }
        // An empty first heading beside a named one reads back as R's name for row names.
        if (headings.front().isEmpty() &&
            std::any_of(headings.begin() + 1, headings.end(), [](const QString& h) { return !h.isEmpty(); }))
            headings.front() = QStringLiteral("row.names");
        auto data = Sheet(headings, cells, rows);
        auto again = Reopened(*data);
        ExpectSameModel(*data, *again, Describe(*data->Model().Sheet()));
        if (testing::Test::HasFailure()) break;
    }
}

// A comma-separated file whose fields hold semicolons (quoted where it was read, or a line of
// headings alone) is not read back as separated by semicolons.
TEST(Save, SemicolonsInTheFieldsStayInThem)
{
    auto opened = Load("\"x;y\",z\n\"1;2\",3\n");
    ASSERT_EQ(Cells(*opened->Model().Sheet()), QStringList({"x;y", "z", "1;2", "3"}));
    ExpectSameModel(*opened, *Reopened(*opened), "quoted semicolons");
    auto headings = Sheet({"P", "y;z"}, {{}, {}}, 0);
    ExpectSameModel(*headings, *Reopened(*headings), "a line of headings alone");
}

TEST(Save, RowsAndHeadingsThatReadAsBlankAreKept)
{
    struct Case {
        const char* what;
        std::vector<QString> headings;
        std::vector<std::vector<QString>> columns;
        int rows;
    };
    const std::vector<Case> cases = {
        {"an all-empty row", {"a", "b"}, {{"1", "", "3"}, {"x", "", "z"}}, 3},
        {"one column with missing values", {"v"}, {{"1", "", "", "4", ""}}, 5},
        {"empty headings", {"", ""}, {{"1"}, {"2"}}, 1},
        {"a row of blanks the reader ignores", {"a", "b"}, {{u"\u00A0"_s, "1"}, {"", "2"}}, 2},
        {"a first heading beginning with a brace", {"{x}", "y"}, {{"1"}, {"2"}}, 1},
        {"one column headed by a brace", {"{1, 2}"}, {{"3"}}, 1},
        {"a byte-order mark at the start of the first heading", {u"\uFEFFa"_s, "b"}, {{"1"}, {"2"}}, 1},
        {"no rows", {"a"}, {{}}, 0},
    };
    for (const Case& c : cases) {
        auto data = Sheet(c.headings, c.columns, c.rows);
        ExpectSameModel(*data, *Reopened(*data), c.what);
    }
}

TEST(Copy, LatexFormsEscapeAsReportTables)
{
    const QString special = "a&b%c$d#e_f{g}h~i^j\\k";
    const QString escaped = "a\\&b\\%c\\$d\\#e\\_f\\{g\\}h\\textasciitilde{}i\\textasciicircum{}j\\textbackslash{}k";
    auto three = Sheet({"x_1", "y", "z"}, {{special}, {"1"}, {"2"}}, 1);
    EXPECT_EQ(DataText::CopyText(*three->Model().Sheet(), three->Model().Sliced(), false, true),
              "x\\_1 & y & z \\\\\n" + escaped + " & 1 & 2 \\\\\n");
    auto two = Sheet({"G", "V"}, {{special}, {"1"}}, 1);
    EXPECT_EQ(DataText::CopyText(*two->Model().Sheet(), two->Model().Sliced(), false, true), "\\\\ \\hline\n" + escaped + " & 1.00\\\\ \\hline\n");
    auto one = Sheet({"V"}, {{special}}, 1);
    EXPECT_EQ(DataText::CopyText(*one->Model().Sheet(), one->Model().Sliced(), false, true), " & " + escaped + "\\\\ \\hline\n");
    // The plain table and the nested list stay as the cells are.
    EXPECT_EQ(DataText::CopyText(*one->Model().Sheet(), one->Model().Sliced(), false, false), "V\n" + special + "\n");
}

TEST(Copy, TheFourForms)
{
    auto three = Load("A\tB\tResiduals\n1\ta\t0.5\n2\t*\t1");
    DataWindow::Access{*three}.SliceTo(2, {"a"}); // the second row's B is missing
    EXPECT_EQ(DataText::CopyText(*three->Model().Sheet(), three->Model().Sliced(), false, false), "A\tB\tResiduals\n1\ta\t0.5\n");
    EXPECT_EQ(DataText::CopyText(*three->Model().Sheet(), three->Model().Sliced(), false, true), "A & B & Residuals \\\\\n1 & a & 0.5 \\\\\n");
    EXPECT_EQ(DataText::CopyText(*three->Model().Sheet(), three->Model().Sliced(), true, true), "{{1, a, 0.5}, \n{2, , 1}}");

    auto groups = Load("G\tV\nA\t1\nA\t2\nB\t3");
    EXPECT_EQ(DataText::CopyText(*groups->Model().Sheet(), groups->Model().Sliced(), false, true),
              "\\\\ \\hline\nA & 1.00 & 2.00\\\\ \\hline\nB & 3.00\\\\ \\hline\n");
    auto six = Load("G\tV\nA\t1\nA\t2\nA\t3\nA\t4\nA\t5\nA\tx");
    EXPECT_EQ(DataText::CopyText(*six->Model().Sheet(), six->Model().Sliced(), false, true),
              "\\\\ \\hline\nA & 1.00 & 2.00 & 3.00 & 4.00 & 5.00 \\\\\n & 0.00\\\\ \\hline\n");

    QString twelve = "V";
    for (int i = 1; i <= 12; ++i) twelve += QStringLiteral("\n%1").arg(i);
    auto one = Load(twelve);
    EXPECT_EQ(DataText::CopyText(*one->Model().Sheet(), one->Model().Sliced(), false, true),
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
