// What the factor plots do with levels that have no mean, bars that are undefined, and
// markers next to dots: nothing undefined is drawn or sorted, and only dots are hit.
#include "EffectsHarness.h"

#include "plots/common/RecordedShapes.h"
#include "plots/effects/LevelBars.h"
#include "plots/effects/SlotOrder.h"
#include "numerics/StudentizedRange.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class EffectsFaultsTest : public EffectsWindowHarness {
protected:
    // Every coordinate of every shape is a finite pixel position.
    bool AllFinite() const { return PlotsTest::AllFinite(Plot().Vectors); }
};

// Level c has rows but no response value: no mean, so no marker, no segment and no bar; it
// keeps its slot, labelled with its count of 0, last when ordered by mean.
constexpr const char* NoResponseLevel = "Y\tG\n5\ta\n7\ta\n1\tb\n2\tb\n\tc\n\tc\n3\td\n4\td\n";

TEST_F(EffectsFaultsTest, ALevelWithoutResponseHasNoMeanAndComesLastByMean)
{
    Open(QString::fromLatin1(NoResponseLevel));
    ShowEffects();
    ChooseBars("Individual");
    EXPECT_EQ(SlotLabels(), (std::vector<QString>{"b (2)", "d (2)", "a (2)", "c (0)"}));
    EXPECT_EQ(Discs(100).size(), 6u); // three means, twice
    EXPECT_EQ(Bars().size(), 3u);
    EXPECT_TRUE(AllFinite());

    // In level order the empty level breaks the mean line on both sides.
    A().OrderBox()->setChecked(false);
    EXPECT_EQ(Discs(100).size(), 6u);
    EXPECT_TRUE(AllFinite());

    // On the Factors tab the level is skipped: three means, two segments.
    A().PlotPanel()->setCurrentIndex(0);
    EXPECT_EQ(Discs(100).size(), 3u);
    EXPECT_TRUE(AllFinite());
}

TEST_F(EffectsFaultsTest, MeanMarkersStayOutOfTheHitList)
{
    Open(QString::fromLatin1(NoResponseLevel));
    ShowEffects();
    EXPECT_EQ(HitCount(), 6); // the six dots
    // A click on the marker of level b (values 1 and 2, their dots some 18 pixels away on
    // either side) selects no row.
    A().JitterSlider() = 0;
    window->DrawPlot();
    const EffectsTest::Disc marker = Discs(100).front();
    data->DataBox()->selectAll();
    window->EffectsPlot_MouseDown(static_cast<int>(marker.X), static_cast<int>(marker.Y));
    window->EffectsPlot_MouseUp(static_cast<int>(marker.X), static_cast<int>(marker.Y));
    EXPECT_FALSE(data->DataBox()->selectionModel()->hasSelection());

    // Without dots (point size 0) nothing is hit at all, though the markers are drawn.
    window->Event_KeyDown(QStringLiteral("0"));
    EXPECT_EQ(HitCount(), 0);
    EXPECT_EQ(Discs(100).size(), 6u);
}

TEST_F(EffectsFaultsTest, OneLevelDrawsNoHalfHSDBarAndNothingUndefined)
{
    Open(QStringLiteral("Y\tG\n1\ta\n2\ta\n4\ta\n"));
    ShowEffects();
    ChooseBars("HSD/2");
    EXPECT_TRUE(Bars().empty());
    EXPECT_TRUE(AllFinite());
    ChooseBars("Individual");
    EXPECT_EQ(Bars().size(), 1u);
}

TEST(EffectsBars, UndefinedBarsAreNotFiniteAndHSDIsHalved)
{
    using Effects::BarKind;
    using Effects::BarLengths;
    const Effects::PooledError none = Effects::Pool({0, 1, 1}, {0, 0, 0});
    EXPECT_EQ(none.Dfe, 0);
    EXPECT_FALSE(std::isfinite(BarLengths(BarKind::Pooled, none, 0.05, 2).HalfLength(2, 1.0)));
    const Effects::PooledError pooled = Effects::Pool({0, 4, 4, 1}, {0, 2, 2, 0});
    EXPECT_EQ(pooled.Dfe, 6);
    EXPECT_DOUBLE_EQ(pooled.MSE, 4.0);
    BarLengths individual(BarKind::Individual, pooled, 0.05, 3);
    EXPECT_FALSE(std::isfinite(individual.HalfLength(1, 0.0)));
    EXPECT_FALSE(std::isfinite(BarLengths(BarKind::HalfHSD, pooled, 0.05, 1).HalfLength(4, 2.0)));
    EXPECT_FALSE(std::isfinite(BarLengths(BarKind::None, pooled, 0.05, 3).HalfLength(4, 2.0)));
    // Four values of sd 2 at 95%: R's qt(0.975, 3) * 2 / sqrt(4); asked again, the kept
    // quantile gives the same, and another size its own (qt(0.975, 8) * 3 / sqrt(9)).
    EXPECT_NEAR(individual.HalfLength(4, 2.0), 3.1824463052837078, 1e-12);
    EXPECT_NEAR(individual.HalfLength(9, 3.0), 2.3060041352041671, 1e-12);
    EXPECT_NEAR(individual.HalfLength(4, 2.0), 3.1824463052837078, 1e-12);
    // R's qtukey(0.95, 3, 6) * sqrt(4 / 4) / 2: the bar is half the honest difference.
    EXPECT_NEAR(BarLengths(BarKind::HalfHSD, pooled, 0.05, 3).HalfLength(4, 2.0), 4.3391953130269938 / 2, 1e-3);
}

// A factor of 100,000 levels: the studentized range quantile, a search of some hundredths of
// a second, is sought once for the plot, not once a bar (which took hours).
TEST(EffectsBars, HSDBarsOfAHundredThousandLevelsSeekTheirQuantileOnce)
{
    using Effects::BarKind;
    const int levels = 100000;
    const Effects::PooledError pooled{9 * levels, 4.0};
    const auto start = std::chrono::steady_clock::now();
    Effects::BarLengths bars(BarKind::HalfHSD, pooled, 0.05, levels);
    double first = 0.0;
    for (int l = 1; l <= levels; ++l) {
        const double h = bars.HalfLength(10, 2.0);
        if (l == 1) first = h;
        ASSERT_EQ(h, first);
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
    // Every bar is the one quantile's.
    EXPECT_DOUBLE_EQ(first, Numerics::StudentizedRangeInverse(0.05, 9 * levels, levels) * std::sqrt(0.4) / 2);
}

TEST(EffectsSlotOrder, UndefinedKeysGoLastInLevelOrderAndTiesKeepLevelOrder)
{
    struct Case {
        std::vector<double> keys;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{0, 5, 3, 4}, {0, 2, 3, 1}},
        {{0, NaN, 2, NaN, 1}, {0, 4, 2, 1, 3}},
        {{0, 1, 1, 1}, {0, 1, 2, 3}},
        {{0, NaN, NaN}, {0, 1, 2}},
        {{0}, {0}},
    };
    for (const Case& c : cases) {
        const std::vector<int> order = Effects::OrderByKey(c.keys);
        EXPECT_EQ(order, c.order);
        const std::vector<int> shown = Effects::SlotsOf(order);
        for (std::size_t i = 1; i < order.size(); ++i) EXPECT_EQ(shown[static_cast<std::size_t>(order[i])], static_cast<int>(i));
    }
}

} // namespace

// More slots than pixel columns: each column draws the markers of its smallest and largest
// mean only (twice, under and over the bars), the overall smallest and largest among them;
// every value still has its dot.
TEST_F(EffectsFaultsTest, MoreSlotsThanColumnsDrawEachColumnsExtremeMeans)
{
    const int levels = 2000;
    QString text = QStringLiteral("Y\tG\n");
    for (int l = 1; l <= levels; ++l) text += QStringLiteral("%1\tL%2\n%3\tL%2\n").arg(l % 97).arg(l).arg(l % 89);
    Open(text);
    ShowEffects();
    const int columns = Plot().Width();
    ASSERT_LT(columns, levels);
    const std::vector<EffectsTest::Disc> markers = Discs(100);
    EXPECT_LE(markers.size(), static_cast<std::size_t>(4 * (columns + 1)));
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const EffectsTest::Disc& marker : markers) {
        low = std::min(low, Value(marker.Y));
        high = std::max(high, Value(marker.Y));
    }
    double lowest = HUGE_VAL, highest = -HUGE_VAL;
    for (int l = 1; l <= levels; ++l) {
        const double mean = ((l % 97) + (l % 89)) / 2.0;
        lowest = std::min(lowest, mean);
        highest = std::max(highest, mean);
    }
    EXPECT_NEAR(low, lowest, 1e-9);
    EXPECT_NEAR(high, highest, 1e-9);
    EXPECT_EQ(HitCount(), 2 * levels);
}
