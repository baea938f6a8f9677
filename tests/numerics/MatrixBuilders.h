#pragma once
// Small builders for the matrix tests: a Matrix from rows of numbers, and arrays and
// DoubleVectors used from index 1 from their items.
#include "numerics/DoubleVector.h"
#include "numerics/Matrix.h"

#include <initializer_list>
#include <vector>

inline Matrix MakeMatrix(int rows, int columns, std::initializer_list<double> byRows)
{
    Matrix m(rows, columns);
    auto value = byRows.begin();
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) m.Cell(i, j) = *value++;
    return m;
}

inline std::vector<double> Items(std::initializer_list<double> items)
{
    std::vector<double> a{0.0};
    a.insert(a.end(), items);
    return a;
}

inline DoubleVector VectorOf(std::initializer_list<double> items)
{
    DoubleVector v;
    v.Element = Items(items);
    return v;
}
