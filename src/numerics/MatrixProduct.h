#pragma once
// The one way the matrix routines form a product: each entry from a fresh sum that starts at
// 0.0 and adds left(i, k) * right(k, j) for k = 1..inner in ascending order. Results that are
// symmetric are computed in full, not mirrored.
#include "numerics/Matrix.h"

template <class Left, class Right>
Matrix ProductOf(int rows, int columns, int inner, Left left, Right right)
{
    Matrix result(rows, columns);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) {
            double s = 0.0;
            for (int k = 1; k <= inner; ++k) s += left(i, k) * right(k, j);
            result.Cell(i, j) = s;
        }
    return result;
}
