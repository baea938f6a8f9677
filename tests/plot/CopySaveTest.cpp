// Plots to the clipboard and to picture files, and report tables as TAB or LaTeX text.
#include "PlotFixture.h"

#include "platform/TestDoubles.h"
#include "plot/PictureCopy.h"
#include "plot/PictureExport.h"
#include "plot/PictureRenderer.h"
#include "plot/PlotTestDoubles.h"
#include "plot/ReportCopy.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QStandardItemModel>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Starts each test with a red square from (100, 100) to (150, 150), so that pixel (125, 125) is
// well inside it and shows whether the picture came through. The two text items each end in a
// comma and a newline, as the vertical axis writes them.
class CopySaveTest : public PlotTest {
protected:
    CopySaveTest()
    {
        plot->SetColour(Colour{255, 0, 0});
        plot->FillRect(100, 100, 50, 50);
        plot->Text = "Text[\"0\",{48,-250}, {1,0}],\nText[\"1\",{48,-10}, {1,0}],\n";
    }

    QString PathOf(const QString& name) const { return dir.filePath(name); }
    static QByteArray Contents(const QString& path)
    {
        // A file that can't be opened reads as empty, so the checks on its contents fail instead
        // of passing by accident.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The folder and whatever was saved in it are removed when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace

TEST_F(CopySaveTest, MathematicaTextWrapsTheItemsInThePictureRange)
{
    // The comma and newline after the last item are dropped, since a trailing comma would leave an
    // empty element in the list. Heights are negated because the canvas counts downwards and
    // Mathematica upwards: 300 pixels become -300 to 0. The width runs from -5 to 400, hence the
    // image size of 405.
    EXPECT_EQ(Graphs::MathematicaPicture(*plot),
              "Show[Graphics[{Text[\"0\",{48,-250}, {1,0}],\nText[\"1\",{48,-10}, {1,0}]}], AspectRatio -> "
              "Automatic, PlotRange -> {{-5,400},{-300,0}},ImageSize->405]");
    plot->Clear();
    EXPECT_EQ(Graphs::MathematicaPicture(*plot),
              "Show[Graphics[{}], AspectRatio -> Automatic, PlotRange -> {{-5,400},{-300,0}},ImageSize->405]");
}

TEST_F(CopySaveTest, CopyGivesAFreshPictureOrWithShiftTheMathematicaText)
{
    // The fixed keyboard starts with Shift up, so the first copy gives the picture whatever keys
    // are really held down.
    Platform::FixedKeyboard keys;
    Graphs::CopyPicture(*plot);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(400, 300));
    EXPECT_EQ(copied.pixelColor(125, 125), QColor(255, 0, 0));

    keys.Held.Shift = true;
    Graphs::CopyPicture(*plot);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Graphs::MathematicaPicture(*plot));
}

TEST_F(CopySaveTest, CopyWindowTakesTheWholeWidget)
{
    QLabel window("A window");
    window.resize(150, 60);
    Graphs::CopyWindow(window);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(150, 60));
}

TEST_F(CopySaveTest, SavedPicturesOpenInEveryFormat)
{
    plot->DrawStringLeft("label", 20, 20);
    plot->DrawVerticalText("title", 2, 150);
    ASSERT_TRUE(dir.isValid());
    Platform::RecordingMessageBox messages;
    for (const char* name : {"plot.png", "plot.jpg", "plot.svg", "plot.pdf"}) {
        // The double answers the file question with this path until the end of the loop's pass, so
        // each format gets its own and is asked for exactly once.
        FixedPictureFile chosen(PathOf(name));
        Graphs::SavePicture(*plot);
        EXPECT_EQ(chosen.Asked, 1);
    }
    EXPECT_TRUE(messages.Sentences.empty());

    const QImage png(PathOf("plot.png"));
    ASSERT_EQ(png.size(), QSize(400, 300));
    EXPECT_EQ(png.pixelColor(125, 125), QColor(255, 0, 0));
    // Only the size is compared here, because JPEG compression may alter the colours slightly.
    EXPECT_EQ(QImage(PathOf("plot.jpg")).size(), QSize(400, 300));

    QSvgRenderer svg(PathOf("plot.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBoxF(), QRectF(0, 0, 400, 300));
    // The SVG is drawn back at its own size, so the square's middle is again at (125, 125). The
    // image is filled first because a new QImage holds undefined pixels.
    QImage fromSvg(400, 300, QImage::Format_RGB32);
    fromSvg.fill(Qt::white);
    QPainter painter(&fromSvg);
    svg.render(&painter);
    painter.end();
    EXPECT_EQ(fromSvg.pixelColor(125, 125), QColor(255, 0, 0));
    EXPECT_TRUE(Contents(PathOf("plot.svg")).contains("label"));

    const QByteArray pdf = Contents(PathOf("plot.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 400.000000 300.000000]")); // one pixel to the point
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST_F(CopySaveTest, CancelIsSilentAndAFailedWriteSaysSo)
{
    Platform::RecordingMessageBox messages;
    {
        // Made without a path, the double plays a user who cancels: the question is asked once and
        // no message follows.
        FixedPictureFile cancelled;
        Graphs::SavePicture(*plot);
        EXPECT_EQ(cancelled.Asked, 1);
    }
    EXPECT_TRUE(messages.Sentences.empty());
    // One path has no folder to be written in, the other an ending that names no known format.
    // Each failure gives one message of the same wording, and the second leaves no file behind.
    for (const QString& path : {PathOf("no such folder/plot.png"), PathOf("plot.unknown")}) {
        FixedPictureFile chosen(path);
        Graphs::SavePicture(*plot);
    }
    EXPECT_EQ(messages.Sentences, (std::vector<std::string>{"Could not save the picture.", "Could not save the picture."}));
    EXPECT_FALSE(QFile::exists(PathOf("plot.unknown")));
}

TEST_F(CopySaveTest, PictureRendersIntoAPrinter)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PathOf("printed.pdf"));
    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    RenderPicture(plot->Vectors, painter, RenderTarget::Vector);
    // Ending the painter completes the PDF, so this must come before the file is read.
    ASSERT_TRUE(painter.end());
    EXPECT_TRUE(Contents(PathOf("printed.pdf")).startsWith("%PDF-"));
}

namespace {

// A report table with the heading row A, B, C and rows 1, (empty), 3 and 2.5%, x_1, {a}.
void FillTable(QTableWidget& table)
{
    // Rows and columns are set before the cells because the table ignores items outside its
    // present size. It takes ownership of the items it is given.
    table.setColumnCount(3);
    table.setHorizontalHeaderLabels({"A", "B", "C"});
    table.setRowCount(2);
    const char* cells[2][3] = {{"1", "", "3"}, {"2.5%", "x_1", "{a}"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) table.setItem(r, c, new QTableWidgetItem(cells[r][c]));
}

} // namespace

TEST(ReportCopyTest, TableCopiesAsTabRowsOrWithShiftAsEscapedLatexRows)
{
    Platform::FixedKeyboard keys;
    QTableWidget table;
    FillTable(table);
    EXPECT_EQ(Graphs::ListBoxString(table), "A\tB\tC\n1\t\t3\n2.5%\tx_1\t{a}\n");

    keys.Held.Shift = true;
    // The empty cell still gets its separators, so the 3 stays in the third column. Cell texts are
    // escaped, but the ampersands between them are not.
    EXPECT_EQ(Graphs::ListBoxString(table), "A & B & C \\\\\n1 &  & 3 \\\\\n2.5\\% & x\\_1 & \\{a\\} \\\\\n");
    Graphs::CopyListBox(table);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Graphs::ListBoxString(table));

    // The heading row is copied only while the header is shown. With no rows it stands alone, and
    // with the header hidden as well the text is empty.
    keys.Held.Shift = false;
    table.horizontalHeader()->hide();
    EXPECT_EQ(Graphs::ListBoxString(table), "1\t\t3\n2.5%\tx_1\t{a}\n");
    table.horizontalHeader()->show();
    table.setRowCount(0);
    EXPECT_EQ(Graphs::ListBoxString(table), "A\tB\tC\n");
    table.horizontalHeader()->hide();
    EXPECT_EQ(Graphs::ListBoxString(table), "");
}

TEST(ReportCopyTest, LatexEscapesEverySpecialCharacter)
{
    // Some replacements contain backslashes and braces themselves, as the one for ~ does. Escaping
    // the result a second time would spoil them, so each character of the input must be replaced
    // just once. The less-than sign and the digits pass unchanged.
    EXPECT_EQ(Graphs::LatexEscaped("a&b%c$d#e_f{g}h~i^j\\k<0.0001"),
              "a\\&b\\%c\\$d\\#e\\_f\\{g\\}h\\textasciitilde{}i\\textasciicircum{}j\\textbackslash{}k<0.0001");
}

TEST(ReportCopyTest, StaticTextAndNextItem)
{
    QLabel text("P = 0.0123");
    Graphs::CopyStaticText(text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "P = 0.0123");

    QComboBox menu;
    // An empty menu gives 0, so a caller can't take that result as proof that an item exists.
    EXPECT_EQ(Graphs::NextItem(menu), 0);
    menu.addItems({"x", "y", "z"});
    for (int selected : {0, 1, 2}) {
        menu.setCurrentIndex(selected);
        // The last item wraps round to the first: from 2 of three items, (2 + 1) % 3 is 0.
        EXPECT_EQ(Graphs::NextItem(menu), (selected + 1) % 3);
    }
    // With nothing selected the index is -1, and the next item is the first.
    menu.setCurrentIndex(-1);
    EXPECT_EQ(Graphs::NextItem(menu), 0);
}
