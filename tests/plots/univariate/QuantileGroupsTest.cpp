// The quantile plots' groups, sorted all at once and dealt to their levels, are each
// level's values sorted on their own: ascending, tied values in the order of their rows,
// each with its observation; a level without values comes as an empty group.
#include "plots/univariate/QuantileGroups.h"

#include "model/PlainData.h"
#include "plot/Legends.h"
#include "plots/univariate/Colouring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

TEST(QuantileGroups, EachLevelSortedOnItsOwnWithTiesInRowOrder)
{
    // Four levels, the last without values; ties within and across levels.
    auto data = ModelTest::Load(QStringLiteral("G\nA\nB\nA\nC\nA\nB\nD\n"));
    const int split = data->CategoricalID("G");
    ASSERT_EQ(Univariate::GroupCount(*data, split), 4);
    const std::vector<double> x{0, 3, 1, 2, 1, 3, 1, 2, -1};
    const std::vector<int> codes{0, 1, 2, 1, 3, 1, 2, 1, 2};
    const std::vector<int> rows{0, 11, 12, 13, 14, 15, 16, 17, 18};

    std::vector<std::vector<std::pair<double, int>>> expected(5);
    for (std::size_t i = 1; i < x.size(); ++i) expected[static_cast<std::size_t>(codes[i])].push_back({x[i], rows[i]});
    for (auto& level : expected)
        std::stable_sort(level.begin(), level.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    int seen = 0;
    Univariate::ForEachGroup(*data, x, rows, codes, split, [&](const Univariate::SortedGroup& group, int level) {
        ++seen;
        EXPECT_EQ(level, seen);
        const auto& want = expected[static_cast<std::size_t>(level)];
        ASSERT_EQ(group.Count(), static_cast<int>(want.size())) << "level " << level;
        for (int k = 1; k <= group.Count(); ++k) {
            EXPECT_EQ(group.Values[static_cast<std::size_t>(k)], want[static_cast<std::size_t>(k - 1)].first) << level << ", " << k;
            EXPECT_EQ(group.Observation[static_cast<std::size_t>(k)], want[static_cast<std::size_t>(k - 1)].second) << level << ", " << k;
        }
    });
    EXPECT_EQ(seen, 4);
}

// Past the levels a reader can tell apart (as many as the colour legend lists), the most
// frequent are drawn apart and all the others' values together, sorted as one group in grey,
// and the note above the plot says so; at the legend's count every level is apart.
TEST(QuantileGroups, ManyLevelsTheMostFrequentApartTheRestTogether)
{
    for (const int levels : {Graphs::MostListedLevels + 1, Graphs::MostListedLevels + 10}) {
        // Level L (1..levels) in order of frequency: the first level twice, the others once.
        QString table = QStringLiteral("G\nL1\n");
        for (int l = 1; l <= levels; ++l) table += QStringLiteral("L%1\n").arg(l);
        auto data = ModelTest::Load(table);
        const int split = data->CategoricalID("G");
        ASSERT_EQ(data->Groups()[static_cast<std::size_t>(split)], levels);
        const bool together = levels > Graphs::MostListedLevels + 1;
        const int groups = together ? Graphs::MostListedLevels + 1 : levels;
        EXPECT_EQ(Univariate::GroupCount(*data, split), groups) << levels;
        EXPECT_EQ(Univariate::TogetherNote(*data, split),
                  together ? QStringLiteral("The 50 most frequent of 60 levels apart, the other 10 together in grey.") : QString())
            << levels;

        // Value v(i) = -i for level i: the rest comes sorted, its largest level first.
        std::vector<double> x{0};
        std::vector<int> codes{0}, rows{0};
        for (int l = 1; l <= levels; ++l) {
            x.push_back(-l);
            codes.push_back(l);
            rows.push_back(100 + l);
        }
        std::vector<int> seen;
        Univariate::ForEachGroup(*data, x, rows, codes, split, [&](const Univariate::SortedGroup& group, int level) {
            seen.push_back(level);
            if (level != Univariate::kRestOfLevels) {
                ASSERT_EQ(group.Count(), 1);
                EXPECT_EQ(group.Values[1], -level);
                return;
            }
            ASSERT_EQ(group.Count(), levels - Graphs::MostListedLevels);
            for (int k = 1; k <= group.Count(); ++k) {
                EXPECT_EQ(group.Values[static_cast<std::size_t>(k)], -(levels - k + 1));
                EXPECT_EQ(group.Observation[static_cast<std::size_t>(k)], 100 + levels - k + 1);
            }
        });
        ASSERT_EQ(static_cast<int>(seen.size()), groups);
        EXPECT_EQ(seen.back(), together ? Univariate::kRestOfLevels : levels);
        EXPECT_EQ(Univariate::LineColour(true, Univariate::kRestOfLevels), Univariate::RestOfLevels);
    }
}

// A group of more points than the canvas has pixel columns is joined by one run of lines,
// segment for segment the lines drawn one by one otherwise, either way round.
TEST(QuantileGroups, ManyPointsAreJoinedByOneRunOfTheSameLines)
{
    auto point = [](int k) { return std::pair{std::sqrt(static_cast<double>(k)), (k - 0.5) / 200}; };
    for (const bool swap : {false, true}) {
        PlotClass one(nullptr), run(nullptr);
        for (PlotClass* plot : {&one, &run}) {
            plot->Left = 10;
            plot->Top = 10;
            plot->Right = 110;
            plot->Bottom = 90;
            plot->Xmin = plot->Ymin = 0;
            plot->Xmax = plot->Ymax = swap ? 1 : 15;
            if (swap) plot->Ymax = 15;
        }
        one.Vectors.Width = 1000;
        run.Vectors.Width = 100;
        const std::size_t before = one.Vectors.Shapes.size(); // the background, if any
        ASSERT_EQ(run.Vectors.Shapes.size(), before);
        Univariate::JoinPoints(one, 200, swap, point);
        Univariate::JoinPoints(run, 200, swap, point);
        ASSERT_EQ(run.Vectors.Shapes.size(), before + 1);
        const auto& segments = std::get<LineRunShape>(run.Vectors.Shapes[before]).Segments;
        ASSERT_EQ(segments.size(), 199u);
        ASSERT_EQ(one.Vectors.Shapes.size(), before + 199);
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const LineShape& line = std::get<LineShape>(one.Vectors.Shapes[before + i]);
            EXPECT_EQ(segments[i].X, line.X) << i;
            EXPECT_EQ(segments[i].Y, line.Y) << i;
            EXPECT_EQ(segments[i].X2, line.X2) << i;
            EXPECT_EQ(segments[i].Y2, line.Y2) << i;
        }
    }
}
