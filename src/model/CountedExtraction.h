#pragma once
// Extractions whose values carry their rows' counts (DataModel::CountOf: 1 each when the
// data set names no counts), for the computations that take each row as that many
// observations. A row counted 0 stands for no observation: it is left out, and the number
// of rows so left out is kept for the window to say.
#include "model/Extraction.h"
#include "numerics/CountedPairs.h"
#include "numerics/CountedValues.h"

#include <vector>

namespace Extraction {

struct CountedColumn {
    Numerics::CountedValues Sample;
    int RowsCountedZero = 0;
};

// The values from index 1 with their rows beside them (an extraction's Values and Rows),
// each with its row's count.
CountedColumn WithCounts(const DataModel& data, const std::vector<double>& values, const std::vector<int>& rows);
// Numerical(data, v, transform) with counts.
CountedColumn CountedNumerical(const DataModel& data, int v, const QString& transform);

struct CountedBi {
    Numerics::CountedPairs Pairs;
    int RowsCountedZero = 0;
};
// Pairs (an extraction's X, Y and Rows) with each row's count.
CountedBi WithCounts(const DataModel& data, const Pairs& pairs);

struct CountedLevels {
    std::vector<Numerics::CountedValues> Samples; // one per level of g, from 1
    int RowsCountedZero = 0;
};
// NumericalByLevel(data, v, g, transform) with counts.
CountedLevels CountedByLevel(const DataModel& data, int v, int g, const QString& transform);

// The sentence a window adds where it lists its n when rows counted 0 were left out:
// "3 rows counted 0 are left out." (empty for none).
QString CountedZeroSentence(int rows);

} // namespace Extraction
