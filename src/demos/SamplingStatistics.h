#pragma once
// The resampling of the sampling variability simulation: samples drawn with replacement,
// each observation number 1 + floor(N u) for a uniform u of the platform's random source,
// the statistics of each sample as numbers, and then as one row of texts per sample. On a
// table given as counts the N observations are those the counts stand for (ObservationDraw),
// so that the same uniform numbers draw the same values as on the table with each row
// repeated its count times in place.
#include "numerics/CountedPairs.h"
#include "numerics/CountedValues.h"

#include <QString>
#include <QStringView>

#include <vector>

class CellColumn;
class DataModel;

namespace SamplingStatistics {

// A table for a new data window: headings, one column of cell texts per heading, a title.
struct Table {
    std::vector<QString> Headings;
    std::vector<std::vector<QString>> Columns;
    QString Title;
};

// A draw from 1 .. count (count >= 1), never 0 and never above count.
int Draw(int count);

// Draws of a row with replacement from rows that each stand for their count of observations:
// observation k = 1 + floor(N u) of the N the counts sum to, in the row whose running count
// first reaches k; so row i comes with probability count(i) / N and a row counted 0 never.
// With every count 1 it is Draw(rows).
class ObservationDraw {
public:
    // counts(1 .. rows), whole numbers of 0 or more, N above 0; empty: each of rows once.
    ObservationDraw(std::vector<double> counts, int rows);
    // A row 1 .. rows.
    int Next() const;
    // The observations N: the counts' sum, else the rows.
    double Observations() const;

private:
    std::vector<double> running_; // the running counts from index 1; empty: each row once
    int rows_ = 0;
};

// What a window drawing with ObservationDraw says while the data set's counts are in force.
QString DrawnFromCountsSentence();

// Each row's count from index 1 (rows 1 .. rows) where the data set names counts; else empty.
std::vector<double> RowCounts(const DataModel& data, int rows);

// Whether the cell of each row 1 .. rows of a sheet column reads as text by same (index 0
// unused; an empty cell, or a row past the column, reads as the empty text): each distinct
// text of the column is compared once, rather than a text made for each of a million rows.
std::vector<char> CellsReading(const CellColumn& column, int rows, const QString& text,
                               bool (*same)(QStringView, QStringView));
// The statistics of the samples as numbers, one per sample, from index 0.
// 1000 sample proportions of the hits among n draws from hits (used from index 1, whether
// each row is of category), each row drawn as its count says (draw).
std::vector<double> SampleProportions(const std::vector<char>& hits, const ObservationDraw& draw, int n);
// 1000 samples of n observations of the values (used from index 1, at least one, with
// positive counts): mean and sd, z and t; z and t standardise by the observations' mean and
// sd (divisor M - 1), t by the sample's own sd.
struct SampleMeans {
    std::vector<double> Mean, Sd, Z, T;
};
SampleMeans SampleMeansOf(const Numerics::CountedValues& values, int n);
// 100 least-squares lines of y on x through n drawn observations of the pairs (used from
// index 1, at least one, with positive counts).
struct SampleLines {
    std::vector<double> Intercept, Slope;
};
SampleLines SampleLinesOf(const Numerics::CountedPairs& pairs, int n);

// Their tables: proportions with four decimals; mean and sd to four significant figures, z
// and t with two decimals; intercept and slope with two decimals.
Table ProportionsTable(const std::vector<double>& proportions, const QString& category);
Table MeansTable(const SampleMeans& means, const QString& response);
Table LinesTable(const SampleLines& lines);

// The samples drawn and their table, in one step.
Table Proportions(const std::vector<char>& hits, const ObservationDraw& draw, const QString& category, int n);
Table Means(const Numerics::CountedValues& values, const QString& response, int n);
Table Lines(const Numerics::CountedPairs& pairs, int n);

} // namespace SamplingStatistics
