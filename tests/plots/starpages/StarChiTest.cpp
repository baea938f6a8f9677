// The Chi page: squared Mahalanobis distances against chi-square quantiles, checked against
// R's mahalanobis and qchisq on iris, iris with missing cells and iris with one variable in
// millionths; the points, ranges and hit list of the drawing; and the cleared plot whenever
// the covariance matrix has no full inverse.
#include "StarPagesHarness.h"

#include "plots/star/ChiSquareDistances.h"
#include "plots/star/ChiSquarePlot.h"

#include <cmath>
#include <string>

using StarPagesTest::At;
using StarPagesTest::kIrisVariables;
using StarPagesTest::R;
using StarPagesTest::StarPageTest;

namespace {


std::string Key(const char* set, const char* what, int index)
{
    return std::string(set) + "." + what + "." + std::to_string(index);
}

std::string QuantileKey(int n, int p, int r)
{
    return "q." + std::to_string(n) + "." + std::to_string(p) + "." + std::to_string(r);
}

// A table of one column "x".
QString Column(const std::vector<double>& values)
{
    QString text = QStringLiteral("x");
    for (double v : values) text += u'\n' + QString::number(v, 'g', 17);
    return text;
}

} // namespace

class StarChiTest : public StarPageTest {
protected:
    // The page drawn as the window draws it: the points of the data and fields, then the plot.
    void Draw(const StarFields& fields)
    {
        Multivariate::DrawChiSquarePoints(*plot, Multivariate::ChiSquarePointsOf(*data, fields));
    }

    // Every plotted observation's distance agrees with R's to the tolerance and its quantile
    // to 1e-12 of its size; distances ascend, each row once.
    void ExpectAgreesWithR(const char* set, double tolerance = 1e-12)
    {
        const int n = static_cast<int>(R()(std::string(set) + ".n"));
        const int p = static_cast<int>(R()(std::string(set) + ".p"));
        ASSERT_EQ(star.Cts, p);
        ASSERT_EQ(static_cast<int>(star.P.size()) - 1, n);
        const auto points = Multivariate::ChiSquarePointsOf(*data, star);
        ASSERT_TRUE(points.has_value()) << set;
        ASSERT_EQ(points->Distance.size(), At(n + 1));
        std::vector<bool> seen(At(data->Observations() + 1), false);
        for (int r = 1; r <= n; ++r) {
            const int row = points->Observation[At(r)];
            ASSERT_TRUE(R().Has(Key(set, "d2", row))) << set << " row " << row;
            EXPECT_FALSE(seen[At(row)]) << row;
            seen[At(row)] = true;
            EXPECT_NEAR(points->Distance[At(r)], R()(Key(set, "d2", row)), tolerance) << set << " row " << row;
            const double q = R()(QuantileKey(n, p, r));
            EXPECT_NEAR(points->Quantile[At(r)], q, 1e-12 * q) << set << " r " << r;
            if (r > 1) {
                EXPECT_LE(points->Distance[At(r - 1)], points->Distance[At(r)]);
            }
        }
    }
};

TEST_F(StarChiTest, DistancesAndQuantilesAgreeWithR)
{
    Load(PlotTest::FixtureText("analyses/iris.txt"), kIrisVariables);
    ExpectAgreesWithR("iris");
    // Six cells emptied: their five rows never appear, the others keep their sheet rows.
    Load(PlotTest::FixtureText("plots/starpages/iris-missing.txt"), kIrisVariables);
    ExpectAgreesWithR("missing");
    // One variable a million times smaller than the others is no reason to see collinearity.
    Load(PlotTest::FixtureText("plots/starpages/iris-micro.txt"), kIrisVariables);
    ExpectAgreesWithR("micro");
    // Values near 1e6 with one decimal: the means' plain sums carry rounding of about 1e-10
    // of a unit, which R's longer accumulation avoids and which moves the distances by 2e-8.
    Load(PlotTest::FixtureText("plots/starpages/iris-offset.txt"), kIrisVariables);
    ExpectAgreesWithR("offset", 5e-8);
    // A fifth variable within noise of 0.01 of the sum of two others: ill-conditioned
    // (condition number about 4e5) but of full rank, so it is drawn.
    Load(PlotTest::FixtureText("plots/starpages/iris-near-collinear.txt"), kIrisVariables + QStringList{"Sum"});
    ExpectAgreesWithR("near", 2e-10);
    // One variable: squared z-scores with divisor n - 1; two observations both at 0.5.
    Load(Column({1, 2, 4, 7, 11}), {"x"});
    ExpectAgreesWithR("small");
    Load(Column({3, 8}), {"x"});
    ExpectAgreesWithR("pair");
}

TEST_F(StarChiTest, DrawsEachObservationAtItsDistanceAndQuantileInItsColour)
{
    Load(PlotTest::FixtureText("plots/starpages/iris-missing.txt"), kIrisVariables);
    plot->Opacity = 35; // left by another page
    Draw(star);
    const auto points = Multivariate::ChiSquarePointsOf(*data, star);
    ASSERT_TRUE(points.has_value());
    const int n = 144;
    EXPECT_EQ(plot->Bottom, 370 - 45);
    EXPECT_EQ(plot->Xmin, points->Distance[1]);
    EXPECT_EQ(plot->Xmax, points->Distance[At(n)]);
    EXPECT_EQ(plot->Ymin, 0);
    EXPECT_EQ(plot->Ymax, points->Quantile[At(n)]);
    EXPECT_EQ(plot->Opacity, 100);
    const auto texts = PlotsTest::Texts(plot->Vectors);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Chi-Square"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Distance Squared"), texts.end());

    const auto discs = PlotTest::ShapesOf<OvalShape>(*plot);
    ASSERT_EQ(discs.size(), At(n));
    ASSERT_EQ(plot->SObs.size(), At(n + 1));
    // A disc is recorded one pixel right of and below its point, as the picture draws it.
    for (int r = 1; r <= n; ++r) {
        const OvalShape& disc = discs[At(r - 1)];
        const int row = points->Observation[At(r)];
        const double x = PlotTest::CanvasX(*plot, points->Distance[At(r)]);
        const double y = PlotTest::CanvasY(*plot, points->Quantile[At(r)]);
        EXPECT_NEAR(disc.X, x + 1, 1e-9);
        EXPECT_NEAR(disc.Y, y + 1, 1e-9);
        EXPECT_EQ(disc.Width, 2 * plot->PointSize);
        EXPECT_EQ(disc.FillColour, colours.ObservationColour(row));
        EXPECT_EQ(disc.FillOpacity, 80);
        EXPECT_EQ(plot->SObs[At(r)], row);
        EXPECT_EQ(plot->SX[At(r)], std::lround(x));
        EXPECT_EQ(plot->SY[At(r)], std::lround(y));
    }
    // The nearest observation sits at the left edge, the farthest at the right edge on the
    // top quantile.
    EXPECT_EQ(plot->SX[1], plot->Left);
    EXPECT_EQ(plot->SX[At(n)], plot->Right);
    EXPECT_EQ(plot->SY[At(n)], plot->Top);
}

TEST_F(StarChiTest, OneVariableAndTwoObservationsShareOneDistance)
{
    Load(Column({3, 8}), {"x"});
    Draw(star);
    // Equal ends of the range are widened around 0.5.
    EXPECT_DOUBLE_EQ(plot->Xmin, 0.45);
    EXPECT_DOUBLE_EQ(plot->Xmax, 0.55);
    const auto discs = PlotTest::ShapesOf<OvalShape>(*plot);
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(discs[0].X, discs[1].X);
    EXPECT_GT(discs[0].Y, discs[1].Y);
}

// No full inverse of the covariance matrix: the page shows the cleared plot, never distances
// from the partial inverse that elimination leaves.
TEST_F(StarChiTest, ClearedWithoutAFullInverse)
{
    struct Case {
        const char* Name;
        QString Table;
        QStringList Ticked;
    };
    QString fewRows = QStringLiteral("a\tb\tc\n1\t5\t2\n2\t3\t9\n4\t1\t7\n");
    QString constantWhereComplete = QStringLiteral("a\tb\tc\n1\t5\t2\n2\t5\t9\n4\t5\t7\n3\t5\t1\n5\t6\t*\n");
    const std::vector<Case> cases = {
        {"no more observations than variables", fewRows, {"a", "b", "c"}},
        {"a single observation", QStringLiteral("a\tb\n1\t2\n3\t*\n*\t4\n"), {"a", "b"}},
        {"a fifth variable the sum of two", PlotTest::FixtureText("plots/starpages/iris-collinear.txt"),
         kIrisVariables + QStringList{"Sum"}},
        {"a variable constant over the complete rows", constantWhereComplete, {"a", "b", "c"}},
        {"no complete observation", QStringLiteral("a\tb\n1\t*\n*\t4\n2\t*\n*\t3\n"), {"a", "b"}},
        {"nothing plotted", fewRows, {}},
    };
    for (const Case& c : cases) {
        Load(c.Table, c.Ticked);
        Draw(star);
        EXPECT_TRUE(Cleared()) << c.Name;
        EXPECT_FALSE(Multivariate::ChiSquarePointsOf(*data, star).has_value()) << c.Name;
    }
    // One row more than variables is enough.
    Load(fewRows + QStringLiteral("3\t3\t3\n"), {"a", "b", "c"});
    Draw(star);
    EXPECT_EQ(PlotTest::ShapesOf<OvalShape>(*plot).size(), 4u);
}

// A state that does not fit the data (left from a larger sheet, or from before a cell was
// emptied) is not read past its end, nor is an empty cell read as a value.
TEST_F(StarChiTest, ClearedForAStateThatDoesNotFitTheData)
{
    Load(QStringLiteral("x\ty\n1\t2\n2\t*\n4\t3\n7\t1\n"), {"x", "y"});
    ASSERT_EQ(star.P, (std::vector<int>{0, 1, 3, 4}));
    star.P = {0, 1, 2, 3, 4};
    Draw(star);
    EXPECT_TRUE(Cleared());

    Load(Column({1, 2, 4, 7, 11}), {"x"});
    StarFields stale = star;
    stale.P.push_back(6);
    Draw(stale);
    EXPECT_TRUE(Cleared());
    stale = star;
    stale.Include[1] = 2;
    Draw(stale);
    EXPECT_TRUE(Cleared());
    stale = star;
    stale.Cts = 2;
    Draw(stale);
    EXPECT_TRUE(Cleared());
}
