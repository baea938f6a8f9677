// The one-way analysis of variance, its pairwise intervals and the Kruskal-Wallis test of
// the compare groups window: tables, guards, levels without values, and agreement with R.
#include "ReportRows.h"
#include "analyses/OneWayAnalysis.h"

#include "DataFixtures.h"
#include "OneBased.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace Inference;
using AnalysesTest::OneBased;

namespace {

// The index-0 place that OneBased adds is a filler, so the first item listed is observation 1; a
// level holding only the filler has no values.
std::vector<double> Values(std::initializer_list<double> items) { return OneBased(items); }

// One string per row with its cells joined by "|", the heading as row 0. Empty cells at the end of
// a row leave no trace, so "Total|8|132.0" stands under a heading of six cells.
std::vector<std::string> Rows(const ReportTable& table) { return AnalysesTest::JoinedRows(table); }

} // namespace

TEST(OneWayAnalysis, TablesOfThreeLevels)
{
    // Samples has a filler at index 0 too, so levels 1 to 3 have means 2, 5 and 11 around a grand
    // mean of 6.
    const Samples samples{{}, Values({1, 2, 3}), Values({4, 5, 6}), Values({10, 11, 12})};
    const OneWayAnova a = OneWayAnalysis(samples);
    ASSERT_TRUE(a.computed);
    // Between levels 3 (16 + 1 + 25) = 126 on 2 degrees of freedom, within them 2 + 2 + 2 = 6 on
    // 6, so F = 63 / 1.
    EXPECT_EQ(Rows(AnovaTable(a, "G")), (std::vector<std::string>{"Source|df|SS|MS|F|P", "G|2|126.0|63.00|63.00|<0.0001",
                                                                   "Error|6|6.000|1.000", "Total|8|132.0"}));
    // 126 / 132 = 0.9545.
    EXPECT_EQ(RSquaredText(a), "R-Squared = 0.9545");
    // Individual intervals: t(0.025, 6) sqrt(2/3) = 1.998.
    EXPECT_EQ(Rows(IntervalTable(a, {"A", "B", "C"}, Comparisons::Individual, 0.05)),
              (std::vector<std::string>{"Comparison|Estimate|CI", "A - B|-3.00|(-5.00, -1.00)|*",
                                        "A - C|-9.00|(-11.00, -7.00)|*", "B - C|-6.00|(-8.00, -4.00)|*"}));
    // The levels take ranks 1-3, 4-6 and 7-9 with sums 6, 15 and 24, so H = 12 / 90 * (36 + 225 +
    // 576) / 3 - 30 = 7.2. On 2 degrees of freedom P is exp(-3.6) = 0.0273.
    EXPECT_EQ(KruskalWallisText(KruskalWallisTest(samples)), "H = 7.200\n\nP = 0.0273\n");
}

TEST(OneWayAnalysis, ALevelWithoutValuesCountsNowhere)
{
    // The empty level stands in the middle, so an index that skipped it would pair the last
    // level's values with label B.
    const Samples with{{}, Values({1, 2, 3}), {}, Values({4, 6, 5, 7})};
    const Samples without{{}, Values({1, 2, 3}), Values({4, 6, 5, 7})};
    const OneWayAnova a = OneWayAnalysis(with), b = OneWayAnalysis(without);
    // m counts the levels that have values, here two of the three.
    EXPECT_EQ(a.m, 2);
    EXPECT_EQ(Rows(AnovaTable(a, "G")), Rows(AnovaTable(b, "G")));
    // Bonferroni divides alpha by the number of pairs: one pair for two levels, three if the empty
    // level were counted, which would widen the interval.
    EXPECT_EQ(IntervalMultiplier(a, Comparisons::Bonferroni, 0.05), IntervalMultiplier(b, Comparisons::Bonferroni, 0.05));
    // The heading and a single pair.
    EXPECT_EQ(Rows(IntervalTable(a, {"A", "B", "C"}, Comparisons::Tukey, 0.05)).size(), 2u);
    // The third level keeps its own label although it is the second one with values.
    EXPECT_EQ(Rows(IntervalTable(a, {"A", "B", "C"}, Comparisons::Tukey, 0.05))[1].substr(0, 6), "A - C|");
    // Levels with values less one: 2 - 1.
    EXPECT_EQ(KruskalWallisTest(with).df, 1);
    EXPECT_EQ(KruskalWallisTest(with).H, KruskalWallisTest(without).H);
}

TEST(OneWayAnalysis, TheGuardLeavesTheTablesEmpty)
{
    // Each set fails in its own way: two single values leave N - m = 0 degrees of freedom for
    // error, a lone level has nothing to be compared with, and a second level without values again
    // leaves only one.
    for (const Samples& samples : {Samples{{}, Values({1}), Values({2})}, Samples{{}, Values({1, 2, 3})},
                                   Samples{{}, Values({1, 2}), {}}}) {
        const OneWayAnova a = OneWayAnalysis(samples);
        EXPECT_FALSE(a.computed);
        // RowCount includes the heading, so 0 means that not even the heading is written.
        EXPECT_EQ(AnovaTable(a, "G").RowCount(), 0);
        EXPECT_EQ(IntervalTable(a, {"A", "B"}, Comparisons::Individual, 0.05).RowCount(), 0);
        EXPECT_EQ(RSquaredText(a), "");
    }
    // No spread within the levels: the half-width is 0, written with four decimals.
    const OneWayAnova flat = OneWayAnalysis(Samples{{}, Values({1, 1}), Values({3, 3})});
    // Exact equality holds because the level means 1 and 3 have no rounding error. A zero error
    // sum is not refused like the sets above: the pair is still listed.
    EXPECT_EQ(flat.SSE, 0);
    EXPECT_EQ(Rows(IntervalTable(flat, {"A", "B"}, Comparisons::Individual, 0.05))[1],
              "A - B|-2.0000|(-2.0000, -2.0000)|*");
}

// Every pair is listed up to 2,000 groups (1,999,000 pairs, each row made as it is read, a
// level without values in none); 2,001 groups make too many pairs to read, and the list
// says so.
TEST(OneWayAnalysis, ListsEveryPairUpToTwoThousandGroups)
{
    // The last two counts lie on either side of the limit: 2000 * 1999 / 2 = 1,999,000 pairs are
    // listed, 2001 * 2000 / 2 = 2,001,000 are not.
    for (const int groups : {200, 201, 2000, 2001}) {
        Samples samples{{}};
        QStringList labels;
        // One level more than groups, because level 2 is empty and must not count towards m.
        for (int i = 1; i <= groups + 1; ++i) {
            // Level 2 has no values.
            samples.push_back(i == 2 ? std::vector<double>{0.0} : Values({double(i), double(i) + 1}));
            labels << QStringLiteral("L%1").arg(i);
        }
        const OneWayAnova a = OneWayAnalysis(samples);
        ASSERT_EQ(a.m, groups);
        const ReportTable table = IntervalTable(a, labels, Comparisons::Individual, 0.05);
        if (groups > 2000) {
            // The message is the only row; no heading stands above it.
            EXPECT_EQ(Rows(table), std::vector<std::string>{"Too many pairs to list: 2001 groups make 2001000 pairs "
                                                            "(at most 2000000, as many as a list can be read and copied by)."});
            continue;
        }
        const int pairs = groups * (groups - 1) / 2;
        // A fatal check, since the cells below are read by row numbers derived from this count.
        ASSERT_EQ(table.RowCount(), 1 + pairs) << groups;
        // Labels run to groups + 1, so the last pair joins the two highest levels.
        const QString last = QStringLiteral("L%1 - L%2").arg(groups).arg(groups + 1);
        EXPECT_EQ(table.Text(1, 0), "L1 - L3");
        // Level 1 is paired with the groups - 1 other levels that have values, so its pairs fill
        // rows 1 to groups - 1: with 200 groups, row 199 is L1 - L201 and row 200 starts the pairs
        // of L3.
        EXPECT_EQ(table.Text(groups - 1, 0), QStringLiteral("L1 - L%1").arg(groups + 1));
        EXPECT_EQ(table.Text(groups, 0), "L3 - L4");
        EXPECT_EQ(table.Text(pairs, 0), last);
        // Levels a unit apart with a spread of 0.5 within: L1 - L3 is -2, to two decimals.
        EXPECT_EQ(table.Text(1, 1), "-2.00");
    }
}

// R's aov, TukeyHSD, qt and kruskal.test, frozen in one-way-reference.txt by
// make-one-way-reference.R.
TEST(OneWayAnalysis, AgreesWithR)
{
    std::map<QString, Samples> data;
    int checked = 0;
    // The first field tells the kind of row and the second names the data set; the meaning of the
    // others depends on the kind.
    for (const QStringList& f : AnalysesTest::ReferenceRows("one-way-reference.txt")) {
        const std::string name = (f[0] + " " + f[1]).toStdString();
        auto r = [&f](int i) { return f[i].toDouble(); };
        if (f[0] == "data") {
            Samples samples{{}};
            // From the third field on, each field holds the values of one level, so field i
            // becomes level i - 1.
            for (int i = 2; i < f.size(); ++i) {
                samples.push_back(AnalysesTest::ValuesFromText(f[i]));
            }
            data[f[1]] = samples;
            continue;
        }
        // A data set's own row must come before its results: at() throws for a name not yet read.
        const Samples& samples = data.at(f[1]);
        const OneWayAnova a = OneWayAnalysis(samples);
        if (f[0] == "anova") {
            EXPECT_NEAR(a.SSB, r(2), 1e-12 * r(2)) << name;
            EXPECT_NEAR(a.SSE, r(3), 1e-12 * r(3)) << name;
            // The file holds no total, so it is formed from R's two sums.
            EXPECT_NEAR(a.SST, r(2) + r(3), 1e-12 * (r(2) + r(3))) << name;
            EXPECT_NEAR(a.F, r(4), 1e-12 * r(4)) << name;
            EXPECT_NEAR(a.p, r(5), 1e-11 * r(5)) << name;
        } else if (f[0] == "pair") {
            const int i = f[2].toInt(), j = f[3].toInt();
            // A difference of two offsets is the difference of the level means, as any common
            // origin cancels.
            const double d = a.offsets[static_cast<std::size_t>(i)] - a.offsets[static_cast<std::size_t>(j)];
            // Both counts enter, so levels of unequal size get their own standard error. For Tukey
            // the multiplier must already contain the division of the studentized range quantile
            // by sqrt(2).
            const double se = std::sqrt(a.MSE * (1.0 / a.counts[static_cast<std::size_t>(i)] +
                                                 1.0 / a.counts[static_cast<std::size_t>(j)]));
            EXPECT_NEAR(d, r(4), 1e-13 * std::abs(r(4))) << name;
            // R's qtukey searches only to a tolerance of 1e-4.
            const double tukey = IntervalMultiplier(a, Comparisons::Tukey, 0.05) * se;
            // The allowance is a share of the width of R's interval, not of the limit, which may
            // lie near 0.
            EXPECT_NEAR(d - tukey, r(5), 1e-5 * (r(6) - r(5))) << name;
            EXPECT_NEAR(d + tukey, r(6), 1e-5 * (r(6) - r(5))) << name;
            EXPECT_NEAR(IntervalMultiplier(a, Comparisons::Bonferroni, 0.05) * se, r(7), 1e-12 * r(7)) << name;
            EXPECT_NEAR(IntervalMultiplier(a, Comparisons::Individual, 0.05) * se, r(8), 1e-12 * r(8)) << name;
        } else {
            // Every kind other than data, anova and pair is read as a Kruskal-Wallis row.
            const KruskalWallis k = KruskalWallisTest(samples);
            EXPECT_NEAR(k.H, r(2), 1e-12 * r(2)) << name;
            EXPECT_NEAR(k.p, r(3), 1e-12 * r(3)) << name;
        }
        ++checked;
    }
    // Three data sets with an anova and a Kruskal-Wallis row each, then the pairs of 3, 3 and 6
    // levels: 27 rows. Without this count a file that yields no rows would pass.
    EXPECT_EQ(checked, 3 * 2 + 3 + 3 + 15);
}

// The numbers behind the rounded cells, to the last digits of R's: R-squared and the mean
// squares from aov's sums, and each pair's interval of Bonferroni and of individual t
// (one-way-reference.txt), where the list writes about three figures.
TEST(OneWayAnalysis, ThePairsAndRSquaredAgreeWithR)
{
    // One fit for each data set, made at its data row and used by all its later rows.
    std::map<QString, OneWayAnova> fits;
    int pairs = 0;
    for (const QStringList& f : AnalysesTest::ReferenceRows("one-way-reference.txt")) {
        const std::string name = (f.mid(0, 4).join(' ')).toStdString();
        auto r = [&f](int i) { return f[i].toDouble(); };
        if (f[0] == "data") {
            Samples samples{{}};
            for (int i = 2; i < f.size(); ++i) samples.push_back(AnalysesTest::ValuesFromText(f[i]));
            fits[f[1]] = OneWayAnalysis(samples);
        } else if (f[0] == "anova") {
            const OneWayAnova& a = fits.at(f[1]);
            const double SSB = r(2), SSE = r(3);
            EXPECT_NEAR(a.RSquared, SSB / (SSB + SSE), 1e-12 * SSB / (SSB + SSE)) << name;
            // The allowance is relative to the sum, not to the mean square, and so is m - 1 times
            // wider than 1e-12 of MSB.
            EXPECT_NEAR(a.MSB, SSB / (a.m - 1), 1e-12 * SSB) << name;
            EXPECT_NEAR(a.MSE, SSE / (a.N - a.m), 1e-12 * SSE) << name;
        } else if (f[0] == "pair") {
            const OneWayAnova& a = fits.at(f[1]);
            const int i = f[2].toInt(), j = f[3].toInt();
            // Tukey's intervals are absent here; AgreesWithR compares them at the wider tolerance
            // that R's search needs.
            const struct {
                Comparisons comparisons;
                double half;
            } ways[] = {{Comparisons::Bonferroni, r(7)}, {Comparisons::Individual, r(8)}};
            for (const auto& way : ways) {
                const PairInterval pair = PairOf(a, i, j, IntervalMultiplier(a, way.comparisons, 0.05));
                // The limits are a difference and a sum that can nearly cancel, so rounding is
                // measured against the size of both parts: 5 - 4.999 is 0.001 but carries the
                // rounding error of numbers near 5.
                const double tolerance = 1e-12 * (std::abs(r(4)) + way.half);
                EXPECT_NEAR(pair.Estimate, r(4), tolerance) << name;
                EXPECT_NEAR(pair.HalfWidth, way.half, 1e-12 * way.half) << name;
                EXPECT_NEAR(pair.Lower, r(4) - way.half, tolerance) << name;
                EXPECT_NEAR(pair.Upper, r(4) + way.half, tolerance) << name;
            }
            ++pairs;
        }
    }
    // Counts pair rows, not the two ways checked in each.
    EXPECT_EQ(pairs, 3 + 3 + 15);
}
