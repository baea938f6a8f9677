// The comparisons of groups (t, rank-sum, one-way analysis of variance, intervals,
// Kruskal-Wallis) on samples with counts: each text that of the expanded samples.
#include "CountedTables.h"

#include "analyses/OneWayAnalysis.h"
#include "analyses/TwoSampleTests.h"
#include "model/CountedExtraction.h"

#include <gtest/gtest.h>

using ModelTest::CountedRow;
using ModelTest::CountedTable;

namespace {

using namespace Inference;

// The same observations held two ways. The tests read both members from index 1, the first level,
// and SamplesOf fills them by position, so their order here matters.
struct SamplesOfBoth {
    CountedSamples Counted;
    Samples Expanded;
};

// Builds one table with counts and one with each row repeated its count times, then splits X by
// the levels of G in each. In kTwo level a has 4 + 0 + 3 + 1 + 6 + 0 = 14 observations and b has
// 33.
SamplesOfBoth SamplesOf(const std::vector<CountedRow>& rows)
{
    const auto tables = CountedTable("X\tG", rows);
    const DataModel& c = *tables.Counted;
    const DataModel& e = *tables.Expanded;
    // Each model is asked for its own column IDs, so nothing rests on the two numbering their
    // columns alike.
    return {Extraction::CountedByLevel(c, c.ContinuousID("X"), c.CategoricalID("G"), QString()).Samples,
            Extraction::NumericalByLevel(e, e.ContinuousID("X"), e.CategoricalID("G"), QString())};
}

// Two groups, tied values within and across them, zeros and a large count.
const std::vector<CountedRow> kTwo = {
    {"3.5\ta", 4}, {"5\tb", 2}, {"2\ta", 0}, {"5\ta", 3}, {"6.5\tb", 25}, {"4\tb", 1},
    {"3.5\tb", 2}, {"7\ta", 1}, {"1\ta", 6}, {"6.5\ta", 0}, {"8\tb", 3},
};
// Three groups of unequal sizes.
const std::vector<CountedRow> kThree = {
    {"10\tp", 2}, {"12\tq", 5}, {"11\tr", 1}, {"12\tp", 0}, {"15\tq", 3}, {"9\tr", 40},
    {"10\tq", 1}, {"14\tp", 6}, {"12\tr", 2}, {"13\tp", 1}, {"9\tq", 0}, {"16\tr", 4},
};

TEST(CountedComparison, TwoSampleTestsEqualThoseOfTheExpandedSamples)
{
    const SamplesOfBoth s = SamplesOf(kTwo);
    for (Degrees degrees : {Degrees::Minimum, Degrees::Welch, Degrees::Pooled})
        for (Alternative sides : {Alternative::NotEqual, Alternative::Less, Alternative::Greater}) {
            const TwoSampleT counted = TwoSampleTTest(s.Counted[1], s.Counted[2], degrees, sides, 0.05);
            const TwoSampleT expanded = TwoSampleTTest(s.Expanded[1], s.Expanded[2], degrees, sides, 0.05);
            // Compared exactly, where the other figures are compared as printed. Pooled, this is
            // 14 + 33 - 2 = 45; taking the 11 rows for observations would give 9.
            EXPECT_EQ(counted.df, expanded.df);
            EXPECT_EQ(TwoSampleTText(counted, "a", "b", "95%"), TwoSampleTText(expanded, "a", "b", "95%"));
        }
    // The scorings differ only in how they treat ties, and 3.5 and 5 occur in both groups. Each
    // sample takes its turn as the one whose ranks are summed.
    for (Scoring ties : {Scoring::RankAveraging, Scoring::IntegerScoring})
        for (int chosen : {1, 2}) {
            const RankSum counted = RankSumTest(s.Counted[1], s.Counted[2], chosen, ties, Alternative::NotEqual);
            const RankSum expanded = RankSumTest(s.Expanded[1], s.Expanded[2], chosen, ties, Alternative::NotEqual);
            EXPECT_EQ(counted.k, expanded.k);
            EXPECT_EQ(counted.W, expanded.W);
            EXPECT_EQ(RankSumText(counted, "a"), RankSumText(expanded, "a"));
        }
}

TEST(CountedComparison, AnalysisOfVarianceEqualsThatOfTheExpandedSamples)
{
    // Pointers keep the list from copying the vectors.
    for (const auto* rows : {&kTwo, &kThree}) {
        const SamplesOfBoth s = SamplesOf(*rows);
        const OneWayAnova counted = OneWayAnalysis(s.Counted);
        const OneWayAnova expanded = OneWayAnalysis(s.Expanded);
        // 47 observations for kTwo and 65 for kThree, rows counted 0 adding nothing.
        EXPECT_EQ(counted.N, expanded.N);
        EXPECT_EQ(counted.counts, expanded.counts);
        EXPECT_EQ(ModelTest::CellTexts(AnovaTable(counted, "G")), ModelTest::CellTexts(AnovaTable(expanded, "G")));
        EXPECT_EQ(RSquaredText(counted), RSquaredText(expanded));
        for (Comparisons multiple : {Comparisons::Individual, Comparisons::Bonferroni, Comparisons::Tukey})
            EXPECT_EQ(ModelTest::CellTexts(IntervalTable(counted, {"1", "2", "3"}, multiple, 0.05)),
                      ModelTest::CellTexts(IntervalTable(expanded, {"1", "2", "3"}, multiple, 0.05)));
        EXPECT_EQ(KruskalWallisText(KruskalWallisTest(s.Counted)), KruskalWallisText(KruskalWallisTest(s.Expanded)));
        // Groups less one: 1 for kTwo, 2 for kThree.
        EXPECT_EQ(KruskalWallisTest(s.Counted).df, KruskalWallisTest(s.Expanded).df);
    }
}

// Counts of a billion are taken as counts: the tests come out of the rows alone.
TEST(CountedComparison, BillionsOfObservationsCostTheirRows)
{
    // Index 0 is filler, both in the list of samples and in each one's values and counts. The
    // first sample is 1 taken 1e9 times and 2 once, the second 2 taken 1e9 times and 4 three
    // times.
    const CountedSamples samples = {{}, {{0, 1, 2}, {0, 1e9, 1}}, {{0, 2, 4}, {0, 1e9, 3}}};
    const TwoSampleT t = TwoSampleTTest(samples[1], samples[2], Degrees::Pooled, Alternative::NotEqual, 0.05);
    // The sizes 1000000001 and 1000000003, less one for each group.
    EXPECT_EQ(t.df, 2000000002);
    // The means are about 1 + 1e-9 and 2 + 6e-9, so the difference misses -1 by about 5e-9, inside
    // the tolerance.
    EXPECT_NEAR(t.d, -1.0, 1e-8);
    const RankSum w = RankSumTest(samples[1], samples[2], 1, Scoring::RankAveraging, Alternative::NotEqual);
    EXPECT_EQ(w.k, 1000000001);
    // The ones take the mean of ranks 1 .. 1e9, the one 2 the mean of 1e9 + 1 .. 2e9 + 1.
    EXPECT_EQ(w.W, 1e9 * (5e8 + 0.5) + (1.5e9 + 1));
    const OneWayAnova anova = OneWayAnalysis(samples);
    EXPECT_EQ(anova.N, 2000000004);
}

} // namespace
