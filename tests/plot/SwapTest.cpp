// Swapped-axis drawing: with swap clear every member equals its twin; with swap set the
// two coordinates of every point are exchanged.
#include "common/DrawnShapes.h"
#include "FakeDataWindow.h"
#include "PlotFixture.h"

#include <functional>

namespace {

// The shapes a drawing leaves, compared through their position fields.
struct Placed {
    double a, b, c, d;
    bool operator==(const Placed&) const = default;
};

Placed PlaceOf(const Shape& shape)
{
    if (const auto* line = std::get_if<LineShape>(&shape)) return {line->X, line->Y, line->X2, line->Y2};
    if (const auto* rect = std::get_if<RectShape>(&shape)) return {rect->X, rect->Y, rect->Width, rect->Height};
    const auto& oval = std::get<OvalShape>(shape);
    return {oval.X, oval.Y, oval.Width, oval.Height};
}

} // namespace

TEST_F(PlotTest, SwapMembersEqualTheirTwinsWhenClearAndExchangeWhenSet)
{
    FakeDataWindow data(1);
    plot->DataSet = &data;
    plot->Xmin = 0;
    plot->Xmax = 10;
    plot->Ymin = 0;
    plot->Ymax = 10;
    struct Case {
        const char* what;
        std::function<void(bool)> swapped;
        std::function<void()> twinClear;
        std::function<void()> twinSet;
    };
    PlotClass& p = *plot;
    const std::vector<Case> cases = {
        {"DrawLineSwap", [&](bool s) { p.DrawLineSwap(10, 20, 30, 40, s); }, [&] { p.DrawLine(10, 20, 30, 40); },
         [&] { p.DrawLine(20, 10, 40, 30); }},
        {"DrawClipLineSwap", [&](bool s) { p.DrawClipLineSwap(1, 2, 3, 4, s); }, [&] { p.DrawClipLine(1, 2, 3, 4); },
         [&] { p.DrawClipLine(2, 1, 4, 3); }},
        {"DrawRectSwap", [&](bool s) { p.DrawRectSwap(10, 20, 30, 40, s); }, [&] { p.DrawRect(10, 20, 30, 40); },
         [&] { p.DrawRect(20, 10, 40, 30); }},
        {"FillRectSwap", [&](bool s) { p.FillRectSwap(10, 20, 30, 40, s); }, [&] { p.FillRect(10, 20, 30, 40); },
         [&] { p.FillRect(20, 10, 40, 30); }},
        {"CircleSwap", [&](bool s) { p.CircleSwap(10, 20, 3, s); }, [&] { p.Circle(10, 20, 3); },
         [&] { p.Circle(20, 10, 3); }},
        {"FillCircleSwap", [&](bool s) { p.FillCircleSwap(10, 20, 3, s); }, [&] { p.FillCircle(10, 20, 3); },
         [&] { p.FillCircle(20, 10, 3); }},
        {"DrawColourPointSwap", [&](bool s) { p.DrawColourPointSwap(1, 2, s); }, [&] { p.DrawColourPoint(1, 2); },
         [&] { p.DrawColourPoint(2, 1); }},
    };
    for (const Case& c : cases) {
        for (bool swap : {false, true}) {
            p.Clear();
            c.swapped(swap);
            const Placed drawn = PlaceOf(DrawnShapes::Of(p.Vectors).back());
            p.Clear();
            (swap ? c.twinSet : c.twinClear)();
            EXPECT_EQ(drawn, PlaceOf(DrawnShapes::Of(p.Vectors).back())) << c.what << (swap ? " set" : " clear");
        }
    }
    EXPECT_TRUE(SameLine([&] { p.Clear(); p.DrawLineSwap(10, 20, 30, 40, true); return LastShape<LineShape>(); }(),
                         20, 10, 40, 30));
}

TEST_F(PlotTest, SwapQueriesAnswerForTheOtherAxis)
{
    plot->Top = 15;
    plot->Xmin = 0;
    plot->Xmax = 10;
    plot->Ymin = 0;
    plot->Ymax = 5;
    // The frame: columns 10 to 390 for x = 0 to 10 (38 a unit), rows 255 to 15 for y = 0 to 5
    // (48 a unit). Swapped, the vertical queries answer for the horizontal axis.
    struct Case {
        bool swap;
        double at2, scale;
        int width, centre;
    };
    for (const Case c : {Case{false, 255 - 2 * 48, 48, 380, 200}, Case{true, 10 + 2 * 38, 38, 240, 135}}) {
        EXPECT_EQ(plot->YTransformSwap(2, c.swap), c.at2) << c.swap;
        EXPECT_EQ(plot->YScaleSwap(c.swap), c.scale) << c.swap;
        EXPECT_EQ(plot->WidthSwap(c.swap), c.width) << c.swap;
        EXPECT_EQ(plot->CenterHSwap(c.swap), c.centre) << c.swap;
    }
    EXPECT_EQ(plot->LeftSwap(false), 10);
    EXPECT_EQ(plot->LeftSwap(true), 15); // the field Top, not a mapped value
}

TEST_F(PlotTest, SwappedClipLineCutsItsFirstCoordinateVertically)
{
    plot->Xmin = 0;
    plot->Xmax = 10;
    plot->Ymin = 0;
    plot->Ymax = 10;
    // Group coordinate 20 lies far above the frame once it maps onto the vertical axis.
    plot->DrawClipLineSwap(5, -100, 20, 100, true);
    const LineShape& line = LastShape<LineShape>();
    EXPECT_EQ(line.Y2, plot->Top);
    EXPECT_EQ(line.X, 10 + 38 * -100); // the horizontal end is never cut
}
