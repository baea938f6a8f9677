// A window computes and draws once when it opens, at the size it shows at: the resize that
// its first showing brings redraws nothing, while a resize by the user still does; and a
// window designed taller than the document area draws once too, at the area's height.
#include "AppHarness.h"

#include "data/WindowPlacement.h"
#include "plot/Canvas.h"
#include "windowkit/ResizeRedraw.h"

#include <QTest>

namespace {

// Y, X, T numeric (X large, so that a fit's estimates take long texts); G and H of a few
// levels each.
QString SmallTable()
{
    QString text = QStringLiteral("Y\tX\tT\tG\tH\n");
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n").arg(i * 0.7 + i % 7).arg(i * 1234567).arg(i % 13).arg(QChar(u'a' + i % 3)).arg(QChar(u'p' + i % 4));
    return text;
}

// Long enough for a redraw waiting for the size to settle to have been made.
void SettleFully() { QTest::qWait(3 * ResizeRedraw::SettleMilliseconds); }

} // namespace

using OpeningDraws = AppHarness;

TEST_F(OpeningDraws, AWindowDrawsOnceAtTheSizeItShowsAt)
{
    frame.resize(1100, 900);
    PasteTable(SmallTable());
    // A plot window with pages, one whose resize computes again (the effects), an analysis
    // report with a plot, and one whose lists, once filled, need more room than designed
    // (the logistic regression's terms and estimates).
    for (const char* command : {"VisualiseScatterplot", "VisualisePolygonPlot", "VisualiseEffectsPlot", "SummariseCorrespondence",
                                "AnalyseLogisticRegression"}) {
        SCOPED_TRACE(command);
        ChildWindow* window = OpenThrough<ChildWindow>(command);
        ASSERT_NE(window, nullptr);
        SettleFully();
        EXPECT_EQ(window->ResizeRedraws(), 0);
        EXPECT_FALSE(window->ResizeRedrawWaiting());
        // What it drew was drawn at the size its canvas shows at (on a page not shown too).
        int shown = 0;
        for (const Canvas* canvas : window->findChildren<Canvas*>()) {
            if (canvas->Picture().isNull()) continue;
            ++shown;
            EXPECT_EQ(canvas->Picture().deviceIndependentSize().toSize(), canvas->size());
        }
        EXPECT_GT(shown, 0);
        // Made larger, it draws again.
        auto* frameOf = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        ASSERT_NE(frameOf, nullptr);
        frameOf->resize(frameOf->size() + QSize(30, 20));
        SettleFully();
        EXPECT_EQ(window->ResizeRedraws(), 1);
        window->CloseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OpeningDraws, AWindowTallerThanTheAreaSettlesAtItsHeight)
{
    PasteTable(SmallTable());
    // The categorical plots are designed 530 pixels tall and may be 400: an area of a height
    // between the two.
    frame.resize(700, 500);
    QCoreApplication::processEvents();
    ChildWindow* window = OpenThrough<ChildWindow>("VisualiseBarChart");
    ASSERT_NE(window, nullptr);
    SettleFully();
    // Drawn once, at the area's height: placed in its frame before it drew.
    EXPECT_EQ(window->ResizeRedraws(), 0);
    const QSize room = WindowPlacement::Room(*window);
    EXPECT_EQ(window->height(), room.height());
    SettleFully();
    EXPECT_EQ(window->ResizeRedraws(), 0);
    EXPECT_FALSE(window->ResizeRedrawWaiting());
}
