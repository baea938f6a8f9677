#pragma once
// The resampling of the sampling variability simulation: samples drawn with replacement,
// each observation number 1 + floor(N u) for a uniform u of the platform's random source,
// and one row of text statistics per sample.
#include <QString>

#include <vector>

namespace SamplingStatistics {

// A table for a new data window: headings, one column of cell texts per heading, a title.
struct Table {
    std::vector<QString> Headings;
    std::vector<std::vector<QString>> Columns;
    QString Title;
};

// A draw from 1 .. count (count >= 1), never 0 and never above count.
int Draw(int count);

// 1000 sample proportions (four decimals) of the texts equal to category among n draws
// from cells (used from index 1).
Table Proportions(const std::vector<QString>& cells, const QString& category, int n);
// 1000 samples of n values (used from index 1, at least one): mean and sd to four
// significant figures, z and t with two decimals; z and t standardise by the values' mean
// and sd (divisor M - 1), t by the sample's own sd.
Table Means(const std::vector<double>& values, const QString& response, int n);
// 100 least-squares lines of y on x through n drawn pairs (used from index 1, at least one):
// intercept and slope with two decimals.
Table Lines(const std::vector<double>& x, const std::vector<double>& y, int n);

} // namespace SamplingStatistics
