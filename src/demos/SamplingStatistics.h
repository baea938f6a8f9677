#pragma once
// The resampling of the sampling variability simulation: samples drawn with replacement,
// each observation number 1 + floor(N u) for a uniform u of the platform's random source,
// the statistics of each sample as numbers, and then as one row of texts per sample.
#include <QString>
#include <QStringView>

#include <vector>

class CellColumn;

namespace SamplingStatistics {

// A table for a new data window: headings, one column of cell texts per heading, a title.
struct Table {
    std::vector<QString> Headings;
    std::vector<std::vector<QString>> Columns;
    QString Title;
};

// A draw from 1 .. count (count >= 1), never 0 and never above count.
int Draw(int count);

// Whether the cell of each row 1 .. rows of a sheet column reads as text by same (index 0
// unused; an empty cell, or a row past the column, reads as the empty text): each distinct
// text of the column is compared once, rather than a text made for each of a million rows.
std::vector<char> CellsReading(const CellColumn& column, int rows, const QString& text,
                               bool (*same)(QStringView, QStringView));
// The statistics of the samples as numbers, one per sample, from index 0.
// 1000 sample proportions of the hits among n draws from hits (used from index 1, whether
// each observation is of category).
std::vector<double> SampleProportions(const std::vector<char>& hits, int n);
// 1000 samples of n values (used from index 1, at least one): mean and sd, z and t; z and t
// standardise by the values' mean and sd (divisor M - 1), t by the sample's own sd.
struct SampleMeans {
    std::vector<double> Mean, Sd, Z, T;
};
SampleMeans SampleMeansOf(const std::vector<double>& values, int n);
// 100 least-squares lines of y on x through n drawn pairs (used from index 1, at least one).
struct SampleLines {
    std::vector<double> Intercept, Slope;
};
SampleLines SampleLinesOf(const std::vector<double>& x, const std::vector<double>& y, int n);

// Their tables: proportions with four decimals; mean and sd to four significant figures, z
// and t with two decimals; intercept and slope with two decimals.
Table ProportionsTable(const std::vector<double>& proportions, const QString& category);
Table MeansTable(const SampleMeans& means, const QString& response);
Table LinesTable(const SampleLines& lines);

// The samples drawn and their table, in one step.
Table Proportions(const std::vector<char>& hits, const QString& category, int n);
Table Means(const std::vector<double>& values, const QString& response, int n);
Table Lines(const std::vector<double>& x, const std::vector<double>& y, int n);

} // namespace SamplingStatistics
