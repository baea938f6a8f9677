// The reports of the two-way tables window as plain functions: the chi-square table, the
// two-proportion report and the ratio report, against R (chisq.test, prop.test, binomial
// fits) and the worked cases.
#include "ReportRows.h"
#include "analyses/RatioReport.h"
#include "analyses/StatsTables.h"
#include "analyses/TwoProportions.h"
#include "analyses/TwoWayChiSquare.h"
#include "model/DataModel.h"

#include "ControlReading.h"
#include "DataFixtures.h"
#include "FrozenTexts.h"
#include "FrozenValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace TwoWay;

namespace {

using AnalysesTest::Shown;

double R(const std::string& key) { return AnalysesTest::Frozen("two-way-reference.txt", key); }
// R's value under the key as the window must write it (two-way-shown.txt, written by
// make-two-way-reference.R with the display rules).
QString TwoWayText(const std::string& key, Shown rule = Shown::Sig4)
{
    return AnalysesTest::FrozenText("two-way-shown.txt", key, rule);
}

std::vector<std::string> Rows(const ReportTable& table) { return AnalysesTest::JoinedRows(table, table.ColumnCount.value_or(2)); }

// Response X and group Y from the listed pairs.
std::unique_ptr<DataWindow> Pairs(const QString& pairs)
{
    return AnalysesTest::DataFromText(QStringLiteral("X\tY\n") + pairs);
}

TwoByTwo Cells(double a, double b, double c, double d)
{
    TwoByTwo t;
    t.A = a, t.B = b, t.C = c, t.D = d;
    t.Group1 = QStringLiteral("G1"), t.Group2 = QStringLiteral("G2");
    t.Response1 = QStringLiteral("R1"), t.Response2 = QStringLiteral("R2");
    return t;
}

} // namespace

TEST(TwoWayChiSquare, HairAgainstEyeColourAgreesWithR)
{
    const auto data = AnalysesTest::DataFromFixture("hair-eye.txt");
    const int hair = data->Model().CategoricalID(QStringLiteral("Hair"));
    const int eye = data->Model().CategoricalID(QStringLiteral("Eye"));
    const ReportTable table = ChiSquareTable(data->Model(), hair, eye);
    ASSERT_EQ(table.RowCount(), 9);
    EXPECT_EQ(table.ColumnCount, 5);
    EXPECT_EQ(table.ColumnWidths, QStringLiteral("120,80,80,80,80"));
    EXPECT_EQ(table.Text(0, 0), "Expected");
    EXPECT_FALSE(table.Bold(0, 0));
    // Levels by descending count: hair Brown 286, Blond 127, Black 108, Red 71; eyes Brown
    // 220, Blue 215, Hazel 93, Green 64.
    const char* hairs[] = {"Brown", "Blond", "Black", "Red"};
    const char* eyes[] = {"Brown", "Blue", "Hazel", "Green"};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(table.Text(0, c), eyes[c - 1]);
        EXPECT_TRUE(table.Bold(0, c));
    }
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(table.Text(r, 0), hairs[r - 1]);
        EXPECT_TRUE(table.Bold(r, 0));
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(table.Text(r, c),
                      TwoWayText(std::string("hair.expected.") + hairs[r - 1] + "." + eyes[c - 1]))
                << hairs[r - 1] << " " << eyes[c - 1];
    }
    EXPECT_EQ(table.Text(6, 0), "Chi-Square");
    EXPECT_EQ(table.Text(6, 1), TwoWayText("hair.statistic"));
    EXPECT_EQ(table.Text(7, 1), QString::number(R("hair.df")));
    EXPECT_EQ(table.Text(8, 1), TwoWayText("hair.p", Shown::PValueTable));
}

// Levels by descending count, levels of equal count in the data model's order, as every
// window lists them: here the model's own order.
TEST(TwoWayChiSquare, LevelsInDescendingCountTiesInTheModelsOrder)
{
    for (const std::vector<int>& counts : {std::vector<int>{10, 7, 7, 3}, std::vector<int>{7, 7, 7, 1}}) {
        QString pairs;
        const char* labels[] = {"p", "q", "r", "s"};
        for (int level = 0; level < 4; ++level)
            for (int i = 0; i < counts[static_cast<std::size_t>(level)]; ++i)
                pairs += QStringLiteral("%1\t%2\n").arg(QLatin1String(labels[level]), i % 2 ? "u" : "v");
        const auto data = Pairs(pairs);
        const std::vector<QString>& names = data->Model().Group()[1].Name;
        const ReportTable table = ChiSquareTable(data->Model(), 1, 2);
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(table.Text(r, 0), names[static_cast<std::size_t>(r)]) << r;
            // Expected counts of a row sum to its level's count.
            const double u = table.Text(r, 1).toDouble(), v = table.Text(r, 2).toDouble();
            const int label = static_cast<int>(names[static_cast<std::size_t>(r)].at(0).unicode() - u'p');
            EXPECT_NEAR(u + v, counts[static_cast<std::size_t>(label)], 0.01) << r;
        }
    }
}

// esoph's age groups (R's datasets, write.csv) have tied counts: 45-54 and 55-64 16 each;
// 25-34, 35-44 and 65-74 15 each; 75+ 11. The two-way tables and the summary's frequency
// and two-way tables list them in the order of the categorical window and plots, the data
// model's.
TEST(TwoWayChiSquare, TiedLevelsStandInTheOrderEveryWindowLists)
{
    const auto data = AnalysesTest::DataFromFixture("esoph.csv");
    const DataModel& model = data->Model();
    const int age = model.CategoricalID(QStringLiteral("agegp"));
    const int alcohol = model.CategoricalID(QStringLiteral("alcgp"));
    ASSERT_GE(age, 1);
    ASSERT_GE(alcohol, 1);
    const std::vector<std::string> modelOrder = {"55-64", "45-54", "65-74", "35-44", "25-34", "75+"};
    std::vector<std::string> labels;
    for (int k = 1; k <= model.Groups()[static_cast<std::size_t>(age)]; ++k)
        labels.push_back(model.Group()[static_cast<std::size_t>(age)].Name[static_cast<std::size_t>(k)].toStdString());
    ASSERT_EQ(labels, modelOrder);
    const auto column = [](const ReportTable& table, int first) {
        std::vector<std::string> texts;
        for (int r = first; r < first + 6; ++r) texts.push_back(table.Text(r, 0).toStdString());
        return texts;
    };
    EXPECT_EQ(column(ChiSquareTable(model, age, alcohol), 1), modelOrder);
    EXPECT_EQ(column(Stats::FrequencyTable(model, age, Stats::Show::Count), 1), modelOrder);
    EXPECT_EQ(column(Stats::LevelTwoWayTable(model, age, alcohol, Stats::Show::Count, Stats::Within::Total), 1), modelOrder);
    // Across the top too: the age groups as the columns of tobacco by age.
    const int tobacco = model.CategoricalID(QStringLiteral("tobgp"));
    const ReportTable across = ChiSquareTable(model, tobacco, age);
    std::vector<std::string> top;
    for (int c = 1; c <= 6; ++c) top.push_back(across.Text(0, c).toStdString());
    EXPECT_EQ(top, modelOrder);
}

TEST(TwoWayChiSquare, UnusableTablesAndOneShownLevel)
{
    // One level of the group: an empty table that sets nothing.
    auto data = Pairs(QStringLiteral("a\tu\nb\tu\n"));
    ReportTable table = ChiSquareTable(data->Model(), 1, 2);
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_FALSE(table.ColumnCount);
    EXPECT_FALSE(table.ColumnWidths);
    // No variable.
    EXPECT_EQ(ChiSquareTable(data->Model(), 0, 2).RowCount(), 0);
    // Two levels each but no observation holding both values: an empty table too.
    data = Pairs(QStringLiteral("a\t\nb\t\n\tu\n\tv\n"));
    table = ChiSquareTable(data->Model(), 1, 2);
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_FALSE(table.ColumnCount);
    // Only one response level holds group values: expected equals observed.
    data = Pairs(QStringLiteral("a\tu\na\tv\na\tv\nb\t\n"));
    EXPECT_EQ(Rows(ChiSquareTable(data->Model(), 1, 2)),
              (std::vector<std::string>{"Expected|v|u", "a|2.000|1.000", "||", "Chi-Square|0|", "df|0|",
                                        "P|1.0000|"}));
}

TEST(TwoWayChiSquare, TheSameVariableTwiceIsDiagonal)
{
    const auto data = Pairs(QStringLiteral("a\tu\na\tu\nb\tv\n"));
    // Expected 4/3, 2/3 / 2/3, 1/3; X2 = 3 on one degree of freedom.
    EXPECT_EQ(Rows(ChiSquareTable(data->Model(), 1, 1)),
              (std::vector<std::string>{"Expected|a|b", "a|1.333|0.6667", "b|0.6667|0.3333", "||",
                                        "Chi-Square|3.000|", "df|1|",
                                        "P|0.0833|"})); // R: 2 * pnorm(-sqrt(3))
}

// Only two variables of two levels each make the table, in either role; a third level, or a
// variable the data window does not hold, makes none.
TEST(TwoProportions, TheTableNeedsTwoLevelsOnEachSide)
{
    // a and u the more frequent and first in the alphabet: first by either order.
    const auto data = Pairs(QStringLiteral("a\tu\na\tu\na\tv\nb\tu\n"));
    const auto table = TwoByTwoTable(data->Model(), 1, 2);
    ASSERT_TRUE(table);
    EXPECT_EQ((std::vector<double>{table->A, table->B, table->C, table->D}), (std::vector<double>{2, 1, 1, 0}));
    EXPECT_EQ(table->Group1 + table->Group2 + table->Response1 + table->Response2, "uvab");
    EXPECT_TRUE(TwoByTwoTable(data->Model(), 2, 1));
    const auto three = Pairs(QStringLiteral("a\tu\nb\tv\nc\tu\n"));
    EXPECT_FALSE(TwoByTwoTable(three->Model(), 1, 2));
    EXPECT_FALSE(TwoByTwoTable(three->Model(), 2, 1));
    for (int missing : {0, -1, 3})
        EXPECT_FALSE(TwoByTwoTable(data->Model(), missing, 2)) << missing;
}

TEST(TwoProportions, DrugAgainstPlaceboAgreesWithR)
{
    const auto data = AnalysesTest::DataFromFixture("drug-placebo.txt");
    const auto table = TwoByTwoTable(data->Model(), data->Model().CategoricalID(QStringLiteral("Response")),
                                     data->Model().CategoricalID(QStringLiteral("Group")));
    ASSERT_TRUE(table);
    // Tied counts: the data window's level order puts Placebo first.
    ASSERT_EQ(table->Group1, "Placebo");
    ProportionsChoice choice;
    choice.Success = table->Response1 == "Improved" ? 1 : 2;
    // R's interval is for Drug - Placebo: here mirrored about 0 (R: -rev(conf.int), four
    // decimals: "0.3920" and "0.0080" negated).
    EXPECT_EQ(TwoWayText("trial.upper", Shown::FourDecimals), "0.3920");
    EXPECT_EQ(TwoWayText("trial.lower", Shown::FourDecimals), "0.0080");
    const QString interval = QStringLiteral("95% CI = (-0.3920,-0.0080)\n");
    // The separate SE sqrt(0.48 / 50) and the two-sided P of 0.2 / SE, by R:
    // fixed(sqrt(0.48 / 50), 4), fixed(2 * pnorm(-0.2 / sqrt(0.48 / 50)), 4).
    EXPECT_EQ(TwoProportionReport(*table, choice),
              QStringLiteral("Proportion Improved (Placebo - Drug) = -0.2000\nSE = 0.0980\n") + interval +
                  QStringLiteral("\nZ = -2.04\nP = 0.0412\n"));
    choice.Error = TestError::Pooled;
    // R's statistic is the pooled Z squared.
    EXPECT_EQ(TwoProportionReport(*table, choice),
              QStringLiteral("Proportion Improved (Placebo - Drug) = -0.2000\nSE = 0.1000\n") + interval +
                  QStringLiteral("\nZ = -2.00\nP = ") + TwoWayText("trial.p", Shown::FourDecimals) + u'\n');
    EXPECT_EQ(TwoWayText("trial.statistic", Shown::TwoDecimals), "4.00"); // Z = -sqrt(4)
    // The other level as success: mirrored; "Greater than" is the upper tail.
    choice.Success = 3 - choice.Success;
    choice.Sides = Categorical::Alternative::Greater;
    const QStringList lines = TwoProportionReport(*table, choice).split(u'\n');
    EXPECT_EQ(lines[0], "Proportion Same (Placebo - Drug) = 0.2000");
    EXPECT_EQ(lines[4], "Z = 2.00");
    EXPECT_EQ(lines[5], "P = 0.0228"); // R: fixed(prop.test(...)$p.value / 2, 4)
}

// The numbers behind the four-decimal text, to the last digits of R's prop.test: its
// interval (for Drug - Placebo, mirrored here) and its statistic, the pooled Z squared.
TEST(TwoProportions, TheNumbersAgreeWithR)
{
    const auto data = AnalysesTest::DataFromFixture("drug-placebo.txt");
    const auto table = TwoByTwoTable(data->Model(), data->Model().CategoricalID(QStringLiteral("Response")),
                                     data->Model().CategoricalID(QStringLiteral("Group")));
    ASSERT_TRUE(table);
    ProportionsChoice choice;
    choice.Success = table->Response1 == "Improved" ? 1 : 2;
    choice.Error = TestError::Pooled;
    const std::optional<ProportionsDifference> pooled = DifferenceOf(*table, choice);
    ASSERT_TRUE(pooled && pooled->Test);
    EXPECT_NEAR(pooled->Difference, -0.2, 1e-15);
    EXPECT_NEAR(pooled->Test->Lower, -R("trial.upper"), 1e-12);
    EXPECT_NEAR(pooled->Test->Upper, -R("trial.lower"), 1e-12);
    EXPECT_NEAR(pooled->Test->Z * pooled->Test->Z, R("trial.statistic"), 1e-12);
    EXPECT_NEAR(pooled->Test->P, R("trial.p"), 1e-12);
}

TEST(TwoProportions, StandardErrorsAtZeroOrUndefined)
{
    ProportionsChoice choice;
    // p1 = 1, p2 = 0: separate SE 0, two lines; pooled SE positive, six lines.
    EXPECT_EQ(TwoProportionReport(Cells(5, 0, 0, 5), choice), "Proportion R1 (G1 - G2) = 1.0000\nSE = 0.0000\n");
    choice.Error = TestError::Pooled;
    const QStringList lines = TwoProportionReport(Cells(5, 0, 0, 5), choice).split(u'\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[2], "95% CI = (1.0000,1.0000)");
    // A group with no counted observation: no report at all.
    for (TestError error : {TestError::Separate, TestError::Pooled}) {
        choice.Error = error;
        EXPECT_EQ(TwoProportionReport(Cells(0, 0, 3, 4), choice), "");
        EXPECT_EQ(TwoProportionReport(Cells(3, 4, 0, 0), choice), "");
    }
}

TEST(RatioReport, TheWorkedTableInEveryOrientation)
{
    const TwoByTwo t = Cells(10, 20, 5, 25);
    // The event and the numerator by their levels' codes (Cells names them R1, R2, G1, G2).
    auto lines = [&](Ratio kind, const char* event, const char* numerator) {
        RatioChoice choice;
        choice.Kind = kind;
        choice.Event = event[1] - '0';
        choice.Numerator = numerator[1] - '0';
        return RatioText(t, choice).split(u'\n');
    };
    // Ln(OR) = ln 2.5 and its SE sqrt(1/10 + 1/20 + 1/5 + 1/25) = sqrt(0.39), their interval
    // l -+ qnorm(0.975) se and its exponent, and 2 pnorm(-l / se), written by R with the
    // display rules.
    QStringList odds = lines(Ratio::Odds, "R1", "G1");
    ASSERT_EQ(odds.size(), 9);
    EXPECT_EQ(odds[0], "OR = 2.500");
    EXPECT_EQ(odds[1], "Ln(OR) = 0.9163");
    EXPECT_EQ(odds[2], "SE of Ln(OR) = 0.6245");
    EXPECT_EQ(odds[3], "95% CI for Ln(OR) = (-0.3077,2.140)");
    EXPECT_EQ(odds[4], "95% CI for OR = (0.7351,8.502)");
    EXPECT_EQ(odds[5], "");
    EXPECT_EQ(odds[6], "Wald = 1.47");
    EXPECT_EQ(odds[7], "P = 0.1423");
    EXPECT_EQ(odds[8], "");
    for (const auto& [event, numerator] : {std::pair{"R2", "G1"}, std::pair{"R1", "G2"}}) {
        const QStringList flipped = lines(Ratio::Odds, event, numerator);
        EXPECT_EQ(flipped[0], "OR = 0.4000");
        EXPECT_EQ(flipped[2], odds[2]);
        EXPECT_EQ(flipped[6], "Wald = -1.47");
        EXPECT_EQ(flipped[7], odds[7]);
    }
    const QStringList risk = lines(Ratio::Risk, "R1", "G1");
    ASSERT_EQ(risk.size(), 7);
    EXPECT_EQ(risk[0], "RR = 2.000");
    EXPECT_EQ(risk[2], "SE of Ln(RR) = 0.4830"); // sqrt(2/30 + 5/30)
    EXPECT_EQ(risk[5], "");
    EXPECT_EQ(lines(Ratio::Risk, "R1", "G2")[0], "RR = 0.5000");
    const QStringList second = lines(Ratio::Risk, "R2", "G1");
    EXPECT_EQ(second[0], "RR = 0.8000");
    EXPECT_EQ(second[2], "SE of Ln(RR) = 0.1528"); // sqrt(0.5/30 + 0.2/30)
}

TEST(RatioReport, ZeroCells)
{
    RatioChoice choice;
    choice.Event = 1;
    choice.Numerator = 1;
    // A zero non-event count keeps the relative risk finite, its SE unadjusted.
    choice.Kind = Ratio::Risk;
    const QStringList risk = RatioText(Cells(10, 0, 5, 25), choice).split(u'\n');
    EXPECT_EQ(risk[0], "RR = 6.000");
    EXPECT_EQ(risk[2], "SE of Ln(RR) = 0.4082"); // sqrt(1/6)
    // Zero, undefined and infinite ratios: the first line alone.
    choice.Kind = Ratio::Odds;
    EXPECT_EQ(RatioText(Cells(0, 1, 1, 1), choice).count(u'\n'), 1); // OR = 0
    EXPECT_EQ(RatioText(Cells(0, 1, 1, 1), choice), "OR = 0\n");
    EXPECT_EQ(RatioText(Cells(1, 1, 0, 1), choice).count(u'\n'), 1); // infinite
    EXPECT_EQ(RatioText(Cells(0, 0, 1, 1), choice).count(u'\n'), 1); // undefined
    choice.Numerator = 2; // 1 / 0
    EXPECT_EQ(RatioText(Cells(0, 1, 1, 1), choice).count(u'\n'), 1);
    choice.Kind = Ratio::Risk;
    choice.Numerator = 1;
    EXPECT_EQ(RatioText(Cells(1, 1, 0, 1), choice).count(u'\n'), 1); // infinite RR
    // With a zero cell the 0.5 enters the odds ratio's SE only.
    choice.Kind = Ratio::Odds;
    const QStringList odds = RatioText(Cells(10, 0, 5, 25), choice).split(u'\n');
    EXPECT_EQ(odds.size(), 1 + 1); // OR infinite (c * b = 0): line 1 alone
    const QStringList adjusted = RatioText(Cells(10, 20, 5, 0), choice).split(u'\n');
    EXPECT_EQ(adjusted.size(), 2);
    const QStringList other = RatioText(Cells(0, 20, 5, 25), choice).split(u'\n');
    EXPECT_EQ(other[0], "OR = 0");
    choice.Numerator = 2;
    choice.Event = 2;
    // b c / (d a) with a = 0 is infinite; inverted it is 0 again.
    EXPECT_EQ(RatioText(Cells(0, 20, 5, 25), choice), "OR = 0\n");
}

namespace {

// Admission by gender at Berkeley as a two-by-two table, and the choice of admission as the
// event and men as the numerator.
struct AdmissionsByGender {
    std::optional<TwoByTwo> Table;
    RatioChoice Choice;
};
AdmissionsByGender AdmissionsTable()
{
    const auto data = AnalysesTest::DataFromFixture("admit-gender.txt");
    AdmissionsByGender admissions;
    admissions.Table = TwoByTwoTable(data->Model(), data->Model().CategoricalID(QStringLiteral("Admit")),
                                     data->Model().CategoricalID(QStringLiteral("Gender")));
    if (!admissions.Table) return admissions;
    admissions.Choice.Event = admissions.Table->Response1 == "Admitted" ? 1 : 2;
    admissions.Choice.Numerator = admissions.Table->Group1 == "Male" ? 1 : 2;
    return admissions;
}

} // namespace

TEST(RatioReport, AdmissionsByGenderAgreeWithBinomialFits)
{
    auto [table, choice] = AdmissionsTable();
    ASSERT_TRUE(table);
    const QStringList odds = RatioText(*table, choice).split(u'\n');
    ASSERT_EQ(odds.size(), 9);
    EXPECT_EQ(odds[1], QStringLiteral("Ln(OR) = ") + TwoWayText("ucb.logit.coefficient"));
    EXPECT_EQ(odds[2], QStringLiteral("SE of Ln(OR) = ") + TwoWayText("ucb.logit.se"));
    EXPECT_EQ(odds[6], QStringLiteral("Wald = ") + TwoWayText("ucb.logit.z", Shown::TwoDecimals));
    choice.Kind = Ratio::Risk;
    const QStringList risk = RatioText(*table, choice).split(u'\n');
    EXPECT_EQ(risk[1], QStringLiteral("Ln(RR) = ") + TwoWayText("ucb.log.coefficient"));
    EXPECT_EQ(risk[2], QStringLiteral("SE of Ln(RR) = ") + TwoWayText("ucb.log.se"));
}

// The numbers behind the four-figure text against R's binomial fits of admission on gender:
// with one two-level term the logit fit's coefficient is the log odds ratio, its standard
// error and z value the Wald test's; the log link's, the log relative risk's. The fit's
// coefficients agree to the last digits; its standard errors come from the weights of its
// last iteration, which glm stops at a relative change of 1e-8 in the deviance, and agree
// to a few parts in 1e8.
TEST(RatioReport, TheNumbersAgreeWithBinomialFits)
{
    auto [table, choice] = AdmissionsTable();
    ASSERT_TRUE(table);
    const RatioResult odds = RatioOf(*table, choice);
    ASSERT_TRUE(odds.Logged);
    EXPECT_NEAR(odds.Logged->Log, R("ucb.logit.coefficient"), 1e-12);
    EXPECT_NEAR(odds.Estimate.Error, R("ucb.logit.se"), 1e-8 * R("ucb.logit.se"));
    EXPECT_NEAR(odds.Logged->Wald, R("ucb.logit.z"), 1e-8 * R("ucb.logit.z"));
    choice.Kind = Ratio::Risk;
    const RatioResult risk = RatioOf(*table, choice);
    ASSERT_TRUE(risk.Logged);
    EXPECT_NEAR(risk.Logged->Log, R("ucb.log.coefficient"), 1e-12);
    EXPECT_NEAR(risk.Estimate.Error, R("ucb.log.se"), 1e-7 * R("ucb.log.se"));
}

// MASS's survey as R's write.table writes it (tests/fixtures/data/make-r-quoted.R): its NA
// cells, unquoted in the text columns too, are missing, so Sex and W.Hnd have two levels
// each. R: chisq.test(table(survey$Sex, survey$W.Hnd), correct = FALSE), X-squared =
// 0.54351, df = 1, p = 0.461 (Pearson's statistic without Yates's correction).
TEST(TwoWayChiSquare, SurveyAsRWritesItHasTwoLevelsOfSex)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/data/r-quoted/survey-space.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto data = AnalysesTest::DataFromText(QString::fromUtf8(file.readAll()));
    const int sex = data->Model().CategoricalID(QStringLiteral("Sex"));
    const int hand = data->Model().CategoricalID(QStringLiteral("W.Hnd"));
    const std::vector<std::string> rows = Rows(ChiSquareTable(data->Model(), sex, hand));
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[4], "Chi-Square|0.5435|");
    EXPECT_EQ(rows[5], "df|1|");
}
