// The circular plot's computations apart from the window: the modulus and the angles, the rose
// histogram's sectors, stacking and outlines, and the circular density, held against R.
#include "CircularHarness.h"
#include "common/DataWindowAccess.h"

#include "plots/circular/CircularDensity.h"
#include "plots/circular/RoseHistogram.h"
#include "plots/PlotTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

using namespace Circular;
using CircularTest::Reference;

namespace {

constexpr double pi = std::numbers::pi;

// The fixture's values of one variable wrapped at M, with the data window's colouring.
Sample GatherFrom(const QString& text, const char* variable, double M, const char* colour = nullptr)
{
    DataWindow table;
    table.ImportData(text);
    if (colour) {
        table.ColourBy(table.Model().VariableID(QString::fromLatin1(colour)));
    }
    return Gather(table.Model(), table.Model().ContinuousID(QString::fromLatin1(variable)), M);
}

Sample Angles(std::vector<double> theta)
{
    Sample sample;
    sample.Modulus = TwoPi;
    for (double t : theta) {
        sample.Theta.push_back(t);
        sample.Wrapped.push_back(t);
        sample.Rows.push_back(static_cast<int>(sample.Theta.size()) - 1);
        sample.Codes.push_back(0);
        sample.Shades.push_back(-1);
    }
    return sample;
}

} // namespace

TEST(CircularAngles, ModulusText)
{
    const std::vector<std::pair<const char*, double>> cases = {
        {"360", 360}, {"-360", -360}, {"0.5", 0.5}, {"24h", 24}, {"abc", 0}, {"", 0}, {"0", 0}, {"1e999", 0},
        {"-1e999", 0}, {"1e308", 1e308},
        // Blanks around the number are ignored, as in the other number fields.
        {" 12", 12}, {"12 ", 12}, {"\t 24\t", 24}, {"  -0.5  ", -0.5}, {"   ", 0}, {" 1 2", 1}};
    for (const auto& [text, M] : cases) EXPECT_EQ(ModulusOf(QString::fromLatin1(text)), M) << text;
}

TEST(CircularAngles, WrapOntoOneTurn)
{
    struct Case {
        double x, M, theta;
    };
    const std::vector<Case> cases = {
        {0, 360, 0},          {90, 360, pi / 2},   {180, 360, pi},       {270, 360, 3 * pi / 2},
        {360, 360, 0},        {450, 360, pi / 2},  {-270, 360, pi / 2},  {90, -360, 3 * pi / 2},
        {-90, -360, pi / 2},  {0.25, 1, pi / 2},   {6, 24, pi / 2},      {1000170, 360, pi / 2},
        {-1e-14, 360, 2 * pi} // just below a multiple: rounding reaches the full turn
    };
    for (const Case& c : cases) {
        const std::optional<double> theta = AngleOf(WrappedOf(c.x, c.M), c.M);
        ASSERT_TRUE(theta) << c.x;
        EXPECT_NEAR(*theta, c.theta, 1e-15 * 8) << c.x << " mod " << c.M;
    }
    EXPECT_EQ(WrappedOf(-1e-14, 360), 360);
    EXPECT_EQ(*AngleOf(WrappedOf(-1e-14, 360), 360), TwoPi);
}

// A value far beyond the modulus still lands within one turn; an angle that is not finite is
// no angle.
TEST(CircularAngles, HostileValues)
{
    for (const auto& [x, M] : std::vector<std::pair<double, double>>{{1e300, 1e-300}, {-1e300, 7}, {1e20, 360}, {-1e20, 360}}) {
        const std::optional<double> theta = AngleOf(WrappedOf(x, M), M);
        ASSERT_TRUE(theta) << x;
        EXPECT_GE(*theta, 0);
        EXPECT_LE(*theta, TwoPi);
    }
    EXPECT_FALSE(AngleOf(WrappedOf(std::numeric_limits<double>::infinity(), 360), 360));
    EXPECT_FALSE(AngleOf(WrappedOf(std::nan(""), 360), 360));
    EXPECT_FALSE(AngleOf(WrappedOf(-1, 1e308), 1e308)); // 2 pi times a remainder of nearly 1e308 overflows
    EXPECT_TRUE(AngleOf(WrappedOf(1, 1e308), 1e308));
}

TEST(CircularRose, SectorsAndLabel)
{
    EXPECT_EQ(Rose::SectorCount(0.2), 6);
    EXPECT_EQ(Rose::SectorCount(0), 1);
    EXPECT_EQ(Rose::SectorCount(1), 30);
    EXPECT_EQ(Rose::SectorOf(0, TwoPi, 4), 1);
    EXPECT_EQ(Rose::SectorOf(pi / 2, TwoPi, 4), 2);
    EXPECT_EQ(Rose::SectorOf(3 * pi / 2 - 0.01, TwoPi, 4), 3);
    // Values on a boundary belong to the sector that starts there.
    EXPECT_EQ(Rose::SectorOf(50, 60, 6), 6);
    EXPECT_EQ(Rose::SectorOf(30, 60, 30), 16);
    EXPECT_EQ(Rose::SectorOf(-90, -360, 4), 2);
    // A full turn, and a part so near below it that k part / whole rounds to k, are the zero
    // direction: sector 1, never k + 1.
    const double below = std::nextafter(TwoPi, 0.0);
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(Rose::SectorOf(TwoPi, TwoPi, k), 1) << k;
        EXPECT_EQ(Rose::SectorOf(360, 360, k), 1) << k;
        EXPECT_EQ(Rose::SectorOf(below, TwoPi, k), (k * below) / TwoPi >= k ? 1 : k) << k;
    }
    const Rose::Tally tally = Rose::CountSectors(Angles({0, TwoPi, pi / 2, 3 * pi / 2 - 0.01}), 4);
    EXPECT_EQ(tally.Count, (std::vector<double>{0, 2, 1, 1, 0}));
    EXPECT_EQ(tally.Largest, 2);
}

// The rose counts equal R's table(cut(th, 2 pi (0:k)/k, right = FALSE)), taken on the turn
// scaled to k sectors so that R keeps a value on a boundary exact: on whole minutes that fall
// on the boundaries, on hostile directions and with a negative modulus.
TEST(CircularRose, CountsAgreeWithR)
{
    const QString faithful = PlotTest::FixtureText(QStringLiteral("univariate/faithful.txt"));
    const QString winds = CircularTest::FixtureText("winds.txt");
    struct Case {
        std::string name;
        Sample sample;
    };
    const std::vector<Case> cases = {{"faithful", GatherFrom(faithful, "waiting", 60)},
                                     {"winds", GatherFrom(winds, "Direction", 360)},
                                     {"winds.negative", GatherFrom(winds, "Direction", -360)}};
    for (const Case& c : cases) {
        ASSERT_EQ(c.sample.Count(), Reference()(c.name + ".n")) << c.name;
        for (int k : {1, 4, 6, 30}) {
            const Rose::Tally tally = Rose::CountSectors(c.sample, k);
            for (int s = 1; s <= k; ++s)
                EXPECT_EQ(tally.Count[s], Reference()(c.name + ".k" + std::to_string(k) + ".s" + std::to_string(s)))
                    << c.name << " k = " << k << " sector " << s;
        }
    }
}

// 3 values of level 1 and 1 of level 2 in a wedge half as long as the longest: the first piece
// ends at sqrt(3/4) / 2; values without a level lengthen the wedge but get no piece.
TEST(CircularRose, StackedPieces)
{
    const std::vector<Rose::Piece> pieces = Rose::StackedPieces({5, 3, 1}, 0.5);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].Level, 1);
    EXPECT_EQ(pieces[0].Inner, 0);
    EXPECT_NEAR(pieces[0].Outer, 0.43301270189221935, 1e-15);
    EXPECT_EQ(pieces[1].Level, 2);
    EXPECT_EQ(pieces[1].Inner, pieces[0].Outer);
    EXPECT_EQ(pieces[1].Outer, 0.5);
    const std::vector<Rose::Piece> skipping = Rose::StackedPieces({0, 0, 2, 0, 6}, 1);
    ASSERT_EQ(skipping.size(), 2u);
    EXPECT_EQ(skipping[0].Level, 2);
    EXPECT_EQ(skipping[0].Outer, 0.5);
    EXPECT_EQ(skipping[1].Level, 4);
    EXPECT_TRUE(Rose::StackedPieces({4, 0, 0}, 1).empty());
}

// One sector of a full turn: a ring with a seam at the top, 40 steps per arc, 84 points; a
// sixth of a turn: 10 steps per arc, 24 points. First, last-of-inner-arc and closing points
// coincide; the arcs lie at 0.05 R and 0.95 R.
TEST(CircularRose, WedgeOutlines)
{
    std::vector<double> vertices{7, 7, 7};
    Rose::DrawBar(200, 200, 0, 1, 100, 0, 1, vertices);
    ASSERT_EQ(UBound(vertices), 2 * 84);
    EXPECT_EQ(vertices[1], vertices[167]);
    EXPECT_EQ(vertices[2], vertices[168]);
    EXPECT_NEAR(vertices[1], 200, 1e-12);
    EXPECT_NEAR(vertices[2], 195, 1e-12);  // the centre ring, at the top
    EXPECT_NEAR(vertices[3], 200, 1e-12);
    EXPECT_NEAR(vertices[4], 105, 1e-12);  // 0.95 R, at the top
    EXPECT_NEAR(vertices[3 + 2 * 20], 200, 1e-12);
    EXPECT_NEAR(vertices[4 + 2 * 20], 295, 1e-12); // half way round: the bottom
    for (int k : {2, 3, 4, 6, 30}) {
        Rose::DrawBar(200, 200, 0, 1.0 / k, 100, 0.2, 0.5, vertices);
        const int steps = std::max(10, static_cast<int>(std::round(40.0 / k)));
        EXPECT_EQ(UBound(vertices), 2 * (2 * steps + 4)) << k;
    }
    Rose::DrawBar(200, 200, 0, 1.0 / 6, 100, 0, 0.5, vertices);
    EXPECT_EQ(UBound(vertices), 2 * 24);
}

TEST(CircularDensity, BandwidthByKernel)
{
    struct Case {
        const char* kernel;
        double xSlider, h;
    };
    const std::vector<Case> cases = {{"Gaussian", 0.2, 2 * pi / 24}, {"Gaussian", 0, 2 * pi / 5},
                                     {"Gaussian", 1, 2 * pi / 100},  {"Uniform", 0.2, 1.74 * 2 * pi / 24},
                                     {"Epanechnikov", 0.2, 2.214 * 2 * pi / 24}, {"Cosine", 0.2, 2.275 * 2 * pi / 24}};
    for (const Case& c : cases) EXPECT_NEAR(Density::Bandwidth(c.kernel, c.xSlider), c.h, 1e-15) << c.kernel;
}

// The Gaussian estimate on 128 points is the wrapped normal density that R sums over seven
// turns, within the error of binning onto the grid: 0.2 % of the peak at the opening
// bandwidth, 2 % at the narrowest (where one grid step is 0.78 of the bandwidth).
TEST(CircularDensity, GaussianAgreesWithWrappedNormal)
{
    const QString faithful = PlotTest::FixtureText(QStringLiteral("univariate/faithful.txt"));
    const QString winds = CircularTest::FixtureText("winds.txt");
    const std::vector<std::pair<std::string, Sample>> cases = {{"faithful", GatherFrom(faithful, "waiting", 60)},
                                                               {"winds", GatherFrom(winds, "Direction", 360)}};
    for (const auto& [name, sample] : cases) {
        for (const auto& [h, tolerance] : std::vector<std::pair<double, double>>{{2 * pi / 24, 0.002}, {2 * pi / 100, 0.02}}) {
            const Density::Curves curves = Density::Estimate(sample, "Gaussian", h);
            ASSERT_EQ(curves.Curve.size(), 1u);
            char key[64];
            double peak = 0;
            std::vector<double> expected(129, 0.0);
            for (int j = 1; j <= 128; ++j) {
                // The bandwidth with four decimals and a point whatever the locale.
                char bandwidth[32];
                const char* end = std::to_chars(bandwidth, bandwidth + sizeof bandwidth, h, std::chars_format::fixed, 4).ptr;
                std::snprintf(key, sizeof key, "%s.h%.*s.t%d", name.c_str(), static_cast<int>(end - bandwidth), bandwidth, j);
                expected[j] = Reference()(key);
                peak = std::max(peak, expected[j]);
            }
            for (int j = 1; j <= 128; ++j)
                EXPECT_NEAR(curves.Curve[0][j], expected[j], tolerance * peak) << name << " h " << h << " j " << j;
            EXPECT_NEAR(curves.Largest, peak, tolerance * peak);
        }
    }
}

// A full turn is the angle 0 for the estimate: the same curve, with every value counted.
TEST(CircularDensity, FullTurnFoldsToZero)
{
    const Density::Curves atZero = Density::Estimate(Angles({0, 1, 2}), "Gaussian", 0.3);
    const Density::Curves atTurn = Density::Estimate(Angles({TwoPi, 1, 2}), "Gaussian", 0.3);
    ASSERT_EQ(atTurn.Curve.size(), 1u);
    for (int j = 1; j <= 128; ++j) EXPECT_EQ(atTurn.Curve[0][j], atZero.Curve[0][j]) << j;
    double area = 0;
    for (int j = 1; j <= 128; ++j) area += atTurn.Curve[0][j] * TwoPi / 128;
    EXPECT_NEAR(area, 1, 1e-12);
}

// One curve per level, each of its own values with unit area; values without a level belong
// to none; a level without values is all zeros; with no value in any level the largest
// density is 0.
TEST(CircularDensity, CurvesByLevel)
{
    Sample sample = Angles({0.5, 0.6, 3, 4, 5});
    sample.Mode = Colouring::Mode::Categorical;
    sample.Levels = 3;
    sample.Codes = {0, 1, 1, 2, 0, 2};
    const Density::Curves curves = Density::Estimate(sample, "Gaussian", 0.3);
    ASSERT_EQ(curves.Curve.size(), 3u);
    for (int level : {0, 1}) {
        double area = 0;
        for (int j = 1; j <= 128; ++j) area += curves.Curve[level][j] * TwoPi / 128;
        EXPECT_NEAR(area, 1, 1e-12) << level;
    }
    EXPECT_TRUE(std::all_of(curves.Curve[2].begin(), curves.Curve[2].end(), [](double f) { return f == 0; }));
    sample.Codes = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Density::Estimate(sample, "Gaussian", 0.3).Largest, 0);
}

// A table given as counts (a row counted 0, a large count) gathers one angle a row with its
// count, and its rose and densities are those of the table with each row repeated.
TEST(CircularCounted, RoseAndDensityAreThoseOfTheRepeatedRows)
{
    const QString counted = QStringLiteral("A\tG\tn\n10\ta\t3\n95\tb\t0\n100\tb\t250\n185\ta\t2\n300\tb\t7\n359\ta\t1\n");
    QString expanded = QStringLiteral("A\tG\n");
    for (const QString& line : counted.split(u'\n', Qt::SkipEmptyParts).mid(1))
        expanded += (line.section(u'\t', 0, 1) + u'\n').repeated(line.section(u'\t', 2).toInt());
    DataWindow table, repeated;
    table.ImportData(counted);
    repeated.ImportData(expanded);
    ASSERT_EQ(table.ChooseCounts(3), QString());
    for (DataWindow* w : {&table, &repeated}) w->ColourBy(w->Model().VariableID(QStringLiteral("G")));
    const Sample once = Gather(table.Model(), table.Model().ContinuousID(QStringLiteral("A")), 360);
    const Sample each = Gather(repeated.Model(), repeated.Model().ContinuousID(QStringLiteral("A")), 360);
    ASSERT_EQ(once.Count(), 6) << "each row once, the row counted 0 too";
    EXPECT_EQ(once.Observations(), each.Count());

    for (int k : {1, 4, 7}) {
        const Rose::Tally a = Rose::CountSectors(once, k), b = Rose::CountSectors(each, k);
        EXPECT_EQ(a.Count, b.Count) << k;
        EXPECT_EQ(a.LevelCount, b.LevelCount) << k;
        EXPECT_EQ(a.Largest, b.Largest) << k;
    }
    const Density::Curves a = Density::Estimate(once, "Normal", 0.3), b = Density::Estimate(each, "Normal", 0.3);
    ASSERT_EQ(a.Curve.size(), b.Curve.size());
    for (std::size_t level = 0; level < a.Curve.size(); ++level)
        for (std::size_t j = 1; j < a.Curve[level].size(); ++j)
            EXPECT_NEAR(a.Curve[level][j], b.Curve[level][j], 1e-12 * std::max(1.0, b.Curve[level][j]))
                << "level " << level + 1 << ", point " << j;
}
