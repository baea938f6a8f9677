// The colour legend opens beside its data window, inside the frame's document area and
// clear of the menu bar and of the analysis windows.
#include "AppHarness.h"

#include "data/FloatingPlacement.h"
#include "data/LabelWindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace {

QRect OnScreen(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

} // namespace

class FloatingWindows : public AppHarness {
protected:
    // A 1000 × 700 frame whose one data window, of a three-level Group, stands 300 × 200 at
    // the top left of the document area; null when the table could not be pasted.
    DataWindow* GroupedDataAtTopLeft()
    {
        frame.resize(1000, 700);
        DataWindow* data = PasteTable(QStringLiteral("Group\tX\na\t1\nb\t2\nc\t3\n"));
        if (data) data->parentWidget()->setGeometry(0, 0, 300, 200);
        return data;
    }
};

TEST_F(FloatingWindows, TheLegendOpensBesideItsDataWindowClearOfTheMenuBar)
{
    frame.resize(800, 600);
    DataWindow* data = PasteTable(QStringLiteral("Group\tX\na\t1\nb\t2\nc\t3\n"));
    ASSERT_NE(data, nullptr);
    QWidget* document = data->parentWidget(); // its frame in the document area
    document->resize(300, 200);
    QMenu* colour = frame.Bar()->Submenu("EditColour");
    ASSERT_EQ(colour->actions().size(), 3);
    const QRect area = OnScreen(*frame.Area()->viewport());
    const QRect menus = OnScreen(*frame.menuBar());
    ASSERT_GE(area.width(), 700);

    struct Case {
        const char* where;
        int left;      // of the data window in the document area
        bool toRight;  // where the legend has room
    };
    for (const Case& c : {Case{"at the left edge", 0, true}, Case{"at the right edge", area.width() - 300, false}}) {
        document->move(c.left, 20);
        colour->actions()[1]->trigger(); // colour by Group
        LabelWindow* legend = data->ColourLabels();
        ASSERT_TRUE(legend && legend->isVisible()) << c.where;
        const QRect shown = legend->frameGeometry();
        const QRect beside = FloatingPlacement::ScreenRect(*document);
        EXPECT_TRUE(area.contains(shown)) << c.where;
        EXPECT_FALSE(shown.intersects(menus)) << c.where;
        EXPECT_EQ(shown.top(), beside.top()) << c.where;
        if (c.toRight) {
            EXPECT_EQ(shown.left(), beside.right() + 1 + FloatingPlacement::Gap) << c.where;
        } else {
            EXPECT_EQ(shown.right(), beside.left() - 1 - FloatingPlacement::Gap) << c.where;
        }
        // Closing the legend switches the colouring off; the next colouring opens a new one.
        legend->close();
        EXPECT_FALSE(data->ColourLabels()) << c.where;
    }
}

TEST_F(FloatingWindows, TheLegendOpensClearOfTheAnalysisWindowsBesideItsDataWindow)
{
    DataWindow* data = GroupedDataAtTopLeft();
    ASSERT_NE(data, nullptr);
    QWidget* document = data->parentWidget();
    app.Dispatch(QStringLiteral("SummariseStatistics"));
    QWidget* analysis = frame.Area()->activeSubWindow();
    ASSERT_TRUE(analysis && analysis != document);
    // The analysis window where the legend would open beside the data.
    analysis->setGeometry(310, 0, 300, 400);
    QMenu* colour = frame.Bar()->Submenu("EditColour");
    app.ChangeFrontDataWindow(data);
    ASSERT_EQ(colour->actions().size(), 3);
    colour->actions()[1]->trigger(); // colour by Group
    LabelWindow* legend = data->ColourLabels();
    ASSERT_TRUE(legend && legend->isVisible());
    const QRect shown = legend->frameGeometry();
    EXPECT_TRUE(OnScreen(*frame.Area()->viewport()).contains(shown));
    EXPECT_FALSE(shown.intersects(FloatingPlacement::ScreenRect(*analysis)));
    EXPECT_FALSE(shown.intersects(FloatingPlacement::ScreenRect(*document)));
}

// An analysis window opened while the legend is shown opens clear of it: the area would
// place it beside the data window, where the legend stands, and the legend floats above it.
TEST_F(FloatingWindows, AWindowOpenedWhileTheLegendIsShownOpensClearOfIt)
{
    DataWindow* data = GroupedDataAtTopLeft();
    ASSERT_NE(data, nullptr);
    QWidget* document = data->parentWidget();
    QMenu* colour = frame.Bar()->Submenu("EditColour");
    ASSERT_EQ(colour->actions().size(), 3);
    colour->actions()[1]->trigger(); // colour by Group
    LabelWindow* legend = data->ColourLabels();
    ASSERT_TRUE(legend && legend->isVisible());
    for (const char* item : {"VisualisePolygonPlot", "SummariseStatistics"}) {
        app.ChangeFrontDataWindow(data);
        app.Dispatch(QString::fromLatin1(item));
        QWidget* opened = frame.Area()->activeSubWindow();
        ASSERT_TRUE(opened && opened != document) << item;
        const QRect shown = FloatingPlacement::ScreenRect(*opened);
        EXPECT_FALSE(shown.intersects(legend->frameGeometry())) << item;
        EXPECT_TRUE(OnScreen(*frame.Area()->viewport()).contains(shown)) << item;
    }
}

// A legend taller than the frame's document area is cut to the area's height before it is
// placed; where the area has no clear spot for it, it opens in the screen's free room beside
// the frame, clear of the documents and of the frame's menu bar.
TEST_F(FloatingWindows, ATallLegendOpensInTheScreensFreeRoomWhereTheAreaHasNone)
{
    const QRect screen = frame.screen()->availableGeometry();
    frame.move(screen.topLeft());
    frame.resize(screen.width() / 2, screen.height() * 3 / 4);
    QString text = QStringLiteral("Group\tX\n");
    for (int k = 1; k <= 60; ++k) text += QStringLiteral("L%1\t%1\n").arg(k);
    DataWindow* data = PasteTable(text);
    ASSERT_NE(data, nullptr);
    QWidget* document = data->parentWidget();
    const QRect area = OnScreen(*frame.Area()->viewport());
    document->setGeometry(0, 0, area.width() / 2, area.height() / 2);
    app.Dispatch(QStringLiteral("SummariseStatistics"));
    QWidget* analysis = frame.Area()->activeSubWindow();
    ASSERT_TRUE(analysis && analysis != document);
    // The analysis window takes the rest of the area's width, from top to bottom.
    analysis->setGeometry(area.width() / 2 + 10, 0, area.width() / 2 - 10, area.height());
    app.ChangeFrontDataWindow(data);
    QMenu* colour = frame.Bar()->Submenu("EditColour");
    ASSERT_GE(colour->actions().size(), 2);
    colour->actions()[1]->trigger(); // colour by Group
    LabelWindow* legend = data->ColourLabels();
    ASSERT_TRUE(legend && legend->isVisible());
    const QRect shown = legend->frameGeometry();
    EXPECT_LE(shown.height(), area.height());
    EXPECT_TRUE(screen.contains(shown));
    EXPECT_GT(shown.left(), FloatingPlacement::ScreenRect(frame).right());
    for (const QWidget* other : {document, static_cast<QWidget*>(analysis), static_cast<QWidget*>(frame.menuBar())})
        EXPECT_FALSE(shown.intersects(FloatingPlacement::ScreenRect(*other)));
}
