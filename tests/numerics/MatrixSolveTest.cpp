#include "MatrixBuilders.h"
#include "ReferenceValues.h"

#include "numerics/Matrix.h"
#include "platform/TestDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SolveCase {
    const char* name;
    int order;
    std::vector<double> entries;  // by rows
    std::vector<double> b;        // items
    std::vector<double> solution; // items
    std::vector<double> inverse;  // by rows, what Invert leaves in Cell
};

Matrix FromRows(int order, const std::vector<double>& entries)
{
    Matrix m(order, order);
    for (int i = 1; i <= order; ++i)
        for (int j = 1; j <= order; ++j) m.Cell(i, j) = entries.at(static_cast<std::size_t>((i - 1) * order + j - 1));
    return m;
}

DoubleVector FromItems(const std::vector<double>& items)
{
    DoubleVector v;
    v.Element.insert(v.Element.end(), items.begin(), items.end());
    return v;
}

} // namespace

// Singular systems pass over columns without a usable pivot (|entry| > 1e-7 of the largest
// entry, first usable row) and report nothing; scaling a system changes none of the choices.
TEST(MatrixSolve, WorkedSystemsAndInverses)
{
    const SolveCase cases[] = {
        {"exchange", 2, {0, 1, 1, 0}, {5, 7}, {7, 5}, {0, 1, 1, 0}},
        {"singular", 2, {1, 1, 1, 1}, {2, 3}, {2, 1}, {0, 1, 1, -1}},
        {"singular, scaled down by 2^30", 2, {0x1p-30, 0x1p-30, 0x1p-30, 0x1p-30}, {2, 3}, {0x1p31, 1},
         {0, 0x1p30, 1, -1}},
        {"first column empty", 3, {0, 1, 2, 0, 3, 4, 0, 5, 7}, {1, 2, 3}, {1, 2, -1}, {}},
        {"well conditioned", 3, {4, -2, 1, -2, 4, -2, 1, -2, 4}, {11, -16, 17}, {1, -2, 3},
         {12.0 / 36, 6.0 / 36, 0, 6.0 / 36, 15.0 / 36, 6.0 / 36, 0, 6.0 / 36, 12.0 / 36}},
    };
    for (const SolveCase& c : cases) {
        Platform::RecordingMessageBox messages;
        Matrix a = FromRows(c.order, c.entries);
        const std::optional<DoubleVector> x = a.Solve(FromItems(c.b));
        ASSERT_TRUE(x.has_value()) << c.name;
        ASSERT_EQ(x->Number(), c.order) << c.name;
        for (int i = 1; i <= c.order; ++i)
            EXPECT_NEAR(x->Element[static_cast<std::size_t>(i)], c.solution.at(static_cast<std::size_t>(i - 1)), 1e-12)
                << c.name << " x" << i;
        for (int i = 1; i <= c.order; ++i)
            for (int j = 1; j <= c.order; ++j)
                EXPECT_EQ(a.Cell(i, j), c.entries.at(static_cast<std::size_t>((i - 1) * c.order + j - 1)))
                    << c.name << ": Solve leaves Cell unchanged";
        if (!c.inverse.empty()) {
            a.Invert();
            for (int i = 1; i <= c.order; ++i)
                for (int j = 1; j <= c.order; ++j)
                    EXPECT_NEAR(a.Cell(i, j), c.inverse.at(static_cast<std::size_t>((i - 1) * c.order + j - 1)), 1e-12)
                        << c.name << " inverse (" << i << ", " << j << ")";
            EXPECT_EQ(a.Temp.UBound2(), 2 * c.order) << c.name;
        }
        EXPECT_TRUE(messages.Sentences.empty()) << c.name;
    }
}

// A pivot of 1e-6 is usable, and the first usable row wins over the larger entry below it: the
// solution carries the rounding of dividing by 1e-6, which a row exchange would have avoided.
TEST(MatrixSolve, FirstUsablePivotIsTakenNotTheLargest)
{
    Matrix a = MakeMatrix(2, 2, {1e-6, 1, 1, 1});
    const DoubleVector x = a.Solve(VectorOf({1, 2})).value();
    const double row1 = 1 / 1e-6, y1 = 1 / 1e-6;       // row 1 scaled by its pivot
    const double x2 = (2 - y1) / (1 - row1);           // row 2 after elimination, scaled
    EXPECT_EQ(x.Element[2], x2);
    EXPECT_EQ(x.Element[1], y1 - row1 * x2);
    EXPECT_NE(x.Element[1], 1 / (1 - 1e-6)); // the exchanged order would round differently
    EXPECT_NEAR(x.Element[1], 1 / (1 - 1e-6), 1e-10);
}

// Entries all at or below 1e-7: a relative pivot test solves the system an absolute one would
// pass over entirely.
TEST(MatrixSolve, TinyNonsingularSystemIsSolved)
{
    Matrix a = MakeMatrix(2, 2, {1e-7, -1e-8, 0, 5e-8});
    const DoubleVector x = a.Solve(VectorOf({3, 4})).value();
    EXPECT_NEAR(x.Element[1], 3.8e7, 1e-15 * 3.8e7);
    EXPECT_NEAR(x.Element[2], 8e7, 1e-15 * 8e7);
    a.Invert();
    const double inverse[] = {1e7, 2e6, 0, 2e7};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            const double e = inverse[(i - 1) * 2 + j - 1];
            EXPECT_NEAR(a.Cell(i, j), e, 1e-15 * std::abs(e)) << i << ", " << j;
        }
}

// The computing routine only returns nothing; the window that called it shows the message.
TEST(MatrixSolve, WrongLengthReturnsNothingAndChangesNothing)
{
    Platform::RecordingMessageBox messages;
    Matrix a = MakeMatrix(2, 2, {2, 1, 1, 3});
    a.TempCopy();
    a.Temp(1, 1) = 42;
    EXPECT_FALSE(a.Solve(VectorOf({1, 2, 3})).has_value());
    EXPECT_TRUE(messages.Sentences.empty());
    EXPECT_STREQ(Matrix::CouldNotSolveMessage, "Could not solve matrix equation.");
    EXPECT_EQ(a.Temp(1, 1), 42.0);
    EXPECT_EQ(a.Cell(1, 1), 2.0);
}

TEST(MatrixSolve, SolutionSurvivesTheLaterInversion)
{
    Matrix a = MakeMatrix(2, 2, {2, 1, 1, 3});
    const DoubleVector x = a.Solve(VectorOf({3, 5})).value();
    a.Invert();
    EXPECT_NEAR(x.Element[1], 0.8, 1e-15);
    EXPECT_NEAR(x.Element[2], 1.4, 1e-15);
    EXPECT_NEAR(a.Cell(1, 1), 0.6, 1e-15);
    EXPECT_NEAR(a.Cell(1, 2), -0.2, 1e-15);
}

TEST(MatrixSolve, NonSquareInversionThrows)
{
    Matrix a(2, 3);
    EXPECT_THROW(a.Invert(), std::invalid_argument);
}

TEST(MatrixSolve, AgreesWithROnACorrelationMatrix)
{
    const ReferenceValues& r = ReferenceValues::Get();
    Matrix a = r.MatrixOf("cor5");
    DoubleVector b;
    b.Element = r.Array("cor5.b");
    const DoubleVector x = a.Solve(b).value();
    ExpectArrayNear(x.Element, r.Array("cor5.solution"), 1e-10, "solution");
    a.Invert();
    ExpectMatrixNear(a, r.MatrixOf("cor5.inverse"), 1e-10, "inverse");
}
