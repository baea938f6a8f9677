/*
 * Compares the levels of a grouping by analysis of variance, by intervals for pairs of level
 * means, and by ranks. Plain samples are first turned into counted ones, so each test has a single
 * implementation. The analysis of variance fills a result struct that the tables, the multiplier
 * and the pair intervals read without returning to the samples; its computed flag, set once the
 * guard is passed, must be checked before the sums of squares and F are used. The pair list holds
 * only a small index and works out a cell's text when the cell is asked for.
 */
#include "analyses/OneWayAnalysis.h"

#include "analyses/ReportNumbers.h"
#include "analyses/OneSampleTests.h"
#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Sorting.h"
#include "numerics/Ranks.h"
#include "numerics/StringRoutines.h"
#include "numerics/StudentizedRange.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using Arrays::At;

namespace Inference {

namespace {

using Reports::Sig;

// Element 0 is converted along with the rest, so a level keeps its number in the counted form.
CountedSamples EachCountedOnce(const Samples& samples)
{
    CountedSamples counted;
    counted.reserve(samples.size());
    for (const std::vector<double>& sample : samples) counted.push_back(Numerics::CountedOnce(sample));
    return counted;
}

// The last index that both arrays have, so a loop over a sample can't read a value without its
// count.
int SampleItems(const Numerics::CountedValues& x) { return std::min(UBound(x.Values), UBound(x.Counts)); }

} // namespace

OneWayAnova OneWayAnalysis(const Samples& samples) { return OneWayAnalysis(EachCountedOnce(samples)); }

KruskalWallis KruskalWallisTest(const Samples& samples) { return KruskalWallisTest(EachCountedOnce(samples)); }

// Works in three passes: the first settles the counts and the one shift that all levels share, the
// second forms the level offsets, and the third sums squares around them. The order matters, as
// each pass reads what the one before has stored.
OneWayAnova OneWayAnalysis(const CountedSamples& samples)
{
    OneWayAnova a;
    const int k = static_cast<int>(samples.size()) - 1;
    // An empty outer vector makes k equal to -1; the max still leaves the unused slot 0 in each
    // array.
    a.counts.assign(At(std::max(k, 0) + 1), 0.0);
    a.means.assign(At(std::max(k, 0) + 1), 0.0);
    a.offsets.assign(At(std::max(k, 0) + 1), 0.0);
    // Every sum is taken of the values less the first one: on values far from 0 (1e8 plus a
    // small spread) the differences keep the digits that raw sums would lose.
    bool first = true;
    for (int i = 1; i <= k; ++i) {
        const auto& x = samples[At(i)];
        const double n = Numerics::Total(x);
        // A skipped level keeps the count 0 set above, which is how the later passes and the pair
        // list recognise it.
        if (n < 1) continue;
        if (first) a.shift = x.Values[1];
        first = false;
        a.counts[At(i)] = n;
        ++a.m;
        a.N += n;
    }
    double total = 0;
    for (int i = 1; i <= k; ++i) {
        const auto& x = samples[At(i)];
        const double n = a.counts[At(i)];
        if (n < 1) continue;
        double sum = 0;
        for (int j = 1; j <= SampleItems(x); ++j) sum += x.Counts[At(j)] * (x.Values[At(j)] - a.shift);
        // With shift 100 and values 101 and 103, sum is 4, the offset 2 and the mean 102.
        a.offsets[At(i)] = sum / n;
        a.means[At(i)] = a.shift + a.offsets[At(i)];
        total += sum;
    }
    // When N equals m each level has one observation and N - m, the divisor of MSE, would be 0.
    // The counts, means and offsets are already filled on this return, but computed stays false.
    if (a.m < 2 || a.N == a.m) return a;
    a.computed = true;
    // The grand mean less the shift, like the offsets, so the squares below compare figures on one
    // scale.
    const double grand = total / a.N;
    for (int i = 1; i <= k; ++i) {
        const auto& x = samples[At(i)];
        if (a.counts[At(i)] < 1) continue;
        const double mean = a.offsets[At(i)];
        for (int j = 1; j <= SampleItems(x); ++j) {
            const double w = x.Counts[At(j)];
            const double y = x.Values[At(j)] - a.shift;
            // The count multiplies the finished square, so a count of 1 leaves it unchanged to the
            // last bit.
            a.SSE += w * ((y - mean) * (y - mean));
            a.SST += w * ((y - grand) * (y - grand));
        }
        a.SSB += a.counts[At(i)] * (mean - grand) * (mean - grand);
    }
    // The guard above makes both divisors at least 1.
    a.MSB = a.SSB / (a.m - 1);
    a.MSE = a.SSE / (a.N - a.m);
    a.F = a.MSB / a.MSE;
    a.RSquared = a.SSB / a.SST;
    a.p = Numerics::FCumulative(a.F, a.m - 1, a.N - a.m);
    return a;
}

ReportTable AnovaTable(const OneWayAnova& a, const QString& groupName)
{
    ReportTable table;
    if (!a.computed) return table;
    const QString heading[] = {"Source", "df", "SS", "MS", "F", "P"};
    table.AddRow(heading[0]);
    for (int c = 1; c < 6; ++c) table.Cell(0, c, heading[c]);
    const int group = table.AddRow(groupName);
    table.Cell(group, 1, Reports::Whole(a.m - 1));
    table.Cell(group, 2, Sig(a.SSB));
    table.Cell(group, 3, Sig(a.MSB));
    table.Cell(group, 4, Sig(a.F));
    table.Cell(group, 5, Reports::PTable(a.p));
    const int error = table.AddRow(QStringLiteral("Error"));
    table.Cell(error, 1, Reports::Whole(a.N - a.m));
    table.Cell(error, 2, Sig(a.SSE));
    table.Cell(error, 3, Sig(a.MSE));
    const int all = table.AddRow(QStringLiteral("Total"));
    table.Cell(all, 1, Reports::Whole(a.N - 1));
    table.Cell(all, 2, Sig(a.SST));
    return table;
}

QString RSquaredText(const OneWayAnova& a)
{
    if (!a.computed) return {};
    return QStringLiteral("R-Squared = ") + QString::fromStdString(StringRoutines::Format(a.RSquared, "0.0000"));
}

double IntervalMultiplier(const OneWayAnova& a, Comparisons comparisons, double alpha)
{
    const double df = a.N - a.m;
    switch (comparisons) {
    case Comparisons::Individual: break;
    // Each of the m(m-1)/2 pairs gets an equal part of alpha, halved again for the two tails: four
    // levels at 0.05 give 0.05 / 12 per tail. The cast comes before the product so that many
    // levels can't overflow an int.
    case Comparisons::Bonferroni: return Numerics::StudentsInverse(alpha / (static_cast<double>(a.m) * (a.m - 1)), df);
    // The studentized range is measured in standard errors of one mean. PairOf multiplies by that
    // of a difference, which is larger by the root of 2 for equal counts, hence the division.
    case Comparisons::Tukey: return Numerics::StudentizedRangeInverse(alpha, df, a.m) / std::sqrt(2.0);
    }
    return Numerics::StudentsInverse(alpha / 2, df);
}

PairInterval PairOf(const OneWayAnova& a, int i, int j, double multiplier)
{
    PairInterval pair;
    // The shift is common to both means and cancels, so subtracting offsets gives the difference
    // without the digits lost in adding it.
    pair.Estimate = a.offsets[At(i)] - a.offsets[At(j)];
    pair.HalfWidth = multiplier * std::sqrt(a.MSE * (1.0 / a.counts[At(i)] + 1.0 / a.counts[At(j)]));
    pair.Lower = pair.Estimate - pair.HalfWidth;
    pair.Upper = pair.Estimate + pair.HalfWidth;
    return pair;
}

QString TooManyPairs(int groups)
{
    return QStringLiteral("Too many pairs to list: %1 groups make %2 pairs (at most %3, as many as a list can be "
                          "read and copied by).")
        .arg(groups)
        .arg(PairsOf(groups))
        .arg(MaxPairs);
}

namespace {

// The pairs of the levels with values, earlier minus later, in the list's order: pair p
// (from 0) is (Level(p), Later(p)), found from the first pair of each level without
// listing the pairs.
class LevelPairs {
public:
    // Levels 1, 2 and 4 with values give levels_ {1, 2, 4} and firsts_ {0, 2, 3}. The last level
    // starts no pair; its entry equals the number of pairs.
    explicit LevelPairs(const std::vector<double>& counts)
    {
        for (int i = 1; i <= UBound(counts); ++i)
            if (counts[At(i)] > 0) levels_.push_back(i);
        long long first = 0;
        for (std::size_t a = 0; a < levels_.size(); ++a) {
            firsts_.push_back(first);
            first += static_cast<long long>(levels_.size() - a - 1);
        }
    }
    std::pair<int, int> operator[](long long p) const
    {
        // Finds the last level whose first pair is not after p. In the example above, p = 2 gives
        // a = 1 and the pair (2, 4). The index p must be below the number of pairs, or the second
        // lookup runs past levels_.
        const auto a = static_cast<std::size_t>(std::upper_bound(firsts_.begin(), firsts_.end(), p) - firsts_.begin() - 1);
        return {levels_[a], levels_[a + 1 + static_cast<std::size_t>(p - firsts_[a])]};
    }

private:
    std::vector<int> levels_;      // the levels with values
    std::vector<long long> firsts_; // the index of the first pair of each
};

} // namespace

ReportTable IntervalTable(const OneWayAnova& a, const QStringList& labels, Comparisons comparisons, double alpha)
{
    ReportTable table;
    if (!a.computed) return table;
    // This also bounds the row count, which is cast to int below.
    if (PairsOf(a.m) > MaxPairs) {
        table.AddRow(TooManyPairs(a.m));
        table.ColumnCount = 1;
        table.ColumnWidths = QStringLiteral("100%");
        return table;
    }
    table.AddRow(QStringLiteral("Comparison"));
    table.Cell(0, 1, QStringLiteral("Estimate"));
    table.Cell(0, 2, QStringLiteral("CI"));
    // The rows are made as they are read: a list of 2,000 groups' 1,999,000 pairs costs
    // no text until it scrolls into view.
    const double crit = IntervalMultiplier(a, comparisons, alpha);
    // Shared, so that copies of the cell function use one index instead of copying it.
    const auto pairs = std::make_shared<const LevelPairs>(a.counts);
    ReportGrid grid;
    grid.FirstRow = 1;
    grid.Rows = static_cast<int>(PairsOf(a.m));
    grid.Columns = 4;
    // The cells are made after this function has returned, so the function captures its own copies
    // of the analysis and the labels.
    grid.Cell = [a, labels, crit, pairs](int row, int column) {
        // Row 0 is the heading, so row 1 shows pair 0.
        const auto [i, j] = (*pairs)[row - 1];
        if (column == 0) return ReportCell{labels.value(i - 1) + QStringLiteral(" - ") + labels.value(j - 1)};
        const PairInterval pair = PairOf(a, i, j, crit);
        // The half-width sets the decimals for the whole row: 2.5 gives two, for the estimate and
        // both limits alike.
        const std::string mask = Numerics::FormatString(DataDecimals(pair.HalfWidth));
        auto shown = [&mask](double x) { return QString::fromStdString(StringRoutines::Format(x, mask)); };
        switch (column) {
        case 1: return ReportCell{shown(pair.Estimate)};
        case 2:
            return ReportCell{QStringLiteral("(") + shown(pair.Lower) + QStringLiteral(", ") + shown(pair.Upper) +
                              QStringLiteral(")")};
        // The product is positive only when both limits lie on the same side of 0: (-3, -1) gets
        // the star, (-1, 2) does not. The unrounded limits decide.
        default: return ReportCell{pair.Lower * pair.Upper > 0 ? QStringLiteral("*") : QString()};
        }
    };
    table.SetGrid(std::move(grid));
    return table;
}

KruskalWallis KruskalWallisTest(const CountedSamples& samples)
{
    // Every sample in one, sorted with each value's count and level beside it, ranked as
    // the expanded samples rank.
    Numerics::CountedValues values;
    // Starts with a filler for index 0, so that codes[r] belongs to the value at r.
    std::vector<double> codes{0};
    const int k = static_cast<int>(samples.size()) - 1;
    std::vector<double> counts(At(std::max(k, 0) + 1), 0.0);
    for (int i = 1; i <= k; ++i)
        for (int j = 1; j <= SampleItems(samples[At(i)]); ++j) {
            values.Values.push_back(samples[At(i)].Values[At(j)]);
            values.Counts.push_back(samples[At(i)].Counts[At(j)]);
            codes.push_back(i);
            counts[At(i)] += samples[At(i)].Counts[At(j)];
        }
    const int rows = UBound(values.Values);
    // The counts and codes must move with the values, or the ranks would be added to the wrong
    // levels.
    Numerics::SortXYZ(values.Values, values.Counts, codes);
    const double N = Numerics::Total(values);
    std::vector<double> ranks;
    Numerics::CountedRanksAverage(values, ranks);
    std::vector<double> rankSums(counts.size(), 0.0);
    double S1 = 0, S2 = 0;
    for (int r = 1; r <= rows; ++r) {
        const double w = values.Counts[At(r)];
        rankSums[At(static_cast<int>(codes[At(r)]))] += w * ranks[At(r)];
        S1 += w * ranks[At(r)];
        S2 += w * (ranks[At(r)] * ranks[At(r)]);
    }
    KruskalWallis test;
    double between = 0;
    for (int i = 1; i <= k; ++i)
        if (counts[At(i)] > 0) {
            between += rankSums[At(i)] * rankSums[At(i)] / counts[At(i)];
            ++test.df;
        }
    --test.df;
    // The spread of the ranks actually given, which ties reduce, so H needs no separate correction
    // factor. For {1, 2} against {3, 4} the rank sums are 3 and 7, SSBr is 29 - 25 = 4, SSTr is 30
    // - 25 = 5, and H is 4 / (5 / 3) = 2.4.
    const double SSTr = S2 - S1 * S1 / N;
    const double SSBr = between - S1 * S1 / N;
    test.H = SSBr / (SSTr / (N - 1));
    test.p = Numerics::ChiSquareCumulative(test.H, test.df);
    return test;
}

std::string KruskalWallisText(const KruskalWallis& test)
{
    return "H = " + StringRoutines::EasySigFigs(test.H) + "\n\nP" + Numerics::PValueEquals(test.p) + "\n";
}

} // namespace Inference
