#include "MatrixBuilders.h"
#include "ReferenceValues.h"

#include "numerics/Matrix.h"
#include "numerics/SymmetricEigen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

std::vector<double> EigenvaluesOf(const Matrix& m)
{
    std::vector<double> values{99.0, 99.0, 99.0, 99.0, 99.0, 99.0}; // resized by Jacobi
    m.Jacobi(values);
    return values;
}

} // namespace

TEST(MatrixJacobi, EigenvaluesLargestFirstWithSmallOnesZeroed)
{
    struct Case { const char* name; Matrix m; std::vector<double> expected; };
    const Case cases[] = {
        {"order 2", MakeMatrix(2, 2, {2, 1, 1, 2}), Items({3, 1})},
        {"order 2 singular", MakeMatrix(2, 2, {1, 1, 1, 1}), Items({2, 0})},
        // The closed form of order 2 sets the negative eigenvalue to 0; rotations keep it.
        {"order 2 indefinite", MakeMatrix(2, 2, {0, 1, 1, 0}), Items({1, 0})},
        {"order 3 indefinite", MakeMatrix(3, 3, {0, 1, 0, 1, 0, 0, 0, 0, 5}), Items({5, 1, -1})},
        {"diagonal", MakeMatrix(3, 3, {1, 0, 0, 0, 3, 0, 0, 0, 2}), Items({3, 2, 1})},
        {"order 1", MakeMatrix(1, 1, {4}), Items({4})},
        {"order 1 tiny", MakeMatrix(1, 1, {-5e-7}), Items({0})},
        {"order 0", Matrix(0, 0), Items({})},
        {"order 4", MakeMatrix(4, 4, {4, 1, 0, 0, 1, 4, 1, 0, 0, 1, 4, 1, 0, 0, 1, 4}),
         Items({4 + 2 * std::cos(M_PI / 5), 4 + 2 * std::cos(2 * M_PI / 5), 4 + 2 * std::cos(3 * M_PI / 5),
                4 + 2 * std::cos(4 * M_PI / 5)})},
    };
    for (const Case& c : cases) {
        const std::vector<double> values = EigenvaluesOf(c.m);
        ExpectArrayNear(values, c.expected, 1e-12, c.name);
    }
}

// An off-diagonal entry c between diagonal entries 1 and 2 lowers the 1 to 1.5 - sqrt(0.25 +
// c^2), about 1 - c^2, however small c is: no entry is passed over for being below 1e-6.
TEST(MatrixJacobi, EveryOffDiagonalEntryCountsHoweverSmall)
{
    for (const double c : {1e-4, 1e-6, 0.99e-6}) {
        const std::vector<double> values = EigenvaluesOf(MakeMatrix(3, 3, {1, c, 0, c, 2, 0, 0, 0, 3}));
        EXPECT_NEAR(values[3], 1.0 - c * c + c * c * c * c, 1e-15) << c;
        EXPECT_LT(values[3], 1.0) << c;
        EXPECT_NEAR(values[1], 3.0, 1e-15) << c;
    }
}

// Widely different diagonal entries make a rotation grow the small off-diagonal entry instead
// of removing it, and NaN entries never settle: both must still end with an answer.
TEST(MatrixJacobi, EndsOnMatricesThatNeverSettle)
{
    // Without a bound this one rotates for ever: each rotation between the two large diagonal
    // entries leaves a small off-diagonal entry behind that the next one restores.
    const Matrix wide = MakeMatrix(3, 3, {54141.25, 6.65e-6, 1.41e-5, 6.65e-6, 686.48, 7e-6, 1.41e-5, 7e-6, 725.85});
    const std::vector<double> values = EigenvaluesOf(wide);
    ExpectArrayNear(values, Items({54141.25, 725.85, 686.48}), 1e-9, "unsettled");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> withNaN = EigenvaluesOf(MakeMatrix(3, 3, {nan, 1, 0, 1, 2, 3, 0, 3, nan}));
    EXPECT_EQ(withNaN.size(), 4u);
}

TEST(MatrixEigenvector, UnitNullVectorsWithPositiveFreeComponents)
{
    struct Case { const char* name; Matrix m; double lambda; std::vector<double> expected; };
    const double h = 1 / std::sqrt(2.0), t = 1 / std::sqrt(3.0);
    const Case cases[] = {
        {"larger", MakeMatrix(2, 2, {2, 1, 1, 2}), 3, Items({h, h})},
        {"smaller", MakeMatrix(2, 2, {2, 1, 1, 2}), 1, Items({-h, h})},
        {"repeated: every column free", MakeMatrix(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}), 1, Items({t, t, t})},
        {"last component zero", MakeMatrix(3, 3, {2, 0, 0, 0, 1, 0, 0, 0, 3}), 2, Items({1, 0, 0})},
    };
    for (Case c : cases) {
        std::vector<double> v(9, 5.0);
        c.m.Eigenvector(c.lambda, v);
        ExpectArrayNear(v, c.expected, 1e-15, c.name);
    }
}

TEST(MatrixEigenvector, NotAnEigenvalueGivesNaN)
{
    Matrix m = MakeMatrix(2, 2, {2, 0, 0, 3});
    std::vector<double> v;
    m.Eigenvector(1, v);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(std::isnan(v[1]));
    EXPECT_TRUE(std::isnan(v[2]));
}

TEST(MatrixEigenvector, EigenmatrixKeepsTheOrderOfItsEigenvalues)
{
    Matrix m = MakeMatrix(2, 2, {2, 1, 1, 2});
    const Matrix e = m.Eigenmatrix(Items({3, 1}));
    ASSERT_EQ(e.Rows, 2);
    ASSERT_EQ(e.Columns, 2);
    EXPECT_NEAR(e.Cell(1, 1), 1 / std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(e.Cell(1, 2), -1 / std::sqrt(2.0), 1e-15);
    EXPECT_EQ(m.Eigenmatrix(Items({})).Columns, 0);
}

TEST(MatrixEigenvector, AgreesWithROnACorrelationMatrix)
{
    const ReferenceValues& r = ReferenceValues::Get();
    Matrix a = r.MatrixOf("cor5");
    std::vector<double> values;
    a.Jacobi(values);
    ExpectArrayNear(values, r.Array("cor5.values"), 1e-10, "eigenvalues");
    const Matrix vectors = a.Eigenmatrix(values);
    const Matrix expected = r.MatrixOf("cor5.vectors");
    for (int k = 1; k <= 5; ++k) {
        // R's signs are arbitrary; here the last component comes out positive.
        const double sign = expected.Cell(5, k) < 0 ? -1.0 : 1.0;
        for (int i = 1; i <= 5; ++i)
            EXPECT_NEAR(vectors.Cell(i, k), sign * expected.Cell(i, k), 1e-7) << "vector " << k << " component " << i;
    }
}

TEST(MatrixExponential, UpperTriangularDecompositionAndExponential)
{
    Matrix m = MakeMatrix(2, 2, {1, 1, 0, 2});
    m.EigenvectorsUpperTriangular();
    const double h = 1 / std::sqrt(2.0), e = std::exp(1.0);
    ExpectArrayNear(m.Eigenvalue, Items({1, 2}), 1e-15, "eigenvalues");
    ExpectMatrixNear(MakeMatrix(2, 2, {m.Eigen(1, 1), m.Eigen(1, 2), m.Eigen(2, 1), m.Eigen(2, 2)}),
                     MakeMatrix(2, 2, {1, h, 0, h}), 1e-15, "eigenvectors");
    ExpectMatrixNear(m, MakeMatrix(2, 2, {1, -1, 0, std::sqrt(2.0)}), 1e-15, "inverse of the eigenvectors");
    ExpectMatrixNear(m.Exponential(1), MakeMatrix(2, 2, {e, e * e - e, 0, e * e}), 1e-14, "exp(A)");
    ExpectMatrixNear(m.Exponential(0), MakeMatrix(2, 2, {1, 0, 0, 1}), 1e-15, "exp(0 A)");
}

TEST(MatrixExponential, NeedsTheDecompositionFirst)
{
    Matrix m = MakeMatrix(2, 2, {1, 1, 0, 2});
    EXPECT_THROW(m.Exponential(1), std::out_of_range);
}

namespace {

// Every column of unit length, orthogonal to the others, and an eigenvector of its value.
void ExpectOrthonormalEigenvectors(const Matrix& a, const std::vector<double>& values, const Matrix& e, double tolerance,
                                   const char* name)
{
    ASSERT_EQ(e.Columns, a.Rows) << name;
    for (int r = 1; r <= e.Columns; ++r) {
        for (int s = r; s <= e.Columns; ++s) {
            double dot = 0;
            for (int i = 1; i <= e.Rows; ++i) dot += e.Cell(i, r) * e.Cell(i, s);
            EXPECT_NEAR(dot, r == s ? 1.0 : 0.0, 1e-14) << name << " columns " << r << ", " << s;
        }
        for (int i = 1; i <= a.Rows; ++i) {
            double product = 0;
            for (int k = 1; k <= a.Rows; ++k) product += a.Cell(i, k) * e.Cell(k, r);
            EXPECT_NEAR(product, values[static_cast<std::size_t>(r)] * e.Cell(i, r), tolerance) << name << " column " << r;
        }
    }
}

} // namespace

TEST(MatrixEigenvector, RepeatedAndClearedEigenvaluesGetDistinctOrthonormalVectors)
{
    struct Case { const char* name; Matrix m; double tolerance; };
    const double r = 0.9999999;
    const Case cases[] = {
        {"identity", MakeMatrix(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}), 1e-15},
        {"one simple, one double", MakeMatrix(3, 3, {2, 1, 1, 1, 2, 1, 1, 1, 2}), 1e-14},
        // The smaller eigenvalue, 1e-7, is cleared to 0, yet the reduction sees no singularity.
        {"cleared, order 2", MakeMatrix(2, 2, {1, r, r, 1}), 2e-7},
        {"cleared, order 3", MakeMatrix(3, 3, {1, r, 0.3, r, 1, 0.3, 0.3, 0.3, 1}), 2e-7},
    };
    for (Case c : cases) {
        std::vector<double> values;
        c.m.Jacobi(values);
        const Matrix e = c.m.Eigenmatrix(values);
        ExpectOrthonormalEigenvectors(c.m, values, e, c.tolerance, c.name);
    }
    // A simple eigenvalue keeps its own vector and sign; the double one's basis is led by the
    // vector with both free components positive.
    Matrix m = MakeMatrix(3, 3, {2, 1, 1, 1, 2, 1, 1, 1, 2});
    const Matrix e = m.Eigenmatrix(Items({4, 1, 1}));
    const double t = 1 / std::sqrt(3.0), h = 1 / std::sqrt(2.0);
    ExpectArrayNear({0, e.Cell(1, 1), e.Cell(2, 1), e.Cell(3, 1)}, Items({t, t, t}), 1e-15, "simple");
    ExpectArrayNear({0, e.Cell(1, 2), e.Cell(2, 2), e.Cell(3, 2)}, Items({-2 * t * h, t * h, t * h}), 1e-15, "led");
    // The cleared one's vector of order 2: orthogonal to (h, h), last component positive.
    Matrix near = MakeMatrix(2, 2, {1, r, r, 1});
    const Matrix f = near.Eigenmatrix(Items({1 + r, 0}));
    ExpectArrayNear({0, f.Cell(1, 2), f.Cell(2, 2)}, Items({-h, h}), 1e-15, "cleared");
}

// Correlation matrices of 12 and 40 variables and the 25 x 25 cross-product of a table's
// residuals, against R's eigen (tests/fixtures/numerics/make-symmetric-eigen.R): values to
// 1e-10 of their size, 0 where R's is below 1e-6, and the unit vectors with their last
// component that is not negligible positive, to 1e-10.
TEST(SymmetricEigen, AgreesWithREigen)
{
    const ReferenceValues& r = ReferenceValues::Get("symmetric-eigen-reference.txt");
    for (const std::string key : {"cor12", "cor40", "residuals"}) {
        const Numerics::SymmetricEigenSystem system = Numerics::SymmetricEigen(r.MatrixOf(key));
        const std::vector<double> values = r.Array(key + ".values");
        const Matrix vectors = r.MatrixOf(key + ".vectors");
        ASSERT_EQ(system.Values.size(), values.size()) << key;
        for (std::size_t k = 1; k < values.size(); ++k) {
            EXPECT_NEAR(system.Values[k], values[k], 1e-10 * std::abs(values[k])) << key << " value " << k;
            for (int i = 1; i <= vectors.Rows; ++i)
                EXPECT_NEAR(system.Vectors.Cell(i, static_cast<int>(k)), vectors.Cell(i, static_cast<int>(k)), 1e-10)
                    << key << " vector " << k << " component " << i;
        }
    }
}

// Repeated eigenvalues get orthonormal vectors; an order of 0 or 1 and entries that are not
// numbers end.
TEST(SymmetricEigen, RepeatedValuesSmallOrdersAndNaN)
{
    struct Case { const char* name; Matrix m; std::vector<double> values; double tolerance; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"identity", MakeMatrix(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}), Items({1, 1, 1}), 1e-15},
        {"one simple, one double", MakeMatrix(3, 3, {2, 1, 1, 1, 2, 1, 1, 1, 2}), Items({4, 1, 1}), 1e-14},
        {"order 1, cleared", MakeMatrix(1, 1, {-5e-7}), Items({0}), 5e-7},
        {"order 0", Matrix(0, 0), Items({}), 0},
    };
    for (const Case& c : cases) {
        const Numerics::SymmetricEigenSystem system = Numerics::SymmetricEigen(c.m);
        ExpectArrayNear(system.Values, c.values, 1e-14, c.name);
        ExpectOrthonormalEigenvectors(c.m, system.Values, system.Vectors, c.tolerance, c.name);
    }
    const Numerics::SymmetricEigenSystem withNaN = Numerics::SymmetricEigen(MakeMatrix(3, 3, {nan, 1, 0, 1, 2, 3, 0, 3, nan}));
    EXPECT_EQ(withNaN.Values.size(), 4u);
}
