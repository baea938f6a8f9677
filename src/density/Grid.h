#pragma once
// A two-dimensional array of Doubles used from (1, 1): Resize(rows, columns) gives upper bounds
// rows and columns, with row 0 and column 0 present and unused, every cell 0. Stored by columns,
// so that a column (the first index running) is contiguous.
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace KernelDensityEstimation {

class Grid {
public:
    Grid() = default;
    Grid(int rows, int columns) { Resize(rows, columns); }

    // New upper bounds, every cell 0; a negative bound leaves the grid empty.
    void Resize(int rows, int columns)
    {
        if (rows < 0 || columns < 0) rows = columns = -1;
        Rows = rows;
        Columns = columns;
        Cells.assign(static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(columns + 1), 0.0);
    }

    int UBound1() const { return Rows; }
    int UBound2() const { return Columns; }

    double& operator()(int i, int j) { return Cells[Index(i, j)]; }
    double operator()(int i, int j) const { return Cells[Index(i, j)]; }

    // Elements 0..UBound1() of column j, contiguous.
    double* Column(int j) { return Cells.data() + Index(0, j); }

    bool operator==(const Grid& other) const = default;

private:
    std::size_t Index(int i, int j) const
    {
#if defined(_GLIBCXX_ASSERTIONS)
        if (i < 0 || i > Rows || j < 0 || j > Columns) std::abort();
#endif
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(Rows + 1) + static_cast<std::size_t>(i);
    }

    int Rows = -1;
    int Columns = -1;
    std::vector<double> Cells;
};

} // namespace KernelDensityEstimation
