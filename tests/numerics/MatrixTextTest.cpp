/*
 * Checks the text forms of a matrix and its Cholesky factor. The dumps are compared character by
 * character, including separators and empty dimensions. Cholesky works in place, leaving in the
 * upper triangle of Cell the factor U with U'U equal to the original matrix, and it is checked
 * against hand-worked factors and R.
 */
#include "MatrixBuilders.h"
#include "ReferenceValues.h"

#include "numerics/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(MatrixText, DumpsAndMathematicaText)
{
    struct Case { const char* name; Matrix m; const char* plain; const char* mathematica; };
    // The plain form shows two significant digits, so 40 has no decimals, puts a space after each
    // number and ends rows with a carriage return. The Mathematica form shows eight digits, and a
    // zero is a bare 0 in both.
    const Case cases[] = {
        {"two by two", MakeMatrix(2, 2, {1, 2.5, -3, 40}), "1.0 2.5 \r-3.0 40 \r",
         "{\n{1.0000000,2.5000000},\n{-3.0000000,40.000000}\n}\n"},
        {"no rows", Matrix(0, 3), "", "{\n}\n"},
        {"no columns", Matrix(2, 0), "\r\r", "{\n{},\n{}\n}\n"},
        {"zero", Matrix(1, 1), "0 \r", "{\n{0}\n}\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.m.ToString(), c.plain) << c.name;
        EXPECT_EQ(c.m.ToMathematica(), c.mathematica) << c.name;
    }
}

TEST(MatrixText, ScratchDumpsUseTwoDecimals)
{
    Matrix m = MakeMatrix(2, 2, {1, 2.5, -3, 40});
    m.TempCopy();
    EXPECT_EQ(m.TempString(), "1.00 2.50 \r-3.00 40.00 \r");

    // The inverse, with 0.5 and 0.25 on its diagonal, sits in columns 3 and 4 of Temp and so stays
    // out of the dump.
    Matrix a = MakeMatrix(2, 2, {2, 0, 0, 4});
    a.Invert(); // Temp is [I | A^-1]; only its first Columns columns are shown
    EXPECT_EQ(a.TempString(), "1.00 0.00 \r0.00 1.00 \r");
}

TEST(MatrixCholesky, UpperFactors)
{
    struct Case { const char* name; Matrix a; Matrix u; };
    // Last pivot of the order 4 case: 7 - 0.5^2 - 0.25^2 - 0.625^2 = 403/64, whose root is
    // sqrt(403)/8.
    const double r = std::sqrt(403.0) / 8;
    const Case cases[] = {
        {"order 2", MakeMatrix(2, 2, {4, 2, 2, 5}), MakeMatrix(2, 2, {2, 1, 0, 2})},
        {"order 3", MakeMatrix(3, 3, {4, 2, 2, 2, 5, 3, 2, 3, 6}), MakeMatrix(3, 3, {2, 1, 1, 0, 2, 1, 0, 0, 2})},
        {"order 4", MakeMatrix(4, 4, {4, 2, 2, 1, 2, 5, 3, 1, 2, 3, 6, 2, 1, 1, 2, 7}),
         MakeMatrix(4, 4, {2, 1, 1, 0.5, 0, 2, 1, 0.25, 0, 0, 2, 0.625, 0, 0, 0, r})},
        // Only the diagonal and upper triangle are read, so the lower one may hold anything.
        {"lower triangle ignored", MakeMatrix(3, 3, {4, 2, 2, 7, 5, 3, -1, 9, 6}),
         MakeMatrix(3, 3, {2, 1, 1, 0, 2, 1, 0, 0, 2})},
    };
    // Taken by value because Cholesky overwrites the matrix and the cases are const.
    for (Case c : cases) {
        c.a.Cholesky();
        for (int i = 1; i <= c.a.Rows; ++i)
            for (int j = i; j <= c.a.Columns; ++j)
                EXPECT_NEAR(c.a.Cell(i, j), c.u.Cell(i, j), 1e-15) << c.name << " (" << i << ", " << j << ")";
    }
}

TEST(MatrixCholesky, SymmetricLowerTriangleComesOutZeroAndIndefiniteGivesNaN)
{
    Matrix a = MakeMatrix(3, 3, {4, 2, 2, 2, 5, 3, 2, 3, 6});
    a.Cholesky();
    EXPECT_NEAR(a.Cell(2, 1), 0.0, 1e-15);
    EXPECT_NEAR(a.Cell(3, 2), 0.0, 1e-15);

    // The second pivot is 1 - 2^2 = -3, whose root is NaN; nothing is thrown, so a caller has to
    // look for NaN itself. Row 1 is still valid.
    Matrix b = MakeMatrix(2, 2, {1, 2, 2, 1});
    b.Cholesky();
    EXPECT_EQ(b.Cell(1, 2), 2.0);
    EXPECT_TRUE(std::isnan(b.Cell(2, 2)));
}

TEST(MatrixCholesky, AgreesWithROnACorrelationMatrix)
{
    const ReferenceValues& r = ReferenceValues::Get();
    Matrix a = r.MatrixOf("cor5");
    a.Cholesky();
    const Matrix u = r.MatrixOf("cor5.chol");
    // Only the upper triangle is compared, since that is where the factor lies.
    for (int i = 1; i <= 5; ++i)
        for (int j = i; j <= 5; ++j) EXPECT_NEAR(a.Cell(i, j), u.Cell(i, j), 1e-12) << i << ", " << j;
}
