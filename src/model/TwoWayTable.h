#pragma once
// A contingency table of two categorical variables of a data window: counts, sums, sums of
// squares and means of an optional numeric variable per cell, with margins, totals and
// maxima; rows and columns in level order. Each row counts once, or as its count of
// observations when Weight asks for the counts (the counts, totals and margins are then
// sums of counts, whole numbers exact up to 2^53). Create a new table for every fill. Without a
// value variable the sums and sums of squares are the counts, and the three fields share
// one matrix. A table past MaxCells cells is not built: the fill is refused.
#include "model/RowWeight.h"
#include "numerics/Matrix.h"

#include <QString>

#include <memory>
#include <vector>

class DataModel;

class TwoWayTable {
public:
    std::shared_ptr<Matrix> Counts;  // none until filled
    std::vector<QString> Row{QString()};
    std::vector<QString> Column{QString()};
    double Total = 0;
    double MaxCount = 0;
    std::vector<double> ColumnTotal{0.0};
    std::vector<double> RowTotal{0.0};
    int Columns = 0;  // columns with at least one observation
    int Rows = 0;     // rows with at least one observation
    std::shared_ptr<Matrix> Sums;
    double MaxSum = 0.0;
    std::vector<double> ColumnCount{0.0};
    std::vector<double> RowCount{0.0};
    double TotalSum = 0.0;
    std::shared_ptr<Matrix> SSQs;
    double TotalSSQ = 0.0;
    std::shared_ptr<Matrix> Means;
    double MaxMean = 0.0;
    // The fill was refused: the two variables' levels would pass MaxCells. Nothing is
    // counted and the matrices have no cells.
    bool Refused = false;
    // How a fill counts each row: set before filling.
    RowWeight Weight = RowWeight::Once;

    // The most cells a table is built with: its matrices stay within a few hundred MB.
    static constexpr long long MaxCells = 10'000'000;
    static bool Fits(int rows, int columns) { return static_cast<long long>(rows) * columns <= MaxCells; }
    // The refusal, naming the sizes: "Too many levels to tabulate: 50000 × 50000."
    static QString TooManyLevels(int rows, int columns);
    // The refusal of this table's fill: the numbers of levels of its two variables.
    QString Refusal() const { return TooManyLevels(static_cast<int>(Row.size()) - 1, static_cast<int>(Column.size()) - 1); }

    // Row variable a and column variable b (categorical indices), value variable v (a
    // numeric index; below 1 for counts only). An index out of range is a variable with no
    // levels: nothing is counted.
    void TwoWayTableData(const DataModel& data, int a, int b, int v);
    // As TwoWayTableData, counting only observations with level k of categorical variable g
    // (g = 0: no restriction; g < 0: nothing); fills Counts, Sums, labels, margins only.
    void TwoWayTableDataByGroup(const DataModel& data, int a, int b, int v, int g, int k);

private:
    void Fill(const DataModel& data, int a, int b, int v, int g, int k, bool full);
};
