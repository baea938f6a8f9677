// A picture that costs much to render renders beside the window thread and then shows the
// same pixels as rendering at once; only the newest picture handed to a canvas ever shows;
// a canvas that goes mid-render is safe; small pictures, and any handed over during a paint,
// render at once. The rendering's cost and its stop.
#include "common/BesideWait.h"
#include "plot/Canvas.h"
#include "plot/PictureRenderer.h"
#include "plot/PlotClass.h"
#include "beside/BesideWork.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using BesideWait::Within;

bool RendersEnded() { return Within(30, [] { return BesideWork::Pending() == 0 && BesideWork::StepsRunning() == 0; }); }

// Releases the steps held, whatever a test left.
struct HeldSteps {
    HeldSteps() { BesideWork::HoldSteps(true); }
    ~HeldSteps() { BesideWork::HoldSteps(false); }
};

// A plot on a 400 x 300 canvas drawing `discs` points in colours that vary, spread over the
// frame (discs overlap, so the order of blending shows).
struct DiscPlot {
    std::unique_ptr<Canvas> canvas = std::make_unique<Canvas>();
    std::unique_ptr<PlotClass> plot;
    DiscPlot()
    {
        canvas->resize(400, 300);
        plot = std::make_unique<PlotClass>(canvas.get());
    }

    void Draw(std::size_t discs, int shade)
    {
        plot->Clear();
        plot->Xmin = plot->Ymin = 0;
        plot->Xmax = plot->Ymax = 1;
        plot->Opacity = 60;
        for (std::size_t i = 0; i < discs; ++i) {
            const double x = static_cast<double>(i * 7919 % 1009) / 1009;
            const double y = static_cast<double>(i * 104729 % 997) / 997;
            plot->DrawPoint(x, y, Colour::RGB(shade, static_cast<int>(i % 200), static_cast<int>(i * 3 % 256)));
        }
    }

    // The picture the display list gives rendered at once, on the window thread.
    QImage AtOnce()
    {
        plot->DisplayOnCanvas(nullptr);
        return plot->Buffer.copy();
    }
};

constexpr std::size_t Large = 70000;
static_assert(Large > PlotClass::RenderedBesideFrom);

} // namespace

TEST(RenderBeside, ALargePictureRendersBesideThenShowsTheSamePixelsAsAtOnce)
{
    DiscPlot p;
    p.Draw(Large, 200);
    ASSERT_GE(RenderingCost(p.plot->Vectors), PlotClass::RenderedBesideFrom);
    const QImage expected = p.AtOnce();
    {
        const HeldSteps held;
        p.plot->Display();
        // Nothing rendered on the window thread: the canvas shows nothing yet.
        EXPECT_TRUE(p.canvas->Rendering());
        EXPECT_EQ(BesideWork::Pending(), 1);
        EXPECT_TRUE(p.canvas->Picture().isNull());
    }
    ASSERT_TRUE(RendersEnded());
    EXPECT_FALSE(p.canvas->Rendering());
    ASSERT_FALSE(p.canvas->Picture().isNull());
    EXPECT_TRUE(p.canvas->Picture() == expected);
}

TEST(RenderBeside, OnlyTheNewestPictureShows)
{
    // What follows a large picture whose rendering is held, and what the canvas then shows.
    enum class Then { LargerDisplay, SmallDisplay, CancelRender, DeletedPlot };
    for (const Then then : {Then::LargerDisplay, Then::SmallDisplay, Then::CancelRender, Then::DeletedPlot}) {
        DiscPlot p;
        p.Draw(100, 10);
        p.plot->Display();
        const QImage before = p.canvas->Picture().copy();
        QImage expected = before;
        {
            const HeldSteps held;
            p.Draw(Large, 250);
            p.plot->Display();
            switch (then) {
            case Then::LargerDisplay:
                p.Draw(Large + 500, 90);
                expected = p.AtOnce();
                p.plot->Display();
                break;
            case Then::SmallDisplay:
                p.Draw(50, 90);
                p.plot->Display();
                expected = p.canvas->Picture().copy();
                break;
            case Then::CancelRender: p.canvas->CancelRender(); break;
            case Then::DeletedPlot:
                // The step renders its own copy of the list, not the plot's.
                expected = p.AtOnce();
                p.plot.reset();
                break;
            }
            EXPECT_EQ(BesideWork::Pending(), then == Then::LargerDisplay || then == Then::DeletedPlot ? 1 : 0)
                << static_cast<int>(then);
        }
        ASSERT_TRUE(RendersEnded());
        EXPECT_TRUE(p.canvas->Picture() == expected) << static_cast<int>(then);
        EXPECT_FALSE(then != Then::CancelRender && p.canvas->Picture() == before) << static_cast<int>(then);
    }
}

TEST(RenderBeside, ACanvasGoneMidRenderIsSafe)
{
    for (const bool held : {true, false}) {
        DiscPlot p;
        p.Draw(Large, 120);
        BesideWork::HoldSteps(held);
        p.plot->Display();
        ASSERT_TRUE(p.canvas->Rendering());
        // The canvas goes first, as a window's children go before the plot a window keeps.
        p.canvas.reset();
        EXPECT_EQ(BesideWork::Pending(), 0);
        BesideWork::HoldSteps(false);
        ASSERT_TRUE(RendersEnded()) << held;
        QCoreApplication::processEvents();
    }
}

TEST(RenderBeside, SmallPicturesAndPicturesHandedOverDuringAPaintRenderAtOnce)
{
    DiscPlot p;
    // Just under the bound renders at once, at it beside (the background costs what a shape does).
    p.Draw(0, 0);
    const std::size_t background = RenderingCost(p.plot->Vectors);
    for (const std::size_t cost : {PlotClass::RenderedBesideFrom - 1, PlotClass::RenderedBesideFrom}) {
        p.Draw(cost - background, 30);
        ASSERT_EQ(RenderingCost(p.plot->Vectors), cost);
        const QImage expected = p.AtOnce();
        p.canvas->ShowPicture(QImage());
        p.plot->Display();
        const bool beside = cost >= PlotClass::RenderedBesideFrom;
        EXPECT_EQ(p.canvas->Rendering(), beside) << cost;
        EXPECT_EQ(p.canvas->Picture().isNull(), beside) << cost;
        ASSERT_TRUE(RendersEnded());
        EXPECT_TRUE(p.canvas->Picture() == expected) << cost;
    }

    // A window that draws on Painting: the paint shows the large picture it hands over.
    p.Draw(Large, 70);
    const QImage expected = p.AtOnce();
    p.canvas->ShowPicture(QImage());
    int paints = 0;
    bool beside = false;
    bool shown = true;
    QObject::connect(p.canvas.get(), &Canvas::Painting, [&] {
        p.plot->Display();
        ++paints;
        beside = beside || p.canvas->Rendering();
        shown = shown && p.canvas->Picture() == expected;
    });
    p.canvas->show();
    ASSERT_TRUE(Within(60, [&] { return paints > 0; }));
    EXPECT_FALSE(beside);
    EXPECT_TRUE(shown);
}

TEST(RenderBeside, CostCountsDiscsOnceAndOtherShapesFourTimes)
{
    VectorPicture picture{100, 100, {}};
    EXPECT_EQ(RenderingCost(picture), 0u);
    DiscRunShape discs;
    discs.Width = discs.Height = 4;
    discs.Discs.assign(1000, {50, 50, Colours::Black});
    LineRunShape lines;
    lines.Segments.assign(300, {0, 0, 99, 99});
    FigureShape figure;
    figure.Segments.assign(5, {0, 0, 10, 10});
    picture.Shapes = {RectShape{}, LineShape{}, TextShape{}, OvalShape{}, discs, lines, figure};
    EXPECT_EQ(RenderingCost(picture), 4u * 4 + 1000 + 4 * 300 + 4 * 5);

    // The pace hears the part done rise to the end, and stopping it gives no picture.
    std::vector<double> told;
    const QImage whole = RenderImage(picture, 1, [&told](double done) {
        told.push_back(done);
        return true;
    });
    EXPECT_FALSE(whole.isNull());
    EXPECT_TRUE(whole == RenderImage(picture));
    discs.Discs.assign(50000, {50, 50, Colours::Black});
    picture.Shapes = {discs};
    told.clear();
    RenderImage(picture, 1, [&told](double done) {
        told.push_back(done);
        return true;
    });
    ASSERT_GE(told.size(), 5u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_GT(told.front(), 0);
    EXPECT_LE(told.back(), 1);
    int heard = 0;
    EXPECT_TRUE(RenderImage(picture, 1, [&heard](double) { return ++heard < 2; }).isNull());
    EXPECT_EQ(heard, 2);
}
