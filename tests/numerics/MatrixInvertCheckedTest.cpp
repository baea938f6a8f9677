// The inversion that tells a full inverse from the partial result of a singular matrix,
// and leaves in Cell exactly what the silent inversion leaves.
#include "MatrixBuilders.h"

#include "numerics/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct InvertCase {
    const char* name;
    int order;
    std::initializer_list<double> byRows;
    bool full;
};

} // namespace

TEST(MatrixInvertChecked, TellsAFullInverseFromAPartialOne)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const InvertCase cases[] = {
        {"exchange", 2, {0, 1, 1, 0}, true},
        {"well conditioned", 3, {4, -2, 1, -2, 4, -2, 1, -2, 4}, true},
        {"entries all at or below 1e-7", 2, {1e-7, -1e-8, 0, 5e-8}, true},
        {"a pivot found only after a passed-over column", 3, {0, 1, 2, 0, 3, 4, 0, 5, 7}, false},
        // The identity beside the matrix always completes the rank of the pair: only the
        // matrix's own columns may count.
        {"equal rows", 2, {1, 1, 1, 1}, false},
        {"equal rows scaled down by 2^30", 2, {0x1p-30, 0x1p-30, 0x1p-30, 0x1p-30}, false},
        {"third row the sum of the others", 3, {2, 1, 0, 1, 3, 1, 3, 4, 1}, false},
        {"a value that is not a number", 2, {1, nan, 0, 1}, false},
        {"nothing to invert", 0, {}, true},
    };
    for (const InvertCase& c : cases) {
        Matrix checked = MakeMatrix(c.order, c.order, c.byRows);
        Matrix silent = MakeMatrix(c.order, c.order, c.byRows);
        EXPECT_EQ(checked.InvertChecked(), c.full) << c.name;
        silent.Invert();
        for (int i = 1; i <= c.order; ++i)
            for (int j = 1; j <= c.order; ++j) {
                const double a = checked.Cell(i, j), b = silent.Cell(i, j);
                EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << c.name << " (" << i << ", " << j << ")";
            }
    }
}
