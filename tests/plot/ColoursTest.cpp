// Group hues, lighter variants, grey levels, the shade scale and the legend builders.
#include "plot/Colours.h"
#include "plot/Legends.h"
#include "plot/PlotGraphics.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace {

// Sets the hue offset for one test and puts the application's value back.
class HueOffsetTest : public ::testing::Test {
protected:
    ~HueOffsetTest() override { Graphs::HueOffset = saved_; }

private:
    double saved_ = Graphs::HueOffset;
};

} // namespace

TEST_F(HueOffsetTest, GroupLevelsBisectTheHueCircleFromTheOffset)
{
    Graphs::HueOffset = 0.77;
    EXPECT_EQ(Numerics::GroupColour(0), Colours::Black);
    const double hues[] = {0, 0.77, 0.27, 0.02, 0.52, 0.895, 0.145, 0.395, 0.645, 0.8325, 0.9575};
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(Numerics::GroupColour(level), Colour::HSV(hues[level], 1, 1)) << level;
    EXPECT_EQ(Numerics::GroupColour(1), (Colour{158, 0, 255})); // hue 0.77: violet
    EXPECT_EQ(Numerics::GroupColour(3), (Colour{255, 31, 0}));  // 1.02 wraps to 0.02: red
    EXPECT_EQ(Numerics::GroupColour(-1), Colours::Black);

    Graphs::HueOffset = 0.5;
    EXPECT_EQ(Numerics::GroupColour(2), Colour::HSV(1.0, 1, 1)); // a hue of exactly 1 stays 1
    EXPECT_EQ(Numerics::GroupColour(2), (Colour{255, 0, 0}));
}

TEST(ColoursTest, HsvCornersAreThePrimaries)
{
    EXPECT_EQ(Colour::HSV(0, 1, 1), (Colour{255, 0, 0}));
    EXPECT_EQ(Colour::HSV(1.0 / 3, 1, 1), (Colour{0, 255, 0}));
    EXPECT_EQ(Colour::HSV(2.0 / 3, 1, 1), (Colour{0, 0, 255}));
    EXPECT_EQ(Colour::HSV(0.5, 0, 1), Colours::White);
}

TEST(ColoursTest, LighterMovesTowardsWhite)
{
    EXPECT_EQ(Graphs::Lighten(Colours::Black), (Colour{102, 102, 102}));
    EXPECT_EQ(Graphs::VeryLight(Colours::Black), (Colour{153, 153, 153}));
    EXPECT_EQ(Graphs::Lighten(Colour{255, 0, 0}), (Colour{255, 102, 102}));
    EXPECT_EQ(Graphs::Lighter(Colour{10, 20, 30}, 0), (Colour{10, 20, 30}));
    EXPECT_EQ(Graphs::Lighter(Colour{10, 20, 30}, 1), Colours::White);
    EXPECT_EQ(Graphs::Lighter(Colours::Black, 0.5), (Colour{127, 127, 127}));
}

TEST(ColoursTest, GreyLevelsAndShades)
{
    EXPECT_EQ(Graphs::GreyLevel(0), Colours::Black);
    EXPECT_EQ(Graphs::GreyLevel(0.2), (Colour{51, 51, 51}));
    EXPECT_EQ(Graphs::GreyLevel(1), Colours::White);
    struct Case {
        double x;
        Colour expected;
    };
    for (const Case& c : {Case{0, {0, 255, 0}}, Case{0.25, {0, 127, 0}}, Case{0.5, {0, 0, 0}}, Case{0.75, {127, 0, 0}},
                          Case{1, {255, 0, 0}}, Case{-1, {0, 0, 255}}, Case{1.5, {255, 0, 0}}})
        EXPECT_EQ(Graphs::ShadeColour(c.x), c.expected) << c.x;
}

namespace {

// A legend with the fields and operations the builders need, recording what they did.
struct FakeLegend {
    bool Colours = false;
    bool Shades = false;
    std::vector<QString> Labels;
    std::vector<int> Counts;
    int Levels = 0;
    double YMin = 0, YMax = 0;
    QString Variable;
    QString Title;
    int Drawn = 0;
    bool Visible = false;
    void setWindowTitle(const QString& title) { Title = title; }
    void DrawLabels() { ++Drawn; }
    void show() { Visible = true; }
    void hide() { Visible = false; }
};

} // namespace

TEST(LegendsTest, BuildersFillTheLegendTheyAreGiven)
{
    FakeLegend* legend = Graphs::CreateColourLabels<FakeLegend>(std::vector<QString>{QString(), "A", "B"}, {0, 3.9, 1}, "Sex", nullptr);
    ASSERT_NE(legend, nullptr); // made when none was given
    EXPECT_TRUE(legend->Colours);
    EXPECT_FALSE(legend->Shades);
    EXPECT_EQ(legend->Title, "Sex");
    EXPECT_EQ(legend->Variable, "Sex");
    EXPECT_EQ(legend->Labels, (std::vector<QString>{QString(), "A", "B"}));
    EXPECT_EQ(legend->Counts, (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(legend->Drawn, 1);

    EXPECT_EQ(Graphs::CreateShadeLabels(1.5, 9.5, "Age", legend), legend);
    EXPECT_TRUE(legend->Shades);
    EXPECT_EQ(legend->Title, "Age");
    EXPECT_EQ(legend->Variable, "Sex"); // the shade legend keeps it
    EXPECT_EQ(legend->YMin, 1.5);
    EXPECT_EQ(legend->YMax, 9.5);

    EXPECT_EQ(Graphs::CreateColourLabels(std::vector<QString>{QString(), "x"}, {0, 2}, "Group", legend), legend);
    EXPECT_FALSE(legend->Shades);
    EXPECT_EQ(legend->Counts, (std::vector<int>{0, 2}));

    // Of many levels the legend keeps the labels up to the last it lists apart (the 50th with
    // a label) and counts those with one.
    std::vector<QString> many{QString()};
    std::vector<double> counts{0};
    for (int k = 1; k <= 300; ++k) {
        many.push_back(k % 3 == 0 ? QString() : QString::number(k));
        counts.push_back(k);
    }
    Graphs::CreateColourLabels(many, counts, "Id", legend);
    EXPECT_EQ(legend->Levels, 200);
    ASSERT_EQ(legend->Labels.size(), 75u); // level 74 is the 50th with a label
    EXPECT_EQ(legend->Labels.back(), "74");
    EXPECT_EQ(legend->Counts.back(), 74);

    Graphs::ShowColourLabels(legend);
    EXPECT_TRUE(legend->Visible);
    Graphs::HideColourLabels(legend);
    EXPECT_FALSE(legend->Visible);
    Graphs::ShowColourLabels<FakeLegend>(nullptr); // nothing happens without a legend
    delete legend;
}

TEST(LegendsTest, MaximumWidthMeasuresLabelsFromIndexOne)
{
    PlotGraphics g;
    EXPECT_EQ(Graphs::MaximumWidth(g, {QString()}), 0);
    EXPECT_EQ(Graphs::MaximumWidth(g, {}), 0);
    EXPECT_EQ(Graphs::MaximumWidth(g, {"a much longer label than the others", "ab", "abcd"}),
              static_cast<int>(g.StringWidth("abcd")));
}
