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
