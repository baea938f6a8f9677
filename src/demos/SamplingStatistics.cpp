/*
 * Draws rows at random and turns the drawn samples into tables of text. RowCounts and CellsReading
 * prepare a sheet's data, ObservationDraw turns each uniform number into a row, the Sample
 * functions call Next n times per sample and reduce the draws to numbers, and the Table functions
 * format those numbers. Data vectors are used from index 1, while the results hold one entry per
 * sample from index 0. An empty vector of counts means that every row stands for one observation.
 */
#include "demos/SamplingStatistics.h"

#include "model/CellColumn.h"
#include "model/DataModel.h"
#include "numerics/Descriptive.h"
#include "numerics/Fits.h"
#include "numerics/StringRoutines.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace SamplingStatistics {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// With count = 10, u = 0.37 gives 1 + floor(3.7) = 4.
int Draw(int count)
{
    const double u = Platform::Rnd();
    // count u may round up to count itself for u just below 1.
    return static_cast<int>(std::min(1 + std::floor(count * u), static_cast<double>(count)));
}

// Turns the counts into running totals in place: counts 2, 0, 3 for rows 1 to 3 become 0, 2, 2, 5.
// The last total is then N, and Next can find a row by binary search.
ObservationDraw::ObservationDraw(std::vector<double> counts, int rows) : running_(std::move(counts)), rows_(rows)
{
    // An empty vector must stay empty, as that is the mark for uncounted rows. Any other is fitted
    // to rows + 1 elements, rows without a count getting 0.
    running_.resize(running_.empty() ? 0 : static_cast<std::size_t>(std::max(rows, 0)) + 1, 0.0);
    if (!running_.empty()) running_[0] = 0;
    for (std::size_t i = 1; i < running_.size(); ++i) running_[i] += running_[i - 1];
}

double ObservationDraw::Observations() const { return running_.empty() ? rows_ : running_.back(); }

// Uses exactly one uniform number per draw on either path, which keeps the sequence of draws
// comparable between counted and repeated rows.
int ObservationDraw::Next() const
{
    if (running_.empty()) return Draw(rows_);
    const double N = running_.back();
    const double k = std::min(1 + std::floor(N * Platform::Rnd()), N);
    // The first running total that reaches k names the row. With totals 2, 2, 5 and u = 0.5, k = 1
    // + floor(2.5) = 3 and row 3 is found; k = 2 stops at row 1, so row 2, counted 0, is passed
    // over. The search skips index 0 but the distance is taken from it, which makes the result a
    // row number.
    return static_cast<int>(std::lower_bound(running_.begin() + 1, running_.end(), k) - running_.begin());
}

QString DrawnFromCountsSentence()
{
    return QStringLiteral("Each draw is one of the observations the counts stand for: a row is drawn in proportion to its count.");
}

std::vector<double> RowCounts(const DataModel& data, int rows)
{
    // Empty rather than a vector of ones: ObservationDraw then draws straight from the row
    // numbers.
    if (!data.Counted()) return {};
    std::vector<double> counts(static_cast<std::size_t>(std::max(rows, 0)) + 1, 0.0);
    for (int row = 1; row <= rows; ++row) counts[static_cast<std::size_t>(row)] = data.CountOf(row);
    return counts;
}

std::vector<char> CellsReading(const CellColumn& column, int rows, const QString& text,
                               bool (*same)(QStringView, QStringView))
{
    std::vector<char> reading(static_cast<std::size_t>(std::max(rows, 0)) + 1, 0);
    // The answer for an empty cell is the same throughout, so it is found once, before the loop.
    const char empty = same(QStringView(), text);
    // Each code's answer once found (-1 until then).
    std::vector<signed char> byCode(static_cast<std::size_t>(column.Texts()) + 1, -1);
    for (int row = 1; row <= rows; ++row) {
        // Rows are numbered from 1 here, the column's cells from 0.
        const int r = row - 1;
        char& hit = reading[static_cast<std::size_t>(row)];
        // The size is tested first, so KindAt is not asked about a cell past the column's end.
        if (r >= column.Size() || column.KindAt(r) == CellColumn::Kind::Empty) {
            hit = empty;
        } else if (column.KindAt(r) == CellColumn::Kind::Text) {
            // A reference, so that the answer found for this code is kept for later rows: a column
            // with three distinct texts needs at most three comparisons for its text cells.
            signed char& known = byCode[static_cast<std::size_t>(column.Code(r))];
            if (known < 0) known = same(column.TextOfCode(column.Code(r)), text) ? 1 : 0;
            hit = known;
        } else {
            // The remaining kinds have no code to remember an answer by, so the text is made and
            // compared cell by cell.
            hit = same(column.Text(r), text);
        }
    }
    return reading;
}

std::vector<double> SampleProportions(const std::vector<char>& hits, const ObservationDraw& draw, int n)
{
    std::vector<double> proportions;
    proportions.reserve(1000);
    for (int sample = 0; sample < 1000; ++sample) {
        int drawn = 0;
        for (int j = 0; j < n; ++j) drawn += hits[static_cast<std::size_t>(draw.Next())] != 0;
        // The cast prevents integer division: 3 hits in 4 draws give 0.75, not 0.
        proportions.push_back(static_cast<double>(drawn) / n);
    }
    return proportions;
}

// Takes mu and sigma once from all the observations and then reuses them for every sample. n must
// be at least 2, because the sample's own variance divides by n - 1.
SampleMeans SampleMeansOf(const Numerics::CountedValues& values, int n)
{
    // Element 0 of the values is unused, so the number of rows is one less than the size.
    const ObservationDraw draw(values.Counts, static_cast<int>(values.Values.size()) - 1);
    const double mu = Numerics::CountedMean(values);
    const double sigma = Numerics::CountedStandardDeviation(values);
    SampleMeans means;
    for (int sample = 0; sample < 1000; ++sample) {
        // Two sums are enough for both statistics: draws 2, 4, 4, 6 give 16 and 72, hence the mean
        // 4 and the variance (72 - 256 / 4) / 3 = 2.67.
        double sum = 0, squares = 0;
        for (int j = 0; j < n; ++j) {
            const double v = values.Values[static_cast<std::size_t>(draw.Next())];
            sum += v;
            squares += v * v;
        }
        const double mean = sum / n;
        // The one-pass numerator can fall a rounding below 0 for equal values.
        const double sd = std::sqrt(std::max(0.0, squares - sum * sum / n) / (n - 1));
        means.Mean.push_back(mean);
        means.Sd.push_back(sd);
        means.Z.push_back((mean - mu) / (sigma / std::sqrt(n)));
        means.T.push_back((mean - mu) / (sd / std::sqrt(n)));
    }
    return means;
}

SampleLines SampleLinesOf(const Numerics::CountedPairs& pairs, int n)
{
    const ObservationDraw draw(pairs.Counts, static_cast<int>(pairs.X.size()) - 1);
    SampleLines lines;
    // Filled from index 1 for the fit and reused: each sample overwrites all n elements, so
    // nothing of the previous one remains.
    std::vector<double> sx(static_cast<std::size_t>(n) + 1), sy(static_cast<std::size_t>(n) + 1), b;
    for (int sample = 0; sample < 100; ++sample) {
        for (int j = 1; j <= n; ++j) {
            // One draw supplies both x and y. Drawing them separately would break up the pairs and
            // lose the relation the line is meant to show.
            const auto i = static_cast<std::size_t>(draw.Next());
            sx[static_cast<std::size_t>(j)] = pairs.X[i];
            sy[static_cast<std::size_t>(j)] = pairs.Y[i];
        }
        Numerics::LeastSquaresLine(sx, sy, b);
        lines.Intercept.push_back(b[0]);
        lines.Slope.push_back(b[1]);
    }
    return lines;
}

Table ProportionsTable(const std::vector<double>& proportions, const QString& category)
{
    // Columns starts with one empty column, which the loop needs in order to append to Columns[0].
    Table table{{category}, {{}}, QStringLiteral("Sample Proportions of ") + category};
    for (double p : proportions) table.Columns[0].push_back(Text(Numerics::PValue(p)));
    return table;
}

Table MeansTable(const SampleMeans& means, const QString& response)
{
    Table table{{QStringLiteral("Mean ") + response, QStringLiteral("sd ") + response, QStringLiteral("z"),
                 QStringLiteral("t")},
                {{}, {}, {}, {}},
                QStringLiteral("Sample Means from ") + response};
    // SampleMeansOf adds to all four vectors once per sample, so the length of one serves for all.
    // The columns must follow the order of the headings above.
    for (std::size_t k = 0; k < means.Mean.size(); ++k) {
        table.Columns[0].push_back(Text(StringRoutines::EasySigFigs(means.Mean[k])));
        table.Columns[1].push_back(Text(StringRoutines::EasySigFigs(means.Sd[k])));
        table.Columns[2].push_back(Text(StringRoutines::TValue(means.Z[k])));
        table.Columns[3].push_back(Text(StringRoutines::TValue(means.T[k])));
    }
    return table;
}

Table LinesTable(const SampleLines& lines)
{
    Table table{{QStringLiteral("b0"), QStringLiteral("b1")}, {{}, {}}, QStringLiteral("Least-Squares Estimates")};
    for (std::size_t k = 0; k < lines.Intercept.size(); ++k) {
        table.Columns[0].push_back(Text(StringRoutines::TValue(lines.Intercept[k])));
        table.Columns[1].push_back(Text(StringRoutines::TValue(lines.Slope[k])));
    }
    return table;
}

Table Proportions(const std::vector<char>& hits, const ObservationDraw& draw, const QString& category, int n)
{
    return ProportionsTable(SampleProportions(hits, draw, n), category);
}

// Needs no draw from the caller, unlike Proportions, because the values bring their own counts.
Table Means(const Numerics::CountedValues& values, const QString& response, int n)
{
    return MeansTable(SampleMeansOf(values, n), response);
}

Table Lines(const Numerics::CountedPairs& pairs, int n) { return LinesTable(SampleLinesOf(pairs, n)); }

} // namespace SamplingStatistics
