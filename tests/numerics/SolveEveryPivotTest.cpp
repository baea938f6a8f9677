// The solve that gives nothing for a singular system: the same answer as Matrix::Solve when
// every column finds its pivot, nothing when one is passed over.
#include "numerics/Matrix.h"
#include "numerics/SolveEveryPivot.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Matrix Square(int order, const std::vector<double>& rows)
{
    Matrix m(order, order);
    for (int i = 1; i <= order; ++i)
        for (int j = 1; j <= order; ++j) m.Cell(i, j) = rows.at(static_cast<std::size_t>((i - 1) * order + j - 1));
    return m;
}

DoubleVector Items(const std::vector<double>& items)
{
    DoubleVector v;
    v.Element.insert(v.Element.end(), items.begin(), items.end());
    return v;
}

} // namespace

TEST(SolveEveryPivot, GivesSolvesAnswerOrNothingForASingularSystem)
{
    struct Case {
        const char* name;
        int order;
        std::vector<double> rows, b;
        bool solved;
    };
    const Case cases[] = {
        {"exchange of rows", 2, {0, 1, 1, 0}, {5, 7}, true},
        {"well conditioned", 3, {4, -2, 1, -2, 4, -2, 1, -2, 4}, {11, -16, 17}, true},
        {"tiny but regular", 2, {1e-200, 0, 0, 3e-201}, {1, 2}, true},
        {"equal rows", 2, {1, 1, 1, 1}, {2, 3}, false},
        {"first column empty", 3, {0, 1, 2, 0, 3, 4, 0, 5, 7}, {1, 2, 3}, false},
        {"last column a sum of the others", 3, {2, 1, 3, 1, 3, 4, 3, 4, 7}, {1, 2, 3}, false},
        {"below the pivot bound", 2, {1, 0, 0, 1e-9}, {1, 1}, false},
    };
    for (const Case& c : cases) {
        Matrix a = Square(c.order, c.rows);
        Matrix plain = Square(c.order, c.rows);
        const std::optional<DoubleVector> x = Numerics::SolveEveryPivot(a, Items(c.b));
        EXPECT_EQ(x.has_value(), c.solved) << c.name;
        if (!x) continue;
        const std::optional<DoubleVector> expected = plain.Solve(Items(c.b));
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(x->Element, expected->Element) << c.name;
    }
    // A right-hand side of the wrong length gives nothing, as Solve does.
    Matrix a = Square(2, {1, 0, 0, 1});
    EXPECT_FALSE(Numerics::SolveEveryPivot(a, Items({1, 2, 3})).has_value());
}
