// The two-way analysis of variance of the two-way ANOVA window without a window: the worked
// 2x2 table by factor types, designs without replication or without spread, the balance test
// over the levels holding observations, agreement with R on warpbreaks, also at 1e8, and the
// counts and sums of one walk judging and averaging the cells as the gathered cells do, the
// analysis given those counts with the cells, and the window's numbers (each source's F and
// P by the factor types) against R.
#include "ReportRows.h"
#include "analyses/TwoWayAnovaTable.h"
#include "model/DataModel.h"
#include "numerics/Arrays.h"

#include "DataFixtures.h"
#include "FrozenValues.h"
#include "OneBased.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Inference;
using AnalysesTest::OneBased;

namespace {

using Row = std::vector<std::vector<double>>;

// Cells from rows of cells, each cell's values as written (all from index 1).
Cells Design(std::initializer_list<std::initializer_list<std::initializer_list<double>>> rows)
{
    Cells cells{{}};
    for (const auto& row : rows) {
        Row r{{0.0}};
        for (const auto& cell : row) r.push_back(OneBased<double>(cell));
        cells.push_back(r);
    }
    return cells;
}

std::vector<std::string> Rows(const ReportTable& table) { return AnalysesTest::JoinedRows(table); }

const Cells Worked = Design({{{3, 5}, {4, 6}}, {{7, 9}, {10, 14}}});

} // namespace

TEST(TwoWayAnova, WorkedTableByFactorTypes)
{
    const TwoWayAnova anova = TwoWayAnalysis(Worked);
    ASSERT_EQ(anova.outcome, TwoWayAnova::Outcome::Computed);
    EXPECT_EQ(anova.n, 2);
    EXPECT_EQ(anova.N, 8);
    EXPECT_DOUBLE_EQ(anova.SSA, 60.5);
    EXPECT_DOUBLE_EQ(anova.SSB, 12.5);
    EXPECT_DOUBLE_EQ(anova.SSAB, 4.5);
    EXPECT_DOUBLE_EQ(anova.SSE, 14);
    EXPECT_DOUBLE_EQ(anova.SST, 91.5);
    // R: pf(121/7, 1, 4), pf(25/7, 1, 4), pf(9/7, 1, 4) upper tails 0.014173, 0.131778,
    // 0.320188; pf(25/9, 1, 1) 0.344042.
    const std::vector<std::string> fixed{"Source|df|SS|MS|F|P",           "R|1|60.50|60.50|17.29|0.0142",
                                         "C|1|12.50|12.50|3.571|0.1318",  "Interaction|1|4.500|4.500|1.286|0.3202",
                                         "Error|4|14.00|3.500",           "Total|7|91.50"};
    EXPECT_EQ(Rows(TwoWayAnovaTable(anova, "R", "C", true, true)), fixed);
    // A random row factor sends the column factor to the interaction; the row factor keeps
    // the error while the column factor is fixed.
    std::vector<std::string> random = fixed;
    random[2] = "C|1|12.50|12.50|2.778|0.3440";
    EXPECT_EQ(Rows(TwoWayAnovaTable(anova, "R", "C", false, true)), random);
    std::vector<std::string> both = random;
    both[1] = "R|1|60.50|60.50|13.44|0.1695";
    EXPECT_EQ(Rows(TwoWayAnovaTable(anova, "R", "C", false, false)), both);
}

TEST(TwoWayAnova, OneObservationPerCellTestsBothFactorsAgainstTheInteraction)
{
    const TwoWayAnova anova = TwoWayAnalysis(Design({{{3}, {4}}, {{7}, {10}}}));
    ASSERT_EQ(anova.outcome, TwoWayAnova::Outcome::Computed);
    EXPECT_EQ(anova.n, 1);
    EXPECT_EQ(anova.dfE(), 0);
    // SSA = 25, SSB = 4, SSAB = 1; every F on 1 and 1 degrees of freedom.
    const std::vector<std::string> rows{"Source|df|SS|MS|F|P", "R|1|25.00|25.00|25.00|0.1257",
                                        "C|1|4.000|4.000|4.000|0.2952", "Interaction|1|1.000|1.000",
                                        "Total|3|30.00"};
    for (bool rowFixed : {true, false})
        for (bool columnFixed : {true, false})
            EXPECT_EQ(Rows(TwoWayAnovaTable(anova, "R", "C", rowFixed, columnFixed)), rows);
}

TEST(TwoWayAnova, NoSpreadWithinTheCellsGivesNoRatio)
{
    const TwoWayAnova anova = TwoWayAnalysis(Design({{{1, 1}, {2, 2}}, {{3, 3}, {4, 4}}}));
    EXPECT_EQ(anova.SSAB, 0);
    EXPECT_EQ(anova.SSE, 0);
    for (bool rowFixed : {true, false})
        EXPECT_EQ(Rows(TwoWayAnovaTable(anova, "R", "C", rowFixed, true)),
                  (std::vector<std::string>{"Source|df|SS|MS|F|P", "R|1|8.000|8.000", "C|1|2.000|2.000",
                                            "Interaction|1|0|0", "Error|4|0|0", "Total|7|10.00"}));
}

TEST(TwoWayAnova, BalanceAndSumsRunOverTheLevelsHoldingObservations)
{
    const std::vector<std::string> expected = Rows(TwoWayAnovaTable(TwoWayAnalysis(Worked), "R", "C", true, true));
    // An empty level first, between or last, among the rows or the columns.
    const Cells shapes[] = {
        Design({{{}, {}}, {{3, 5}, {4, 6}}, {{7, 9}, {10, 14}}}),
        Design({{{3, 5}, {4, 6}}, {{}, {}}, {{7, 9}, {10, 14}}}),
        Design({{{3, 5}, {4, 6}}, {{7, 9}, {10, 14}}, {{}, {}}}),
        Design({{{}, {3, 5}, {4, 6}}, {{}, {7, 9}, {10, 14}}}),
        Design({{{3, 5}, {}, {4, 6}}, {{7, 9}, {}, {10, 14}}}),
    };
    for (const Cells& cells : shapes) {
        const TwoWayAnova anova = TwoWayAnalysis(cells);
        EXPECT_EQ(anova.n, 2);
        EXPECT_EQ(Rows(TwoWayAnovaTable(anova, "R", "C", true, true)), expected);
    }
    // A cell of another count, or an empty cell of held levels, is unbalanced: the table says
    // what it needs and names the first cell of the fewest and of the most observations.
    struct Unbalanced {
        Cells cells;
        std::vector<QString> columns; // unnamed levels show as numbers
        const char* fewest;
        const char* most;
    };
    const std::vector<QString> named{"", "c1", "c2"};
    const std::string needs = "Needs balanced cells: every pairing of levels with the same count.";
    for (const Unbalanced& u : {Unbalanced{Design({{{3, 5}, {4, 6}}, {{7, 9}, {10, 14, 1}}}), named,
                                           "Fewest: 2 in R r1 \u00d7 C c1", "Most: 3 in R r2 \u00d7 C c2"},
                                Unbalanced{Design({{{3, 5}, {4, 6}}, {{7, 9}, {}}}), named,
                                           "Fewest: 0 in R r2 \u00d7 C c2", "Most: 2 in R r1 \u00d7 C c1"},
                                Unbalanced{Design({{{}, {4, 6}}, {{7, 9}, {10, 14}}}), named,
                                           "Fewest: 0 in R r1 \u00d7 C c1", "Most: 2 in R r1 \u00d7 C c2"},
                                Unbalanced{Design({{{3}, {}}, {{}, {10}}}), {},
                                           "Fewest: 0 in R r1 \u00d7 C 2", "Most: 1 in R r1 \u00d7 C 1"}})
        EXPECT_EQ(Rows(TwoWayAnovaTable(TwoWayAnalysis(u.cells), "R", "C", true, true, {"", "r1", "r2"}, u.columns)),
                  (std::vector<std::string>{"Unbalanced", needs, u.fewest, u.most}));
    // Fewer than two held levels on a side: no table.
    for (const Cells& cells : {Design({{{3, 5}, {4, 6}}, {{}, {}}}), Design({{{3, 5}, {}}, {{7, 9}, {}}}), Cells{{}},
                               Design({{{}, {}}, {{}, {}}})})
        EXPECT_EQ(TwoWayAnovaTable(TwoWayAnalysis(cells), "R", "C", true, true).RowCount(), 0);
}

TEST(TwoWayAnova, AgreesWithRAlsoAtAnOffsetOf1e8)
{
    auto data = AnalysesTest::DataFromText(AnalysesTest::FixtureText("warpbreaks.txt"));
    const int v = data->Model().ContinuousID("Breaks");
    const int wool = data->Model().CategoricalID("Wool"), tension = data->Model().CategoricalID("Tension");
    ASSERT_GE(v, 1);
    for (double offset : {0.0, 1e8}) {
        SCOPED_TRACE(offset);
        Cells cells = TwoWayCells(data->Model(), v, wool, tension);
        for (auto& row : cells)
            for (auto& cell : row)
                for (std::size_t k = 1; k < cell.size(); ++k) cell[k] += offset;
        const TwoWayAnova anova = TwoWayAnalysis(cells);
        ASSERT_EQ(anova.outcome, TwoWayAnova::Outcome::Computed);
        EXPECT_EQ(anova.n, 9);
        auto R = [](const char* key) { return AnalysesTest::Frozen("two-way-anova-reference.txt", key); };
        const std::pair<double, const char*> sums[] = {
            {anova.SSA, "SSA"}, {anova.SSB, "SSB"}, {anova.SSAB, "SSAB"}, {anova.SSE, "SSE"}, {anova.SST, "SST"}};
        for (const auto& [value, key] : sums) EXPECT_NEAR(value, R(key), 1e-12 * R(key)) << key;
        const auto table = TwoWayAnovaTable(anova, "wool", "tension", true, true);
        ASSERT_EQ(table.RowCount(), 6);
        EXPECT_EQ(Rows(table)[1], "wool|1|450.7|450.7|3.765|0.0582");
        EXPECT_EQ(Rows(table)[2], "tension|2|2034|1017|8.498|0.0007");
        EXPECT_EQ(Rows(table)[3], "Interaction|2|1003|501.4|4.189|0.0210");
        EXPECT_EQ(Rows(table)[4], "Error|48|5745|119.7");
        EXPECT_EQ(Rows(table)[5], "Total|53|9233");
        const double MSE = anova.SSE / 48;
        EXPECT_NEAR(anova.SSA / MSE, R("FA"), 1e-12 * R("FA"));
        EXPECT_NEAR(anova.SSB / 2 / MSE, R("FB"), 1e-12 * R("FB"));
        EXPECT_NEAR(anova.SSAB / 2 / MSE, R("FAB"), 1e-12 * R("FAB"));
    }
}

TEST(TwoWayAnova, CellsLeaveOutMissingResponsesAndEmptyFactorCells)
{
    // The third row's response is missing and the fourth has no column level: neither counts.
    auto data = AnalysesTest::DataFromText(
        QStringLiteral("Y\tR\tC\n1\ta\tx\n2\ta\ty\n\ta\tx\n4\tb\t\n5\tb\tx\n6\tb\ty\n"));
    const int r = data->Model().CategoricalID("R"), c = data->Model().CategoricalID("C");
    const Cells cells = TwoWayCells(data->Model(), data->Model().ContinuousID("Y"), r, c);
    int counted = 0;
    for (const auto& row : cells)
        for (const auto& cell : row) counted += std::max(0, static_cast<int>(cell.size()) - 1);
    EXPECT_EQ(counted, 4);
    EXPECT_EQ(TwoWayAnalysis(cells).n, 1);
    // An unknown response or factor counts nothing.
    EXPECT_EQ(TwoWayAnalysis(TwoWayCells(data->Model(), 0, r, c)).outcome, TwoWayAnova::Outcome::Empty);
    EXPECT_EQ(TwoWayAnalysis(TwoWayCells(data->Model(), data->Model().ContinuousID("Y"), 99, c)).outcome, TwoWayAnova::Outcome::Empty);
}

namespace {

// The data of cells: a row per response (Y, R = "r<i>", C = "c<j>"), the cells' k-th
// responses before any (k+1)-th, so that the rows of a cell lie apart.
QString DataOf(const Cells& cells)
{
    QString text = QStringLiteral("Y\tR\tC\n");
    bool more = true;
    for (int k = 1; more && k <= 100; ++k) {
        more = false;
        for (int i = 1; i <= UBound(cells); ++i)
            for (int j = 1; j <= UBound(cells[i]); ++j)
                if (k <= UBound(cells[i][j])) {
                    more = true;
                    text += QStringLiteral("%1\tr%2\tc%3\n").arg(cells[i][j][k]).arg(i).arg(j);
                }
    }
    return text;
}

// A shape of many row levels and missing cells scattered: counts 0 to 3 by a fixed rule.
Cells ManyRows()
{
    Cells cells{{}};
    for (int i = 1; i <= 300; ++i) {
        Row row{{0.0}};
        for (int j = 1; j <= 4; ++j) {
            std::vector<double> cell{0.0};
            for (int k = 1; k <= (i * 7 + j * 3) % 4; ++k) cell.push_back(i * 0.1 + j + k * 0.01);
            row.push_back(cell);
        }
        cells.push_back(row);
    }
    return cells;
}

} // namespace

// The counts and sums of one walk over the filled cells judge a table as its gathered cells
// do: the same outcome, levels held, replication, fewest and most filled cells, and each
// cell's count and mean.
TEST(TwoWayAnova, CountsAloneJudgeEveryShapeAsTheCellsDo)
{
    const Cells shapes[] = {Worked,
                            Design({{{3, 5}, {4, 6}}, {{7, 9}, {10, 14}}, {{1, 2}, {3, 4}}}),
                            Design({{{3, 5}, {}, {4, 6}}, {{7, 9}, {}, {10, 14}}}),
                            Design({{{3, 5}, {4, 6}}, {{7, 9}, {10, 14, 1}}}),
                            Design({{{}, {4, 6}}, {{7, 9}, {10, 14}}}),
                            Design({{{3}, {}}, {{}, {10}}}),
                            Design({{{3, 5}, {4, 6}}, {{}, {}}}),
                            Design({{{3, 5}, {4, 6}, {1}}, {{7, 9}, {10, 14}, {2}}, {{1}, {}, {2, 3}}}),
                            ManyRows()};
    int checked = 0;
    for (const Cells& shape : shapes) {
        auto data = AnalysesTest::DataFromText(DataOf(shape));
        const int v = data->Model().ContinuousID("Y");
        const int r = data->Model().CategoricalID("R"), c = data->Model().CategoricalID("C");
        const Cells cells = TwoWayCells(data->Model(), v, r, c);
        const CellSums sums = TwoWayCellSums(data->Model(), v, r, c);
        const TwoWayAnova byCells = TwoWayAnalysis(cells), byCounts = TwoWayShape(sums);
        EXPECT_EQ(byCounts.outcome, byCells.outcome) << checked;
        EXPECT_EQ(byCounts.a, byCells.a) << checked;
        EXPECT_EQ(byCounts.b, byCells.b) << checked;
        EXPECT_EQ(byCounts.n, byCells.n) << checked;
        EXPECT_EQ(byCounts.N, byCells.N) << checked;
        // The analysis given the counts with the cells is the cells' own.
        const TwoWayAnova both = TwoWayAnalysis(cells, sums);
        EXPECT_EQ(std::tuple(both.outcome, both.n, both.SSA, both.SSB, both.SSAB, both.SSE, both.SST),
                  std::tuple(byCells.outcome, byCells.n, byCells.SSA, byCells.SSB, byCells.SSAB, byCells.SSE, byCells.SST))
            << checked;
        for (const auto& [counted, gathered] : {std::pair{byCounts.fewest, byCells.fewest}, {byCounts.most, byCells.most}})
            EXPECT_EQ(std::tuple(counted.Row, counted.Column, counted.Count),
                      std::tuple(gathered.Row, gathered.Column, gathered.Count))
                << checked;
        for (int i = 0; i <= UBound(cells) + 1; ++i)
            for (int j = 0; j <= sums.Columns + 1; ++j) {
                const int count = i >= 1 && i <= UBound(cells) && j >= 1 && j <= UBound(cells[i]) ? UBound(cells[i][j]) : 0;
                ASSERT_EQ(sums.CountAt(i, j), count) << checked << ": " << i << ", " << j;
                double sum = 0;
                for (int k = 1; k <= count; ++k) sum += cells[i][j][k];
                if (count > 0) EXPECT_EQ(sums.MeanAt(i, j), sum / count) << checked;
                else EXPECT_TRUE(std::isnan(sums.MeanAt(i, j))) << checked;
            }
        ++checked;
    }
    EXPECT_EQ(checked, 9);
    // Counts of other observations than the cells' are not read past the cells.
    auto other = AnalysesTest::DataFromText(DataOf(Design({{{1, 2, 3}, {4, 5, 6}}, {{7, 8, 9}, {1, 2, 3}}})));
    const CellSums three = TwoWayCellSums(other->Model(), other->Model().ContinuousID("Y"), other->Model().CategoricalID("R"),
                                          other->Model().CategoricalID("C"));
    ASSERT_EQ(TwoWayShape(three).n, 3);
    EXPECT_EQ(TwoWayAnalysis(Worked, three).SSE, TwoWayAnalysis(Worked).SSE);
}

// The sums of one walk give each cell's mean exactly as its gathered responses do (the same
// additions in the same order), NaN for an empty cell; on warpbreaks, R's cell means.
TEST(TwoWayAnova, CellMeansFromOneWalkAreTheGatheredCellsMeans)
{
    auto data = AnalysesTest::DataFromText(AnalysesTest::FixtureText("warpbreaks.txt"));
    const int v = data->Model().ContinuousID("Breaks");
    const int wool = data->Model().CategoricalID("Wool"), tension = data->Model().CategoricalID("Tension");
    const CellSums sums = TwoWayCellSums(data->Model(), v, wool, tension);
    const Cells cells = TwoWayCells(data->Model(), v, wool, tension);
    ASSERT_EQ(sums.Rows, 2);
    ASSERT_EQ(sums.Columns, 3);
    int compared = 0;
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            double sum = 0;
            for (int k = 1; k <= UBound(cells[i][j]); ++k) sum += cells[i][j][k];
            EXPECT_EQ(sums.CountAt(i, j), 9);
            EXPECT_EQ(sums.MeanAt(i, j), sum / UBound(cells[i][j]));
            ++compared;
        }
    }
    EXPECT_EQ(compared, 6);
    // R: with(warpbreaks, tapply(breaks, list(wool, tension), sum)): A by L, M, H 401, 216, 221.
    std::vector<QString> woolNames, tensionNames;
    data->Model().Names(wool, woolNames);
    data->Model().Names(tension, tensionNames);
    const int a = woolNames[1] == "A" ? 1 : 2;
    ASSERT_EQ(woolNames[static_cast<std::size_t>(a)], "A");
    const std::map<QString, double> sumsOfA{{"L", 401}, {"M", 216}, {"H", 221}};
    for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR(sums.MeanAt(a, j),
                    sumsOfA.at(tensionNames[static_cast<std::size_t>(j)]) / 9, 1e-13) << j;
    // A response missing from one cell leaves it empty.
    auto few = AnalysesTest::DataFromText(QStringLiteral("Y\tR\tC\n1\ta\tx\n2\ta\ty\n\tb\tx\n6\tb\ty\n"));
    const CellSums gaps = TwoWayCellSums(few->Model(), few->Model().ContinuousID("Y"), few->Model().CategoricalID("R"),
                                         few->Model().CategoricalID("C"));
    EXPECT_EQ(TwoWayShape(gaps).outcome, TwoWayAnova::Outcome::Unbalanced);
    int empty = 0, visited = 0;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j, ++visited) empty += std::isnan(gaps.MeanAt(i, j));
    EXPECT_EQ(visited, 4);
    EXPECT_EQ(empty, 1);
}

// The window's analysis of warpbreaks as numbers, before any text: the sums of squares, and
// each source's F and P by the factor types, against R's aov and pf.
TEST(TwoWayAnova, TheWindowsNumbersByFactorTypesAgreeWithR)
{
    auto data = AnalysesTest::DataFromText(AnalysesTest::FixtureText("warpbreaks.txt"));
    const DataModel& model = data->Model();
    const TwoWayAnalysed analysed =
        TwoWayAnovaOf(model, model.ContinuousID("Breaks"), model.CategoricalID("Wool"), model.CategoricalID("Tension"));
    ASSERT_EQ(analysed.Anova.outcome, TwoWayAnova::Outcome::Computed);
    auto R = [](const std::string& key) { return AnalysesTest::Frozen("two-way-anova-reference.txt", key); };
    EXPECT_NEAR(analysed.Anova.SSE, R("SSE"), 1e-12 * R("SSE"));
    EXPECT_NEAR(analysed.ResidualStandardDeviation(), std::sqrt(R("SSE") / 48), 1e-12 * std::sqrt(R("SSE") / 48));
    // A factor is tested against the interaction when the other factor is random.
    struct Case {
        bool rowFixed, columnFixed;
        const char *rows, *columns;
    };
    for (const Case& c : {Case{true, true, "A", "B"}, Case{false, true, "A", "B.interaction"},
                          Case{true, false, "A.interaction", "B"}, Case{false, false, "A.interaction", "B.interaction"}}) {
        SCOPED_TRACE(std::string(c.rows) + " " + c.columns);
        const TwoWayTests tests = TwoWayTestsOf(analysed.Anova, c.rowFixed, c.columnFixed);
        const std::pair<const std::optional<FTest>&, std::string> sources[] = {
            {tests.Rows, c.rows}, {tests.Columns, c.columns}, {tests.Interaction, "AB"}};
        for (const auto& [test, key] : sources) {
            ASSERT_TRUE(test.has_value()) << key;
            const std::string f = "F" + key, p = "P" + key;
            EXPECT_NEAR(test->F, R(f), 1e-12 * R(f)) << f;
            EXPECT_NEAR(test->P, R(p), 1e-12 * R(p)) << p;
        }
    }
    // Without replication the interaction has no test; an unbalanced table has none at all.
    EXPECT_FALSE(TwoWayTestsOf(TwoWayAnalysis(Design({{{3}, {4}}, {{7}, {10}}})), true, true).Interaction);
    const TwoWayTests none = TwoWayTestsOf(TwoWayAnalysis(Design({{{3, 5}, {4, 6}}, {{7, 9}, {10, 14, 1}}})), true, true);
    EXPECT_FALSE(none.Rows || none.Columns || none.Interaction);
}
