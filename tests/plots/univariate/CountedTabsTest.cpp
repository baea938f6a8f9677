// The univariate plots with the data set's counts in force: the histogram's bars and the box's
// quartiles, whiskers and outliers are those of the values repeated their counts times, held
// against R (tests/fixtures/plots/counts); the outliers and the dots are drawn once per row,
// with the word that each point stands for its count; the quantile plots draw each row once
// where its observations stand among all of them, and Tukey's r is that of the observations.
#include "PolygonWindowHarness.h"

#include "numerics/CountedValues.h"
#include "plots/univariate/BoxPlot.h"
#include "plots/univariate/LevelOrder.h"
#include "plots/univariate/TukeyLambdaPlot.h"
#include "windowkit/CountsNote.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <string>

using UnivariateTest::AxisHeight;
using UnivariateTest::Bars;
using UnivariateTest::PolygonWindowTest;
using UnivariateTest::ShapesOf;


namespace {

// R's figures of table a or b, by key (make-counted-plots-reference.R).
double R(const std::string& key)
{
    static std::map<std::string, double> values;
    if (values.empty())
        for (const QString& line : PlotTest::FixtureText(QStringLiteral("plots/counts/counted-plots-reference.txt"))
                                       .split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(u'\t');
            if (f.size() == 2) values[f[0].toStdString()] = f[1].toDouble();
        }
    const auto found = values.find(key);
    EXPECT_NE(found, values.end()) << key;
    return found == values.end() ? std::nan("") : found->second;
}

struct CountedTable {
    const char* Name;
    std::vector<double> X;
    std::vector<double> W;
};

// The tables of the R script: rows counted 0, and in a one count of 1,000.
std::vector<CountedTable> Tables()
{
    return {{"a", {2.5, 3.1, 3.35, 4.05, 5.2, 7.7, 12.9, 0.4, 6.6, 30.2}, {3, 0, 5, 1000, 2, 7, 1, 4, 0, 1}},
            {"b", {12.25, 9.5, 14.75, 11.1, 10.3, 8.2, 13.6, 21.4, 1.15, 11.1, 16.9}, {10, 0, 5, 9, 20, 17, 14, 4, 0, 3, 2}}};
}

QString TableText(const CountedTable& t)
{
    QString text = QStringLiteral("X\tn\n");
    for (std::size_t i = 0; i < t.X.size(); ++i)
        text += QString::number(t.X[i], 'g', 17) + u'\t' + QString::number(t.W[i]) + u'\n';
    return text;
}

void ExpectNear(double got, double expected, const std::string& what)
{
    EXPECT_LE(std::abs(got - expected), 1e-12 * std::max(1.0, std::abs(expected)))
        << what << ": " << got << " against R's " << expected;
}

} // namespace

class CountedTabsTest : public PolygonWindowTest {
protected:
    // The table shown with its column n named the counts, the window on X.
    void OpenCounted(const CountedTable& t)
    {
        Open(TableText(t));
        ASSERT_EQ(data->ChooseCounts(2), QString());
        ASSERT_TRUE(data->Model().Counted());
        Settle();
    }
    void Settle() { QCoreApplication::processEvents(); }
};

namespace {

// The table's values with their positive counts, sorted: its observations, as R repeats them.
Numerics::CountedValues CountedTabsObservations(const CountedTable& t)
{
    Numerics::CountedValues sample;
    for (std::size_t i = 0; i < t.X.size(); ++i)
        if (t.W[i] > 0) {
            sample.Values.push_back(t.X[i]);
            sample.Counts.push_back(t.W[i]);
        }
    Numerics::SortCounted(sample);
    return sample;
}

} // namespace

TEST_F(CountedTabsTest, HistogramBarsCountTheObservationsAsR)
{
    for (const CountedTable& t : Tables()) {
        SCOPED_TRACE(t.Name);
        OpenCounted(t);
        ShowTab("Histogram");
        Choose(Reach().DisplayMenu(), "Count");
        const std::string name = t.Name;
        const int bins = static_cast<int>(R(name + ".bins"));
        EXPECT_EQ(Reach().BinsText()->text(), QStringLiteral("Bins = %1").arg(bins)) << "Sturges' count of N";
        const std::vector<RectShape> bars = Bars(Plot());
        ASSERT_EQ(static_cast<int>(bars.size()), bins);
        for (int b = 1; b <= bins; ++b)
            ExpectNear(AxisHeight(Plot(), bars[static_cast<std::size_t>(b - 1)]), R(name + ".bin." + std::to_string(b)),
                       "bin " + std::to_string(b));
        EXPECT_EQ(window->CountsSaid(), QString()) << "the histogram takes the counts";
        window.reset();
        data.reset();
    }
}

TEST_F(CountedTabsTest, BoxFiguresAreThoseOfTheRepeatedValuesAsR)
{
    for (const CountedTable& t : Tables()) {
        SCOPED_TRACE(t.Name);
        const std::string name = t.Name;
        const Numerics::CountedValues sample = CountedTabsObservations(t);
        const Univariate::BoxFigures f = Univariate::FiguresOf(sample);
        EXPECT_EQ(f.Observations, R(name + ".N"));
        ExpectNear(f.Q1, R(name + ".q1"), "Q1");
        ExpectNear(f.Median, R(name + ".median"), "median");
        ExpectNear(f.Q3, R(name + ".q3"), "Q3");
        ExpectNear(f.High, R(name + ".high"), "upper whisker");
        ExpectNear(f.Low, R(name + ".low"), "lower whisker");
        ASSERT_EQ(static_cast<double>(f.Above.size()), R(name + ".above"));
        for (std::size_t i = 0; i < f.Above.size(); ++i)
            ExpectNear(f.Above[i], R(name + ".above." + std::to_string(i + 1)), "above");
        ASSERT_EQ(static_cast<double>(f.Below.size()), R(name + ".below"));
        for (std::size_t i = 0; i < f.Below.size(); ++i)
            ExpectNear(f.Below[i], R(name + ".below." + std::to_string(i + 1)), "below");

        // The window draws each outlying row once, however many it stands for, and says so.
        OpenCounted(t);
        ShowTab("Box");
        const std::vector<OvalShape> circles = ShapesOf<OvalShape>(Plot());
        EXPECT_EQ(static_cast<double>(circles.size()), R(name + ".above") + R(name + ".below"));
        EXPECT_EQ(window->CountsSaid(), RowsOnceNotice());
        window.reset();
        data.reset();
    }
}

TEST_F(CountedTabsTest, EachTabSaysHowItTakesTheCounts)
{
    OpenCounted(Tables()[0]);
    const struct {
        const char* Tab;
        QString Said;
    } tabs[] = {{"Dot", RowsOnceNotice()},
                {"Histogram", QString()},
                {"Density", QString()},
                {"Box", RowsOnceNotice()},
                {"Quantile", RowsOnceNotice()}};
    for (const auto& tab : tabs) {
        ShowTab(tab.Tab);
        Settle();
        EXPECT_EQ(window->CountsSaid(), tab.Said) << tab.Tab;
    }
    // The dots: one per row, a row counted 0 too, with their summaries and clusters.
    ShowTab("Dot");
    EXPECT_EQ(UBound(Reach().X()), 10);
    Reach().ErrorMenu()->setCurrentIndex(1);
    Reach().ClusterMenu()->setCurrentIndex(1);
    Settle();
    EXPECT_EQ(window->CountsSaid(), RowsOnceNotice());
    // Without counts nothing is said.
    ASSERT_EQ(data->ChooseCounts(0), QString());
    Settle();
    EXPECT_EQ(window->CountsSaid(), QString());
}

TEST_F(CountedTabsTest, QuantilePlotsPlaceEachRowAmongTheObservationsAsR)
{
    for (const CountedTable& t : Tables()) {
        SCOPED_TRACE(t.Name);
        const std::string name = t.Name;
        // Tukey's r of the observations, each value repeated its count, at three lambdas.
        const Numerics::CountedValues sample = CountedTabsObservations(t);
        for (const char* lambda : {"-1.05", "0.15", "1"})
            ExpectNear(Univariate::TukeyCorrelation(sample, std::stod(lambda)), R(name + ".tukey." + lambda),
                       std::string("r at lambda ") + lambda);
        // A billion observations are summed one by one, and a stop ends the sum at its next look.
        Numerics::CountedValues huge = sample;
        huge.Counts[1] += 1e9;
        const std::atomic<bool> stopped{true};
        EXPECT_TRUE(std::isnan(Univariate::TukeyCorrelation(huge, 0.15, &stopped)));

        // The empirical plot: one point a row, rows counted 0 too, sorted (ties in row order),
        // each at the mean of its observations' positions.
        OpenCounted(t);
        ShowTab("Quantile");
        Choose(Reach().QuantileMenu(), "Empirical");
        EXPECT_EQ(window->CountsSaid(), RowsOnceNotice());
        std::vector<std::size_t> order(t.X.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return t.X[a] < t.X[b]; });
        const std::vector<OvalShape> points = ShapesOf<OvalShape>(Plot());
        ASSERT_EQ(points.size(), t.X.size());
        for (std::size_t k = 0; k < points.size(); ++k)
            EXPECT_NEAR(PlotTest::DataY(Plot(), points[k].Y - 1), R(name + ".position." + std::to_string(order[k] + 1)),
                        1e-12)
                << "row " << order[k] + 1;
        // Tukey's plot says the observations' r.
        Choose(Reach().QuantileMenu(), "Tukey's λ");
        Reach().LambdaSlider() = 43;
        window->DrawPlot();
        EXPECT_EQ(Reach().TukeyRText()->text(), "r = " + QString::number(R(name + ".tukey.0.15"), 'f', 4));
        window.reset();
        data.reset();
    }
}

// The dots' summaries and cluster shading: the lines and rectangles drawn on table a (whose
// rows counted 0 lie inside the range of the others) are those drawn on it with each row
// repeated its count times; only the dots differ, one a row against one an observation.
TEST_F(CountedTabsTest, DotSummariesAndClustersAreThoseOfTheRepeatedRows)
{
    const CountedTable t = Tables()[0];
    QString expanded = QStringLiteral("X\tn\n");
    for (std::size_t i = 0; i < t.X.size(); ++i)
        expanded += (QString::number(t.X[i], 'g', 17) + u'\t' + QString::number(t.W[i]) + u'\n').repeated(static_cast<int>(t.W[i]));
    struct Drawn {
        std::vector<double> Lines, Rects;
    };
    const auto drawn = [&](int summary, int clusters) {
        Reach().ErrorMenu()->setCurrentIndex(summary);
        Reach().ClusterMenu()->setCurrentIndex(clusters);
        Settle();
        Drawn d;
        for (const LineShape& l : ShapesOf<LineShape>(Plot())) d.Lines.insert(d.Lines.end(), {l.X, l.Y, l.X2, l.Y2});
        for (const RectShape& r : ShapesOf<RectShape>(Plot())) d.Rects.insert(d.Rects.end(), {r.X, r.Y, r.Width, r.Height});
        return d;
    };
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {0, 2}, {0, 4}};
    std::vector<Drawn> plain;
    Open(expanded);
    ShowTab("Dot");
    for (const auto& [summary, clusters] : cases) plain.push_back(drawn(summary, clusters));
    window.reset();
    data.reset();
    OpenCounted(t);
    ShowTab("Dot");
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE("summary " + std::to_string(cases[c].first) + ", clusters " + std::to_string(cases[c].second));
        const Drawn counted = drawn(cases[c].first, cases[c].second);
        EXPECT_EQ(window->CountsSaid(), RowsOnceNotice());
        ASSERT_EQ(counted.Lines.size(), plain[c].Lines.size());
        ASSERT_EQ(counted.Rects.size(), plain[c].Rects.size());
        for (std::size_t i = 0; i < counted.Lines.size(); ++i) EXPECT_NEAR(counted.Lines[i], plain[c].Lines[i], 1e-9) << i;
        for (std::size_t i = 0; i < counted.Rects.size(); ++i) EXPECT_NEAR(counted.Rects[i], plain[c].Rects[i], 1e-9) << i;
    }
}

TEST_F(CountedTabsTest, LevelsAreOrderedByTheirCountedMeans)
{
    // Once each, level a's mean (5) lies above b's (4); counted, a's is 109/101 and b's 4.
    const QString text = QStringLiteral("X\tG\tn\n1\ta\t100\n9\ta\t1\n4\tb\t1\n");
    Open(text);
    const std::vector<double> once = Univariate::LevelMeans(data->Model(), data->Model().ContinuousID("X"),
                                                            data->Model().CategoricalID("G"));
    ASSERT_EQ(data->ChooseCounts(3), QString());
    const DataModel& model = data->Model();
    const std::vector<double> counted = Univariate::LevelMeans(model, model.ContinuousID("X"), model.CategoricalID("G"));
    const int a = model.CategoricalID("G");
    ASSERT_GT(a, 0);
    ASSERT_EQ(UBound(counted), 2);
    std::vector<double> sorted(counted.begin() + 1, counted.end()), plain(once.begin() + 1, once.end());
    std::sort(sorted.begin(), sorted.end());
    std::sort(plain.begin(), plain.end());
    EXPECT_NEAR(sorted[0], 109.0 / 101.0, 1e-12);
    EXPECT_EQ(sorted[1], 4.0);
    EXPECT_EQ(plain, (std::vector<double>{4.0, 5.0}));
}
