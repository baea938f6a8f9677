// The factor plots window through the application on chickwts and warpbreaks: its opening
// state, the tabs, the jitter gestures and point-size keys, the slot labels in mean order,
// the hit list and the two-factor plot.
#include "EffectsHarness.h"
#include "model/Extraction.h"
#include "common/DataWindowAccess.h"

#include "plot/Canvas.h"
#include "plot/Colours.h"
#include "plot/Legends.h"
#include "plots/univariate/Colouring.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace {

class EffectsWindowTest : public EffectsWindowHarness {};

TEST_F(EffectsWindowTest, OpensOnTheFactorsTabWithTheEffectsControlsHidden)
{
    Open(EffectsTest::Chickwts());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Factor Plots"));
    EXPECT_EQ(window->size(), QSize(460, 400));
    EXPECT_EQ(window->minimumSize(), QSize(460, 400));
    EXPECT_EQ(A().PlotPanel()->currentIndex(), 0);
    EXPECT_EQ(A().PlotPanel()->tabText(0), QStringLiteral("Factors"));
    EXPECT_EQ(A().PlotPanel()->tabText(1), QStringLiteral("Effects"));
    EXPECT_EQ(A().VariableMenu()->currentText(), QStringLiteral("weight"));
    EXPECT_EQ(A().GroupMenu()->currentText(), QStringLiteral("feed"));
    EXPECT_TRUE(A().MainText()->isHidden());
    EXPECT_TRUE(A().GroupMenu()->isHidden());
    EXPECT_EQ(A().JitterSlider(), 25);
    EXPECT_EQ(Plot().PointSize, 3);
    EXPECT_TRUE(A().OrderBox()->isChecked());
    EXPECT_EQ(A().BarMenu()->currentText(), QStringLiteral("None"));
    EXPECT_EQ(A().EffectsPlot()->focusPolicy(), Qt::NoFocus);

    ShowEffects();
    EXPECT_FALSE(A().MainText()->isHidden());
    EXPECT_FALSE(A().GroupMenu()->isHidden());
    A().PlotPanel()->setCurrentIndex(0);
    EXPECT_TRUE(A().GroupMenu()->isHidden());
}

TEST_F(EffectsWindowTest, SlotsFollowTheLevelMeansAndLabelsCarryTheCounts)
{
    Open(EffectsTest::Chickwts());
    ShowEffects();
    const std::vector<QString> expected = {"horsebean (10)", "linseed (12)", "soybean (14)",
                                           "meatmeal (11)", "casein (12)", "sunflower (12)"};
    EXPECT_EQ(SlotLabels(), expected);

    // The markers rise from slot to slot (drawn twice, under and over the bars), and every
    // entry of the hit list is a dot: 71 rows, no marker.
    const std::vector<EffectsTest::Disc> markers = Discs(100);
    ASSERT_EQ(markers.size(), 12u);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_LT(markers[i].Y, markers[i - 1].Y);
    EXPECT_EQ(Discs(40).size(), 71u);
    EXPECT_EQ(HitCount(), 71);

    A().OrderBox()->setChecked(false);
    const std::vector<QString> labels = SlotLabels();
    std::vector<QString> levels;
    data->Model().Names(data->Model().CategoricalID(QStringLiteral("feed")), levels);
    ASSERT_EQ(labels.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(labels[i].startsWith(levels[i + 1] + u' ')) << i; // level order
}

TEST_F(EffectsWindowTest, DraggingSetsTheJitterFromThePressAndAClickRestoresIt)
{
    Open(EffectsTest::Chickwts());
    ShowEffects();
    struct Case {
        int y;
        int jitter;
    };
    for (const Case& c : {Case{112, 27}, Case{99, 24}, Case{400, 50}, Case{-200, 0}}) {
        A().JitterSlider() = 25;
        window->EffectsPlot_MouseDown(50, 100);
        window->EffectsPlot_MouseDrag(50, c.y);
        EXPECT_EQ(A().JitterSlider(), c.jitter) << c.y;
        window->EffectsPlot_MouseUp(60, c.y);
        EXPECT_EQ(A().JitterSlider(), c.jitter) << c.y;
    }
    A().JitterSlider() = 25;
    window->EffectsPlot_MouseDown(50, 100);
    window->EffectsPlot_MouseDrag(50, 130);
    window->EffectsPlot_MouseDrag(50, 100); // back at the press: nothing
    EXPECT_EQ(A().JitterSlider(), 31);
    window->EffectsPlot_MouseUp(50, 100);
    EXPECT_EQ(A().JitterSlider(), 25);
}

TEST_F(EffectsWindowTest, TheWheelStopsAtBothEndsAndDrawsOnlyWhenItActs)
{
    Open(EffectsTest::Chickwts());
    ShowEffects();
    struct Case {
        int from, steps, to;
        bool draws;
    };
    for (const Case& c : {Case{47, 7, 50, true}, Case{50, 1, 50, false}, Case{0, -1, 0, false}, Case{50, -3, 47, true},
                          Case{20, 0, 20, true}, Case{0, 0, 0, false}}) {
        A().JitterSlider() = c.from;
        Plot().Vectors.Shapes.clear();
        window->EffectsPlot_MouseWheel(c.steps);
        EXPECT_EQ(A().JitterSlider(), c.to) << c.from << " " << c.steps;
        EXPECT_EQ(Plot().Vectors.Shapes.empty(), !c.draws) << c.from << " " << c.steps;
    }
}

TEST_F(EffectsWindowTest, NumberPlusAndMinusKeysSetThePointSizeAndOtherKeysNothing)
{
    Open(EffectsTest::Chickwts());
    struct Case {
        const char* key;
        int from, to;
        bool draws;
    };
    for (const Case& c : {Case{"7", 3, 7, true}, Case{"+", 12, 12, true}, Case{"-", 0, 0, true}, Case{"+", 9, 10, true},
                          Case{"=", 4, 4, false}, Case{"a", 4, 4, false}, Case{"", 4, 4, false}}) {
        Plot().PointSize = c.from;
        Plot().Vectors.Shapes.clear();
        window->Event_KeyDown(QString::fromLatin1(c.key));
        EXPECT_EQ(Plot().PointSize, c.to) << c.key;
        EXPECT_EQ(Plot().Vectors.Shapes.empty(), !c.draws) << c.key;
    }
}

TEST_F(EffectsWindowTest, AClickOnADotSelectsItsRowAndAClickOnAMarkerNothing)
{
    Open(EffectsTest::Chickwts());
    ShowEffects();
    A().JitterSlider() = 0; // every dot on its slot's centre line
    window->DrawPlot();
    // The lowest dot of the plot is a horsebean chick of weight 108 (row 7).
    int lowest = 1;
    for (int k = 2; k <= HitCount(); ++k)
        if (Plot().SY[k] > Plot().SY[lowest]) lowest = k;
    EXPECT_EQ(Plot().SObs[lowest], 7);
    window->EffectsPlot_MouseDown(Plot().SX[lowest], Plot().SY[lowest]);
    window->EffectsPlot_MouseUp(Plot().SX[lowest], Plot().SY[lowest]);
    EXPECT_TRUE(data->DataBox()->selectionModel()->isRowSelected(6, QModelIndex()));
}

TEST_F(EffectsWindowTest, TheFactorsTabSortsEachFactorsMeansInItsOwnSlot)
{
    Open(EffectsTest::Warpbreaks());
    window->DrawPlot();
    std::vector<QString> names;
    for (const QString& text : Texts())
        if (text == u"Wool" || text == u"Tension") names.push_back(text);
    EXPECT_EQ(names, (std::vector<QString>{"Wool", "Tension"}));
    const std::vector<EffectsTest::Disc> markers = Discs(100);
    ASSERT_EQ(markers.size(), 5u);
    // Wool: B 25.259..., A 31.037...; Tension sorted: H 21.667, M 26.389, L 36.389.
    const double expected[] = {25.25925925925926, 31.037037037037038, 21.666666666666668, 26.388888888888889, 36.388888888888886};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Value(markers[i].Y), expected[i], 1e-9) << i;
    // The range runs exactly from the lowest to the highest mean.
    EXPECT_NEAR(Plot().Ymin, 21.666666666666668, 1e-12);
    EXPECT_NEAR(Plot().Ymax, 36.388888888888886, 1e-12);
    EXPECT_EQ(HitCount(), 0);
}

TEST_F(EffectsWindowTest, ColouringByASecondFactorDrawsTheCellMeansInItsColours)
{
    Open(EffectsTest::Warpbreaks());
    ShowEffects();
    A().GroupMenu()->setCurrentText(QStringLiteral("Tension"));
    A().OrderBox()->setChecked(false);
    ColourBy(2); // Wool
    const std::vector<QStringList> rows = AnalysesTest::ReferenceRows("../plots/effects/effects-reference.txt");
    std::vector<EffectsTest::Disc> markers = Discs(100);
    ASSERT_EQ(markers.size(), 6u);
    std::vector<QString> tension;
    data->Model().Names(data->Model().CategoricalID(QStringLiteral("Tension")), tension);
    std::vector<QString> wool;
    data->Model().Names(data->Model().CategoricalID(QStringLiteral("Wool")), wool);
    // Markers level by level of the colouring (wool), slot by slot (tension in level order).
    int compared = 0;
    for (int j = 1; j <= 2; ++j) {
        for (int i = 1; i <= 3; ++i) {
            const EffectsTest::Disc& marker = markers[static_cast<std::size_t>((j - 1) * 3 + i - 1)];
            EXPECT_EQ(marker.Fill, Numerics::GroupColour(j));
            for (const QStringList& row : rows) {
                if (row[0] != u"cell" || row[1] != tension[i] || row[2] != wool[j]) continue;
                EXPECT_NEAR(Value(marker.Y), row[3].toDouble(), 1e-9) << i << " " << j;
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 6);
    // Two lines of two segments each, and every dot entered in the hit list: 54 rows.
    int coloured = 0;
    for (const LineShape& line : Lines())
        if (line.BorderColour == Numerics::GroupColour(1) || line.BorderColour == Numerics::GroupColour(2)) ++coloured;
    EXPECT_EQ(coloured, 4);
    EXPECT_EQ(HitCount(), 54);
}

TEST_F(EffectsWindowTest, AnEmptyCellBreaksItsLevelsLineOnBothSides)
{
    // Slots by mean: x, y, z, w. Level b of the colouring has no row in slot y, so of its
    // line only z-w remains; level a has all three segments.
    Open(QStringLiteral("Y\tMain\tBy\n1\tx\ta\n1.2\tx\tb\n2\ty\ta\n2.2\ty\ta\n3\tz\ta\n3.2\tz\tb\n4\tw\ta\n4.2\tw\tb\n"));
    ShowEffects();
    ColourBy(3);
    const int by = data->Model().CategoricalID(QStringLiteral("By"));
    std::vector<QString> levels;
    data->Model().Names(by, levels);
    const int a = levels[1] == u"a" ? 1 : 2, b = 3 - a;
    auto segments = [&](int level) {
        const std::vector<LineShape> lines = Lines();
        return std::count_if(lines.begin(), lines.end(), [&](const LineShape& line) { return line.BorderColour == Numerics::GroupColour(level); });
    };
    auto markers = [&](int level) {
        const std::vector<EffectsTest::Disc> discs = Discs(100);
        return std::count_if(discs.begin(), discs.end(),
                             [&](const EffectsTest::Disc& d) { return d.Fill == Numerics::GroupColour(level); });
    };
    EXPECT_EQ(segments(a), 3);
    EXPECT_EQ(markers(a), 4);
    EXPECT_EQ(segments(b), 1);
    EXPECT_EQ(markers(b), 3);
}

} // namespace

namespace {

TEST_F(EffectsWindowTest, ANumericFactorShowsItsLevelsByValueWhateverTheOrderBox)
{
    // N's levels 2, 10 and 1 (means 9, 1 and 5, five rows each) in increasing value: 1, 2, 10.
    QString text = QStringLiteral("Y\tN\tG\n");
    for (int i = 0; i < 5; ++i) text += QStringLiteral("9\t2\ta\n1\t10\tb\n5\t1\ta\n");
    Open(text);
    const int n = data->Model().CategoricalID(QStringLiteral("N"));
    ASSERT_GE(n, 1);
    DataWindow::Access{*data}.TreatColumnAs(data->Model().ColumnOfCategorical(n), true);
    window.reset();
    window = OpenThrough<EffectsWindow>("VisualiseEffectsPlot");
    ShowEffects();
    A().GroupMenu()->setCurrentText(QStringLiteral("N"));
    for (bool byMean : {true, false}) {
        A().OrderBox()->setChecked(byMean);
        EXPECT_EQ(SlotLabels(), (std::vector<QString>{"1 (5)", "2 (5)", "10 (5)"})) << byMean;
    }
}

TEST_F(EffectsWindowTest, TheFactorsTabLeavesOutIdentifiersAndNumbersNotTreatedAsFactors)
{
    // Id has a distinct text on each of 12 rows (an identifier), N few distinct numbers.
    QString text = QStringLiteral("Y\tId\tN\tG\n");
    for (int i = 1; i <= 12; ++i) text += QStringLiteral("%1\tid%2\t%3\t%4\n").arg(i).arg(i).arg(i % 2).arg(i % 3 ? QStringLiteral("a") : QStringLiteral("b"));
    Open(text);
    window->DrawPlot();
    std::vector<QString> names;
    for (const QString& t : Texts())
        if (t == u"Id" || t == u"N" || t == u"G") names.push_back(t);
    EXPECT_EQ(names, std::vector<QString>{"G"});
    EXPECT_EQ(Discs(100).size(), 2u);
}

} // namespace

namespace {

TEST_F(EffectsWindowTest, TheCanvasPassesWheelAndKeysOnAndAContextualPressStartsNoGesture)
{
    Open(EffectsTest::Chickwts());
    ShowEffects();
    const QPointF at(100, 100);
    QWheelEvent wheel(at, A().EffectsPlot()->mapToGlobal(at), QPoint(),
                      QPoint(0, 2 * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(A().EffectsPlot(), &wheel);
    EXPECT_EQ(A().JitterSlider(), 27);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 40), A().EffectsPlot()->mapToGlobal(QPointF(30, 40)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(A().EffectsPlot(), &press);
    QMouseEvent drag(QEvent::MouseMove, QPointF(30, 200), A().EffectsPlot()->mapToGlobal(QPointF(30, 200)),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(A().EffectsPlot(), &drag);
    EXPECT_EQ(A().JitterSlider(), 27);
    EXPECT_NE(A().SX(), 30);

    QTest::keyClick(window.get(), Qt::Key_7);
    EXPECT_EQ(Plot().PointSize, 7);
    QTest::keyClick(window.get(), Qt::Key_Shift); // a key without text
    EXPECT_EQ(Plot().PointSize, 7);
}

} // namespace

// Coloured by a factor of many levels, the plot reads the rows a few times, never once per
// level of either factor; its dots still come level by level of the colouring, each level's
// rows in row order.
TEST_F(EffectsWindowTest, ColouringByAManyLevelFactorReadsTheRowsAFewTimesOnly)
{
    constexpr int kRows = 1200;
    QString text = QStringLiteral("Y\tG\tC\n");
    for (int r = 1; r <= kRows; ++r)
        text += QStringLiteral("%1\tg%2\tc%3\n").arg(r % 17 == 0 ? QString() : QString::number(r % 23 + r / 100.0)).arg(r % 6).arg((r * 37) % 300);
    Open(text);
    ShowEffects();
    A().GroupMenu()->setCurrentText(QStringLiteral("G"));
    ColourBy(3); // C
    const long long before = Extraction::WalkedRows.load();
    window->DrawPlot();
    EXPECT_LE(Extraction::WalkedRows.load() - before, 8LL * kRows);
    // The expected drawing order: C's levels in turn, rows ascending within each.
    const int c = data->Model().CategoricalID(QStringLiteral("C"));
    const int y = data->Model().ContinuousID(QStringLiteral("Y"));
    std::vector<int> expected;
    for (int level = 1; level <= data->Model().Groups()[static_cast<std::size_t>(c)]; ++level)
        for (int r = 1; r <= kRows; ++r)
            if (data->Model().Code()[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] == level &&
                data->Model().Present()[static_cast<std::size_t>(y)][static_cast<std::size_t>(r)])
                expected.push_back(r);
    EXPECT_EQ(std::vector<int>(Plot().SObs.begin() + 1, Plot().SObs.end()), expected);
}

// More slots than the plot has pixel columns leave no room for a readable label: none is
// drawn. As many as its columns each keep theirs.
TEST_F(EffectsWindowTest, SlotLabelsShowOnlyWhileEachSlotHasAColumn)
{
    QString text = QStringLiteral("Y\tG\n");
    for (int r = 1; r <= 2000; ++r) text += QStringLiteral("%1\tg%2\n").arg(r % 13).arg(r % 1000);
    Open(text);
    ShowEffects();
    ASSERT_GT(1000, Plot().Width());
    auto labels = [&] {
        const std::vector<QString> texts = Texts();
        return std::count_if(texts.begin(), texts.end(), [](const QString& t) { return t.endsWith(u')'); });
    };
    EXPECT_EQ(labels(), 0);
    Open(QStringLiteral("Y\tG\n1\ta\n2\tb\n3\tc\n"));
    ShowEffects();
    EXPECT_EQ(labels(), 3);
}


// Coloured by a factor of more levels than the legend lists, the most frequent levels keep
// their colours and the rest share one grey line through their pooled cell means, as the
// note above the plot says; every dot is still drawn. The frame stays where it was at a redraw.
TEST_F(EffectsWindowTest, ColouringByManyLevelsDrawsTheMostFrequentApartAndTheRestInGrey)
{
    constexpr int kLevels = 60;
    QString text = QStringLiteral("Y\tM\tC\n");
    for (int c = 1; c <= kLevels; ++c)
        for (int s = 0; s < 3; ++s) text += QStringLiteral("%1\tm%2\tc%3\n").arg(c + 0.1 * s).arg(s).arg(c);
    Open(text);
    ShowEffects();
    A().GroupMenu()->setCurrentText(QStringLiteral("M"));
    A().OrderBox()->setChecked(false);
    ColourBy(3); // C
    const DataModel& model = data->Model();
    const int c = model.CategoricalID(QStringLiteral("C"));
    const int y = model.ContinuousID(QStringLiteral("Y"));
    const int m = model.CategoricalID(QStringLiteral("M"));
    const std::vector<int>& slot = EffectsWindow::Access{*window}.Slots().Slot;
    // The pooled mean of the levels past the legend's, slot by slot.
    std::vector<double> sum(4, 0.0), count(4, 0.0);
    for (int r = 1; r <= model.Observations(); ++r) {
        const std::size_t at = static_cast<std::size_t>(r);
        if (model.Code()[static_cast<std::size_t>(c)][at] <= Graphs::MostListedLevels) continue;
        const std::size_t s = static_cast<std::size_t>(slot[static_cast<std::size_t>(model.Code()[static_cast<std::size_t>(m)][at])]);
        sum[s] += model.Continuous()[static_cast<std::size_t>(y)][at];
        count[s] += 1;
    }
    std::vector<double> grey;
    std::set<std::tuple<int, int, int>> colours;
    for (const EffectsTest::Disc& marker : Discs(100)) {
        colours.insert({marker.Fill.Red, marker.Fill.Green, marker.Fill.Blue});
        if (marker.Fill == Univariate::RestOfLevels) grey.push_back(Value(marker.Y));
    }
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(Graphs::MostListedLevels + 1));
    ASSERT_EQ(grey.size(), 3u);
    for (std::size_t s = 1; s <= 3; ++s) EXPECT_NEAR(grey[s - 1], sum[s] / count[s], 1e-9) << s;
    EXPECT_EQ(HitCount(), 3 * kLevels);
    bool fits = false;
    EXPECT_EQ(PlotTest::NoteAbove(Plot(), fits), QStringLiteral("The 50 most frequent of 60 levels apart, the other 10 together in grey."));
    EXPECT_TRUE(fits);
    const int top = Plot().Top;
    window->DrawPlot();
    EXPECT_EQ(Plot().Top, top);
}
