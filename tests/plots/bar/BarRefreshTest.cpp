// The categorical plots window's refresh, menus, copying, saving and printing, its
// contextual click and its redraw without a picture.
#include "BarWindowHarness.h"
#include "common/ChildWindowAccess.h"
#include "common/DataWindowAccess.h"

#include "data/ColumnWriter.h"
#include "data/DataWindow.h"
#include "model/SheetModel.h"
#include "plot/PictureCopy.h"
#include "plot/PlotTestDoubles.h"
#include "plot/PrintDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>

#include <algorithm>

using BarTest::Box;

namespace {

// Behind its data window the chart gets no activation of its own, so a redraw seen here comes from
// the data window's broadcast.
class BarRefreshTest : public BarTest::BarWindowHarness {
protected:
    // The window lies behind its data window, which is the active one.
    void PutBehind()
    {
        // Two notions of the front are set together: the application's own front data window and
        // the window system's active window.
        app.ChangeFrontDataWindow(data.get());
        data->activateWindow();
    }
    // Bar heights in drawing order. The tests compare the lists exactly, so a change in the number
    // or order of the bars fails as well as a change in height.
    std::vector<double> Heights() const
    {
        std::vector<double> heights;
        for (const Box& b : Fills()) heights.push_back(b.H);
        return heights;
    }
};

// Points the printer at a PDF file, or cancels.
class PrintToFile final : public PrintDialog {
public:
    // install_ is declared last, so Path and Window are ready before the dialog is put in place,
    // and it is taken out again before they are destroyed. An object of this class therefore
    // serves printing only for its own scope.
    explicit PrintToFile(QString path) : Path(std::move(path)), install_(this) {}
    bool Confirm(QPrinter& printer, QWidget* window) override
    {
        // Recorded before the cancel check, so that a cancelled print still shows which window
        // asked.
        Window = window;
        if (Path.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Path);
        return true;
    }
    QString Path;
    QWidget* Window = nullptr;

private:
    Platform::ScopedInstall<PrintDialog> install_;
};

} // namespace

TEST_F(BarRefreshTest, BroadcastChangesRedrawAtOnceBehindOtherWindows)
{
    Open(BarTest::Cars());
    PutBehind();
    const std::vector<double> black = Heights();
    ASSERT_EQ(black.size(), 3u);
    // Colouring.
    ColourBy("gear");
    // Three cylinder levels by three gear levels: a bar is cut into a slice for each gear, giving
    // 9 boxes in place of 3.
    EXPECT_EQ(Fills().size(), 9u);
    ColourBy(QString());
    EXPECT_EQ(Heights(), black);
    // Slice: the manual cars only.
    DataWindow::Access{*data}.SliceTo(data->Model().VariableID("am"), {QStringLiteral("manual")});
    // table(cyl[am == "manual"]): four 8, six 3, eight 2, in that order now.
    const std::vector<Box> sliced = Fills();
    ASSERT_EQ(sliced.size(), 3u);
    // Ratios of heights cancel the axis scale, which may change with the slice: 3 / 8 = 0.375 and
    // 2 / 8 = 0.25 hold at any scale.
    EXPECT_NEAR(sliced[1].H / sliced[0].H, 3.0 / 8, 1e-12);
    EXPECT_NEAR(sliced[2].H / sliced[0].H, 2.0 / 8, 1e-12);
    data->SlicesOff();
    EXPECT_EQ(Heights(), black);
    // Confidence level: a redraw, the same picture.
    ChildWindow::Access{*window}.Plot().Clear();
    // The plot has just been emptied, so the old heights can return only through a redraw. Without
    // that, bars left from before would satisfy the check.
    DataWindow::Access{*data}.ConfidenceLevel() = 99;
    data->UpdateChildren();
    EXPECT_EQ(Heights(), black);
}

TEST_F(BarRefreshTest, TwoRefreshesGiveTheSameMathematicaText)
{
    Open(BarTest::Cars());
    ColourBy("gear");
    for (const char* tab : {"Bar", "Area"}) {
        ShowTab(tab);
        // The first text is taken after a refresh too, so one refresh is compared with another.
        // Shapes left over from an earlier drawing would lengthen the text and raise the count.
        window->UpdateWindow();
        const QString first = Graphs::MathematicaPicture(Plot());
        const int shapes = Picture().Count();
        window->UpdateWindow();
        EXPECT_EQ(Graphs::MathematicaPicture(Plot()), first) << tab;
        EXPECT_EQ(Picture().Count(), shapes) << tab;
    }
}

TEST_F(BarRefreshTest, PopupsOfferANewColumnAtOnceAndKeepTheirChoices)
{
    Open(QStringLiteral("A\tB\nx\tu\ny\tv\nx\tu\n"));
    const QString chosen = Reach().VariableMenu()->currentText();
    // A new text column: categorical, offered at once by both popups.
    ColumnWriter::Write(*data, QStringLiteral("C"), {QStringLiteral("k"), QStringLiteral("k"), QStringLiteral("m")});
    // The repeated k matters: a text column with a different value in each row would count as an
    // index and not be offered.
    ASSERT_GE(data->Model().CategoricalID("C"), 1);
    EXPECT_EQ(Reach().VariableMenu()->count(), 3);
    // One more than the variable popup, since the first item here means no split.
    EXPECT_EQ(Reach().GroupMenu()->count(), 4);
    EXPECT_EQ(Reach().VariableMenu()->currentText(), chosen);
    // Activation after the broadcast must find the popups up to date and not add C a second time.
    window->Event_Activate();
    EXPECT_TRUE(window->ShowsCurrentData());
    EXPECT_EQ(Reach().VariableMenu()->count(), 3);
    EXPECT_EQ(Reach().GroupMenu()->count(), 4);
}

TEST_F(BarRefreshTest, ContextualClickPopsUpTheColourMenu)
{
    Open(BarTest::Cars());
    for (const char* tab : {"Bar", "Area"}) {
        SCOPED_TRACE(tab);
        ShowTab(tab);
        // The data window is shared by both tabs, so the first pass leaves it coloured by gear.
        // Without this reset the second would start with the slices already drawn and the count at
        // the end could not grow.
        ColourBy(QString());
        QWidget* canvas = std::string(tab) == "Bar" ? static_cast<QWidget*>(Reach().BarChart()) : Reach().AreaCanvas();
        QMenu* colour = app.EditColour();
        ASSERT_NE(colour, nullptr);
        colour->hide();
        const int shapes = Picture().Count();
        // An ordinary click does nothing.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), canvas->mapToGlobal(QPointF(50, 50)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &press);
        EXPECT_FALSE(colour->isVisible());
        EXPECT_EQ(Picture().Count(), shapes);
        QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(50, 50), canvas->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(canvas, &context);
        EXPECT_TRUE(colour->isVisible());
        // Choosing "gear" recolours the data window, whose broadcast redraws the chart.
        QAction* gear = nullptr;
        for (QAction* action : colour->actions())
            if (action->text() == "gear") gear = action;
        ASSERT_NE(gear, nullptr);
        gear->trigger();
        colour->hide();
        EXPECT_EQ(data->Model().ColourVariable(), data->Model().VariableID("gear"));
        // Slices replace whole shapes, so the picture holds more of them than before the choice.
        EXPECT_GT(Picture().Count(), shapes);
    }
}

TEST_F(BarRefreshTest, CopySaveAndPrintTheTabShown)
{
    Open(BarTest::Cars());
    EXPECT_TRUE(window->MenuAction(Command::EditCopy));
    const QImage bar = QApplication::clipboard()->image();
    EXPECT_EQ(bar.size(), QSize(400, 375));
    keys.Held.Shift = true;
    window->MenuAction(Command::EditCopy);
    EXPECT_EQ(QApplication::clipboard()->text(), Graphs::MathematicaPicture(Plot()));
    // Shift turns Copy from an image into text, so it must be released before the Area tab is
    // copied as an image.
    keys.Held.Shift = false;
    ShowTab("Area");
    window->MenuAction(Command::EditCopy);
    EXPECT_NE(QApplication::clipboard()->image(), bar);

    const QString svg = folder.filePath(QStringLiteral("area.svg"));
    {
        FixedPictureFile chosen(svg);
        EXPECT_TRUE(window->MenuAction(Command::FileSave));
        EXPECT_EQ(chosen.Asked, 1);
    }
    QFile saved(svg);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray picture = saved.readAll();
    EXPECT_TRUE(picture.contains("eight"));
    EXPECT_TRUE(picture.contains("six"));

    const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
    {
        // Braces are needed: with parentheses this line would declare a function. The empty path
        // makes Confirm refuse.
        PrintToFile cancelled{QString()};
        window->_FilePrint_Action();
        EXPECT_EQ(cancelled.Window, window.get());
    }
    EXPECT_FALSE(QFile::exists(pdf));
    {
        PrintToFile printer(pdf);
        window->_FilePrint_Action();
    }
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // A PDF file begins with this marker, so the printer wrote a real document and not just an
    // empty file.
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));

    EXPECT_EQ(MenuItemsEnabled(), (std::vector<std::string>{"FileClose+", "EditCopy+", "EditSwapAxes+", "FileSave+"}));
}

TEST_F(BarRefreshTest, APlotWithoutAPictureDrawsNothing)
{
    Open(BarTest::Cars());
    const int drawn = Picture().Count();
    // Makes sure the full chart has clearly more shapes than the single background expected below.
    ASSERT_GT(drawn, 3);
    // A canvas of no size: the cleared plot has no picture, and nothing is drawn on it.
    Reach().BarChart()->setGeometry(21, 78, 0, 0);
    // Bar comes last so that the count after the resize is compared with the same chart that gave
    // the count at the start.
    for (const char* tab : {"Area", "Bar"}) {
        ShowTab(tab);
        window->UpdateWindow();
        EXPECT_EQ(Picture().Count(), 1) << tab; // the background alone
        EXPECT_TRUE(Plot().Buffer.isNull());
    }
    ResizeLater(*window, QSize(441, 530));
    EXPECT_EQ(Picture().Count(), drawn);
}
