/*
 * Takes the parallel arrays of an ordinary extraction, walks them from index 1 and looks up each
 * entry's count in the data model by its row number. An entry whose count is not above zero is
 * dropped from the values and counts together, so the two stay aligned, and the drop is tallied
 * for CountedZeroSentence to report.
 */
#include "model/CountedExtraction.h"

#include "numerics/Arrays.h"

#include <algorithm>

namespace Extraction {

using Arrays::At;

CountedColumn WithCounts(const DataModel& data, const std::vector<double>& values, const std::vector<int>& rows)
{
    CountedColumn column;
    const int n = std::min(UBound(values), UBound(rows));
    column.Sample.Values.reserve(At(std::max(n, 0)) + 1);
    column.Sample.Counts.reserve(At(std::max(n, 0)) + 1);
    for (int i = 1; i <= n; ++i) {
        const double count = data.CountOf(rows[At(i)]);
        // Written as a negation so that a NaN count is left out too, along with zero and negative
        // ones.
        if (!(count > 0)) {
            ++column.RowsCountedZero;
            continue;
        }
        column.Sample.Values.push_back(values[At(i)]);
        column.Sample.Counts.push_back(count);
    }
    return column;
}

CountedColumn CountedNumerical(const DataModel& data, int v, const QString& transform)
{
    const Column column = Numerical(data, v, transform);
    return WithCounts(data, column.Values, column.Rows);
}

CountedBi WithCounts(const DataModel& data, const Pairs& pairs)
{
    CountedBi counted;
    const int n = std::min({UBound(pairs.X), UBound(pairs.Y), UBound(pairs.Rows)});
    for (int i = 1; i <= n; ++i) {
        const double count = data.CountOf(pairs.Rows[At(i)]);
        if (!(count > 0)) {
            ++counted.RowsCountedZero;
            continue;
        }
        counted.Pairs.X.push_back(pairs.X[At(i)]);
        counted.Pairs.Y.push_back(pairs.Y[At(i)]);
        counted.Pairs.Counts.push_back(count);
    }
    return counted;
}

CountedLevels CountedByLevel(const DataModel& data, int v, int g, const QString& transform)
{
    const CodedColumn column = NumericalGroup(data, v, g, transform);
    const int levels = UBound(column.Counts);
    CountedLevels byLevel;
    // Element 0 stays unused, so 3 levels make 4 samples; a level whose rows all drop out keeps an
    // empty sample at its code.
    byLevel.Samples.resize(At(std::max(levels, 0)) + 1);
    const int n = std::min({UBound(column.Values), UBound(column.Codes), UBound(column.Rows)});
    for (int i = 1; i <= n; ++i) {
        const int code = column.Codes[At(i)];
        // Skipped before its count is read, so a row without a valid level never adds to
        // RowsCountedZero.
        if (code < 1 || code > levels) continue;
        const double count = data.CountOf(column.Rows[At(i)]);
        if (!(count > 0)) {
            ++byLevel.RowsCountedZero;
            continue;
        }
        Numerics::CountedValues& sample = byLevel.Samples[At(code)];
        sample.Values.push_back(column.Values[At(i)]);
        sample.Counts.push_back(count);
    }
    return byLevel;
}

// Takes a RowsCountedZero tally; a negative number reads as none.
QString CountedZeroSentence(int rows)
{
    if (rows <= 0) return {};
    return rows == 1 ? QStringLiteral("1 row counted 0 is left out.")
                     : QStringLiteral("%1 rows counted 0 are left out.").arg(rows);
}

} // namespace Extraction
