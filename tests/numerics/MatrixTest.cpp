/*
 * Checks how Matrix stores its entries and forms its products, mostly on small integer matrices
 * whose results can be worked by hand and compared exactly. Entries are addressed from 1, while
 * row and column 0 exist in storage but take no part in the products. The product methods return
 * new objects, except RightMultiply, which overwrites Cell and moves the former entries to Temp.
 * Factors longer than needed are cut to length, and shorter ones throw.
 */
#include "MatrixBuilders.h"

#include "numerics/Matrix.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(MatrixStorage, NewMatrixHoldsZerosWithRowAndColumnZero)
{
    Matrix m(3, 2);
    EXPECT_EQ(m.Rows, 3);
    EXPECT_EQ(m.Columns, 2);
    // Cells() gives 3 here, the upper bound of the rows, not the 6 entries.
    EXPECT_EQ(m.Cells(), 3);
    EXPECT_EQ(m.Cell.UBound2(), 2);
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 2; ++j) EXPECT_EQ(m.Cell(i, j), 0.0);
}

TEST(MatrixStorage, ZeroClearsOnlyTheEntries)
{
    Matrix m = MakeMatrix(2, 2, {1, 2, 3, 4});
    m.Cell(0, 1) = 9; // row 0 is not an entry
    m.Zero();
    EXPECT_EQ(m.Cell(1, 1), 0.0);
    EXPECT_EQ(m.Cell(2, 2), 0.0);
    EXPECT_EQ(m.Cell(0, 1), 9.0);
    EXPECT_EQ(m.Rows, 2);
}

TEST(MatrixStorage, CopySharesNothing)
{
    Matrix a = MakeMatrix(2, 2, {1, 2, 3, 4});
    // Temp is filled first, so that the empty Temp of the copy below shows it was left out.
    a.TempCopy();
    Matrix b = a.Copy();
    EXPECT_EQ(b.Temp.UBound1(), -1); // only the entries are copied
    // Each matrix is changed in a different entry and the other one read there, which would expose
    // shared storage in either direction.
    b.Cell(1, 1) = 10;
    a.Cell(2, 2) = 40;
    EXPECT_EQ(a.Cell(1, 1), 1.0);
    EXPECT_EQ(b.Cell(2, 2), 4.0);
}

TEST(MatrixProducts, TransposeProductsAreFullAndSymmetric)
{
    const Matrix a = MakeMatrix(2, 3, {1, 2, 3, 4, 5, 6});
    const Matrix aat = a.MultiplyByTranspose();
    const Matrix ata = a.LeftMultiplyByTranspose();
    ASSERT_EQ(aat.Rows, 2);
    ASSERT_EQ(aat.Columns, 2);
    ASSERT_EQ(ata.Rows, 3);
    // For example, entry (1, 2) of A A' is 1*4 + 2*5 + 3*6 = 32, and entry (1, 3) of A' A is 1*3 +
    // 4*6 = 27.
    const double expectedAat[2][2] = {{14, 32}, {32, 77}};
    const double expectedAta[3][3] = {{17, 22, 27}, {22, 29, 36}, {27, 36, 45}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) EXPECT_EQ(aat.Cell(i, j), expectedAat[i - 1][j - 1]);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(ata.Cell(i, j), expectedAta[i - 1][j - 1]);
}

TEST(MatrixProducts, VectorProductsReadOnlyTheirLength)
{
    const Matrix a = MakeMatrix(2, 3, {1, 2, 3, 4, 5, 6});
    // The 99 lies past the three columns and must not count: 1 - 3 = -2 and 4 - 6 = -2.
    const DoubleVector ax = a.RightMultiplyVector(Items({1, 0, -1, 99}));
    ASSERT_EQ(ax.Number(), 2);
    EXPECT_EQ(ax.Element[1], -2.0);
    EXPECT_EQ(ax.Element[2], -2.0);
    const DoubleVector va = a.LeftMultiplyVector(VectorOf({1, 2, 99}));
    ASSERT_EQ(va.Number(), 3);
    EXPECT_EQ(va.Element[1], 9.0);
    EXPECT_EQ(va.Element[2], 12.0);
    EXPECT_EQ(va.Element[3], 15.0);
    EXPECT_EQ(va.Element[0], 0.0);
}

// v' A over thousands of columns, taken a stretch of columns at a time: each entry is the
// sum down its column from 0.0 in the order of the rows, to the last bit, on every side of a
// stretch's edge.
TEST(MatrixProducts, LeftProductOfAWideMatrixSumsEachColumnInOrder)
{
    const int columns = 2500;
    Matrix a(3, columns);
    // Most of these fractions are inexact in binary, so adding the rows in another order could
    // change the last bits.
    for (int i = 1; i <= columns; ++i)
        for (int j = 1; j <= 3; ++j) a.Cell(j, i) = 1.0 / (i + 7.0 * j) + (i % 13) * 1e-3;
    const DoubleVector v = VectorOf({0.1, -3.7, 2.2});
    const DoubleVector va = a.LeftMultiplyVector(v);
    ASSERT_EQ(va.Number(), columns);
    for (int i = 1; i <= columns; ++i) {
        double sum = 0.0;
        for (int j = 1; j <= 3; ++j) sum += a.Cell(j, i) * v.Element[static_cast<std::size_t>(j)];
        ASSERT_EQ(va.Element[static_cast<std::size_t>(i)], sum) << i;
    }
}

TEST(MatrixProducts, EmptyDimensionsGiveZeros)
{
    const Matrix noColumns(2, 0);
    const Matrix aat = noColumns.MultiplyByTranspose();
    ASSERT_EQ(aat.Rows, 2);
    EXPECT_EQ(aat.Cell(2, 1), 0.0);
    const Matrix noRows(0, 3);
    // Sums over no rows are 0, and the result still has one item per column.
    const DoubleVector v = noRows.LeftMultiplyVector(DoubleVector{});
    ASSERT_EQ(v.Number(), 3);
    EXPECT_EQ(v.Element[3], 0.0);
}

TEST(MatrixProducts, RightMultiplyInPlaceKeepsThePreviousEntriesInTemp)
{
    Matrix a = MakeMatrix(2, 2, {1, 2, 3, 4});
    a.RightMultiply(MakeMatrix(2, 2, {1, 0, 0, 1}));
    EXPECT_EQ(a.Cell(1, 2), 2.0);
    EXPECT_EQ(a.Temp(2, 1), 3.0);

    a.RightMultiply(MakeMatrix(2, 2, {0, 1, 1, 0})); // swaps the columns
    EXPECT_EQ(a.Cell(1, 1), 2.0);
    EXPECT_EQ(a.Cell(2, 2), 3.0);

    Matrix square = MakeMatrix(2, 2, {1, 2, 3, 4});
    // Entry (1, 2) is 1*2 + 2*4 = 10; reading the already replaced 7 at (1, 1) would give 7*2 +
    // 2*4 = 22.
    square.RightMultiply(square); // by itself: the previous entries on both sides
    EXPECT_EQ(square.Cell(1, 1), 7.0);
    EXPECT_EQ(square.Cell(1, 2), 10.0);
    EXPECT_EQ(square.Cell(2, 1), 15.0);
    EXPECT_EQ(square.Cell(2, 2), 22.0);
}

TEST(MatrixProducts, ShortFactorsThrowInsteadOfReadingPastTheEnd)
{
    Matrix a = MakeMatrix(2, 3, {1, 2, 3, 4, 5, 6});
    EXPECT_THROW(a.RightMultiplyVector(Items({1, 2})), std::out_of_range);
    EXPECT_THROW(a.LeftMultiplyVector(VectorOf({1})), std::out_of_range);
    // Three columns need a factor of three rows; the entries must survive the exception.
    EXPECT_THROW(a.RightMultiply(Matrix(2, 2)), std::out_of_range);
    EXPECT_EQ(a.Cell(2, 3), 6.0);
}
