/*
 * Checks the steps of a two-dimensional density estimate: binning points into a square grid, the
 * cosine transform and its inverse, and the damping that smooths the result. The data pass through
 * KDEHistogram, then KDETransform, then KDE2D, which damps the coefficients by a time t and
 * transforms back with the axes swapped. Points and cells count from 1; element, row and column 0
 * are unused. Expected values come from worked numbers or from the defining sums written out in
 * full.
 */
#include "density/Density2D.h"

#include "OneBased.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace KernelDensityEstimation;

namespace {

constexpr double Pi = 3.141592653589793;

// A deterministic, irregular square grid with a sentinel in row 0 and column 0.
Grid IrregularGrid(int n)
{
    // A transform that read or wrote row 0 or column 0 would show up, because ExpectGridsNear
    // compares those cells too.
    Grid grid(n, n);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) grid(i, j) = (i == 0 || j == 0) ? -5.0 : std::sin(i * 1.3 + j * j * 0.7);
    return grid;
}

// Leaves out row 0 and column 0, which hold no shares.
double GridSum(const Grid& grid)
{
    double sum = 0;
    for (int i = 1; i <= grid.UBound1(); ++i)
        for (int j = 1; j <= grid.UBound2(); ++j) sum += grid(i, j);
    return sum;
}

void ExpectGridsNear(const Grid& actual, const Grid& expected, double tolerance)
{
    ASSERT_EQ(actual.UBound1(), expected.UBound1());
    ASSERT_EQ(actual.UBound2(), expected.UBound2());
    for (int i = 0; i <= expected.UBound1(); ++i)
        for (int j = 0; j <= expected.UBound2(); ++j)
            EXPECT_NEAR(actual(i, j), expected(i, j), tolerance) << "(" << i << ", " << j << ")";
}

// A cloud of 200 points, the histogram and its transform on a 64 x 64 grid.
struct Cloud {
    // Element 0 is a placeholder, as points count from 1.
    std::vector<double> Xs{0}, Ys{0};
    Grid Histogram, Transformed;
    Cloud()
    {
        for (int i = 1; i <= 200; ++i) {
            Xs.push_back(std::sin(i * 0.91) * 3 + i * 0.01);
            Ys.push_back(std::cos(i * 1.37) + std::sin(i * 0.2));
        }
        // Also replaces Xs and Ys by their rescaled values, so the raw coordinates are gone
        // afterwards.
        KDEHistogram(Xs, Ys, 64, Histogram);
        // The transform works in place, so the histogram is copied first.
        Transformed = Histogram;
        KDETransform(Transformed);
    }
};

} // namespace

TEST(KDEHistogram, RescalesIntoTheMiddleCellsOfTheUnitSquare)
{
    std::vector<double> xs = OneBased({0, 1, 0.5}), ys = OneBased({0, 1, 0.5});
    Grid grid;
    KDEHistogram(xs, ys, 64, grid);
    // The range is widened by a quarter of its length on each side, so the data fill the middle
    // two thirds: (0 + 0.25) / 1.5 = 1/6 and (1 + 0.25) / 1.5 = 5/6.
    EXPECT_NEAR(xs[1], 1.0 / 6, 1e-15);
    EXPECT_NEAR(xs[2], 5.0 / 6, 1e-15);
    EXPECT_EQ(xs[3], 0.5);
    ASSERT_EQ(grid.UBound1(), 64);
    for (int a = 1; a <= 64; ++a)
        for (int b = 1; b <= 64; ++b) {
            // A value x falls in cell ceil(64x): 10.67 gives 11, 32 stays 32 and 53.33 gives 54.
            const bool occupied = a == b && (a == 11 || a == 32 || a == 54);
            EXPECT_DOUBLE_EQ(grid(a, b), occupied ? 1.0 / 3 : 0.0) << a << ", " << b;
        }
}

TEST(KDEHistogram, DataFallInCells11To54AndRescalingTwiceChangesNoCell)
{
    Cloud cloud;
    for (int a = 1; a <= 64; ++a)
        for (int b = 1; b <= 64; ++b) {
            const bool inner = a >= 11 && a <= 54 && b >= 11 && b <= 54;
            if (!inner) {
                EXPECT_EQ(cloud.Histogram(a, b), 0) << a << ", " << b;
            }
        }
    EXPECT_NEAR(GridSum(cloud.Histogram), 1, 1e-12);

    // The data now run from 1/6 to 5/6, which the rescaling maps onto itself, so the same cells
    // are filled.
    Grid again;
    KDEHistogram(cloud.Xs, cloud.Ys, 64, again);
    EXPECT_EQ(again, cloud.Histogram);
}

TEST(KDEHistogram, DegenerateCoordinates)
{
    struct Case {
        const char* Name;
        std::vector<double> Xs, Ys;
        int A, B; // an occupied cell
        double Share, Total;
    };
    // A coordinate without any spread goes to 0.5, cell 32. In the last case the skipped pair
    // still counts in the divisor, so the one remaining point has a share of 1/2, and its y, the
    // smaller of two, is in cell 11.
    const std::vector<Case> cases{
        {"single point", {2.5}, {-7}, 32, 32, 1, 1},
        {"equal values", {0, 0, 0}, {1, 2, 3}, 32, 32, 1.0 / 3, 1},
        {"a pair with a NaN is skipped", {1, NAN}, {1, 2}, 32, 11, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<double> xs = OneBased(c.Xs), ys = OneBased(c.Ys);
        Grid grid;
        KDEHistogram(xs, ys, 64, grid);
        EXPECT_DOUBLE_EQ(grid(c.A, c.B), c.Share);
        EXPECT_DOUBLE_EQ(GridSum(grid), c.Total);
    }
    // No points, or an infinite value: nothing is counted, nothing breaks.
    for (const std::vector<double>& values : {std::vector<double>{}, std::vector<double>{1, INFINITY}}) {
        std::vector<double> xs = OneBased(values), ys = OneBased(values);
        Grid grid;
        KDEHistogram(xs, ys, 8, grid);
        EXPECT_EQ(grid.UBound1(), 8);
        // At most the one finite point of two is counted. The comparison also fails for a sum that
        // is not a number.
        EXPECT_LE(GridSum(grid), 0.5);
    }
}

TEST(CosineTransforms, WorkedColumns)
{
    // A column of ones: n in row 1 and 0 elsewhere; the inverse gives the ones back.
    Grid ones(8, 8);
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 8; ++j) ones(i, j) = 1;
    Grid transformed = ones;
    DCT1D(transformed);
    for (int i = 1; i <= 8; ++i) EXPECT_NEAR(transformed(i, 3), i == 1 ? 8 : 0, 1e-14) << i;
    IDCT1D(transformed);
    ExpectGridsNear(transformed, ones, 1e-14);

    Grid unit(4, 4);
    // A single 1 in the first row gives 1 at frequency 0 and 2 cos(pi k / 8) at k = 1, 2, 3.
    unit(1, 2) = 1;
    DCT1D(unit);
    const std::vector<double> expected{0, 1, 1.847759, 1.414214, 0.765367};
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(unit(i, 2), expected[i], 1e-6) << i;
    IDCT1D(unit);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(unit(i, 2), i == 1 ? 1 : 0, 1e-15) << i;
}

TEST(CosineTransforms, MatchTheirDefiningSums)
{
    const int n = 8;
    const Grid grid = IrregularGrid(n);
    Grid transformed = grid;
    DCT1D(transformed);
    for (int c = 1; c <= n; ++c)
        for (int k = 0; k < n; ++k) {
            double sum = 0;
            for (int m = 0; m < n; ++m) sum += grid(m + 1, c) * std::cos(Pi * k * (2 * m + 1) / (2 * n));
            // Frequency k is stored in row k + 1. Every frequency but 0 is doubled, which lets the
            // inverse be a plain sum divided by n.
            EXPECT_NEAR(transformed(k + 1, c), k == 0 ? sum : 2 * sum, 1e-13) << k << ", " << c;
        }
    // The inverse undoes it, and row 0 and column 0 are never touched.
    IDCT1D(transformed);
    ExpectGridsNear(transformed, grid, 1e-14);

    Grid twice = grid;
    TransposeArray(twice);
    EXPECT_EQ(twice(2, 5), grid(5, 2));
    TransposeArray(twice);
    EXPECT_EQ(twice, grid);
}

TEST(CosineTransforms, GridsThatAreNotSquarePowersOfTwoAreLeftAlone)
{
    // The first is square but 6 is no power of two; the second has powers of two but is not
    // square.
    for (const Grid& grid : {IrregularGrid(6), Grid(4, 8)}) {
        Grid copy = grid;
        DCT1D(copy);
        IDCT1D(copy);
        EXPECT_EQ(copy, grid);
    }
}

TEST(KDE2D, TimeZeroGivesTheTransposedHistogram)
{
    Cloud cloud;
    Grid density;
    // At time 0 nothing is damped, so the inverse returns the histogram with rows and columns
    // exchanged.
    KDE2D(density, 64, 0, cloud.Transformed);
    ASSERT_EQ(density.UBound1(), 64);
    for (int a = 1; a <= 64; ++a)
        for (int b = 1; b <= 64; ++b) EXPECT_NEAR(density(b, a), cloud.Histogram(a, b), 1e-15) << a << ", " << b;
}

TEST(KDE2D, SharesAddUpToOneAndLeaveTheTransformAlone)
{
    Cloud cloud;
    const Grid transformed = cloud.Transformed;
    for (double t : {0.0, 0.0001, 0.005, 0.01, 1.0}) {
        Grid density;
        KDE2D(density, 64, t, cloud.Transformed);
        // The sum depends only on the coefficient at frequency 0 in both directions, which is not
        // damped at any t.
        EXPECT_NEAR(GridSum(density), 1, 1e-12) << t;
        EXPECT_EQ(cloud.Transformed, transformed) << t;
    }
    Grid flat;
    KDE2D(flat, 64, 1, cloud.Transformed);
    // By t = 1 even the lowest frequencies are damped to exp(-pi^2 / 2) = 0.007, so nearly equal
    // shares of 1/4096 remain.
    for (int i = 1; i <= 64; ++i)
        for (int j = 1; j <= 64; ++j) ASSERT_NEAR(flat(i, j) * 4096, 1, 0.01) << i << ", " << j;
}

TEST(KDE2D, DampsEachCoefficientByItsFrequency)
{
    struct Case {
        int P, Q;
        double Factor;
    };
    // Cell (P, Q) holds frequencies P - 1 and Q - 1, and the factor is exp(-pi^2 t (p^2 + q^2) /
    // 2). With t = 0.005, (2, 1) gives exp(-0.02467) = 0.975628, and (2, 2) has twice that
    // exponent.
    for (const Case& c : std::vector<Case>{{2, 1, 0.975628}, {2, 2, 0.951850}, {1, 1, 1}}) {
        Grid transformed(8, 8);
        transformed(c.P, c.Q) = 1;
        Grid undamped, damped;
        KDE2D(undamped, 8, 0, transformed);
        KDE2D(damped, 8, 0.005, transformed);
        for (int i = 1; i <= 8; ++i)
            for (int j = 1; j <= 8; ++j) EXPECT_NEAR(damped(i, j), c.Factor * undamped(i, j), 1e-6);
    }
}

TEST(KDE2D, MatchesItsDefiningSum)
{
    const int n = 8;
    const double t = 0.003;
    const Grid transformed = IrregularGrid(n);
    Grid density;
    KDE2D(density, n, t, transformed);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            double sum = 0;
            for (int p = 0; p < n; ++p)
                for (int q = 0; q < n; ++q)
                    sum += transformed(p + 1, q + 1) * std::exp(-Pi * Pi * t * (p * p + q * q) / 2)
                           * std::cos(Pi * p * (2 * a + 1) / (2 * n)) * std::cos(Pi * q * (2 * b + 1) / (2 * n));
            // The forward transform has already doubled the higher frequencies, so dividing by n^2
            // is enough. The indices are exchanged because the result is transposed.
            EXPECT_NEAR(density(b + 1, a + 1), sum / (n * n), 1e-13) << a << ", " << b;
        }
}

TEST(KDE2D, NoEstimateOutsideItsLimits)
{
    const Grid transformed = IrregularGrid(8);
    struct Case {
        int N;
        double T;
    };
    // The first three sizes do not match the 8 x 8 transform, and the last two times are not
    // finite.
    for (const Case& c : std::vector<Case>{{6, 0.01}, {16, 0.01}, {0, 0.01}, {8, NAN}, {8, INFINITY}}) {
        // Starts with a size of its own, so the check below shows that a refused call empties the
        // grid instead of leaving old contents.
        Grid density(3, 3);
        KDE2D(density, c.N, c.T, transformed);
        EXPECT_EQ(density.UBound1(), -1) << c.N << " " << c.T;
    }
}
