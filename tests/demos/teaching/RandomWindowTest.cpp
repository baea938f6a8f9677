/*
 * Checks random samples and how they are written, the random digit table, and the window that
 * makes them. The first tests call the formatting and table functions directly. The fixture tests
 * open the window, fill its controls through Access, press Generate, and read the first column of
 * the data sheet that comes to the front. A SequenceRandom is declared before Generate in the
 * tests that press it, so its uniforms, taken in turn and repeated when used up, fix the expected
 * cells.
 */
#include "demos/RandomDigitTable.h"
#include "demos/RandomSample.h"

#include "RandomWindowAccess.h"
#include "TeachingHarness.h"
#include "data/DataSheetView.h"
#include "model/SheetModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace TeachingTest {
namespace {

// The decimals are 2 - floor(log10(s)), never below 0. A spread of 0.05 gives 2 + 2 = 4, 9.9 gives
// 2 and 1e6 gives 0. The rows sit on both sides of the powers of ten, where the count changes.
TEST(RandomNumbersPattern, DecimalsFollowTheSpreadOfTheSample)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double s;
        const char* pattern;
    } rows[] = {
        {0.0, "-0"},     {0.001, "-0.00000"}, {0.0099, "-0.00000"}, {0.01, "-0.0000"}, {0.05, "-0.0000"},
        {0.1, "-0.000"}, {0.99, "-0.000"},    {1.0, "-0.00"},       {9.9, "-0.00"},     {10.0, "-0.0"},
        {99.0, "-0.0"},  {100.0, "-0"},       {1e6, "-0"},
        // A spread that is not finite writes whole numbers and casts nothing to an integer.
        {inf, "-0"},     {std::nan(""), "-0"},
    };
    for (const auto& row : rows) EXPECT_EQ(RandomSample::Pattern(row.s), row.pattern) << row.s;
}

TEST(RandomNumbersDigitTable, IsTheMersenneTwisterStreamModuloTen)
{
    const QString table = RandomDigitTable::Text();
    // Two calls must agree, so the generator starts afresh in each call and carries nothing over.
    EXPECT_EQ(table, RandomDigitTable::Text());
    // 35 lines of 75 characters.
    ASSERT_EQ(table.size(), 2625);
    const QStringList lines = table.split(u'\r', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 35);
    // One generator runs through the whole table, one draw for each digit, so the order of the
    // loops below must follow the order of the text.
    std::mt19937 reference(19260601u);
    for (const QString& line : lines) {
        // Twelve groups of 5 digits, 11 blanks between them, a blank with two backslashes, and the
        // carriage return that split removed: 60 + 11 + 3 + 1 = 75.
        ASSERT_EQ(line.size() + 1, 75);
        ASSERT_TRUE(line.endsWith(QStringLiteral(" \\\\")));
        const QStringList groups = line.chopped(2).split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(groups.size(), 12);
        for (const QString& group : groups) {
            ASSERT_EQ(group.size(), 5);
            for (QChar digit : group) EXPECT_EQ(digit.digitValue(), static_cast<int>(reference() % 10u));
        }
    }
}

TEST(RandomNumbersDigitTable, MakeTablePutsItOnTheClipboard)
{
    RandomWindow::MakeTable();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), RandomDigitTable::Text());
}

class RandomWindowTest : public TeachingHarness {
protected:
    // Built anew at each call from the stored pointer, so it still reaches the random numbers
    // window when a data window is in front.
    RandomWindow::Access A() const { return {*window}; }
    void SetUp() override
    {
        window = OpenLearn<RandomWindow>("LearnRandomNumbers");
        // A fatal failure in SetUp keeps the test body from running, so the tests use window
        // without checking it.
        ASSERT_NE(window, nullptr);
    }
    // Presses Generate; the new data window, which is the front one.
    DataWindow* Generate()
    {
        DataWindow* before = Front();
        A().GenerateButton()->click();
        // This failure is not fatal: the front window is returned even when it has not changed.
        EXPECT_NE(Front(), before);
        return Front();
    }
    static std::vector<QString> Cells(const DataWindow& data)
    {
        std::vector<QString> cells;
        for (int r = 0; r < data.Model().Sheet()->RowCount(); ++r) cells.push_back(data.Model().Sheet()->Cell(r, 0));
        return cells;
    }
    void ChooseTab(const char* caption)
    {
        // A caption that matches no tab leaves the current tab as it was.
        for (int i = 0; i < A().DistributionPanel()->count(); ++i)
            if (A().DistributionPanel()->tabText(i) == QLatin1String(caption)) A().DistributionPanel()->setCurrentIndex(i);
    }
    void ChooseCount(const char* count) { A().SampleMenu()->setCurrentText(QString::fromLatin1(count)); }

    RandomWindow* window = nullptr;
};

TEST_F(RandomWindowTest, ControlsAsDesigned)
{
    EXPECT_EQ(window->windowTitle(), "Random Numbers");
    EXPECT_EQ(window->size(), QSize(450, 250));
    QStringList tabs;
    for (int i = 0; i < A().DistributionPanel()->count(); ++i) tabs << A().DistributionPanel()->tabText(i);
    EXPECT_EQ(tabs, QStringList({"Normal", "Uniform", "Exponential"}));
    QStringList labels;
    // findChildren searches all levels, so labels on tabs that are not showing are found too.
    for (const QLabel* label : window->findChildren<QLabel*>()) labels << label->text();
    for (const char* text : {"Variable Name:", "Mean:", "Standard Deviation:", "Lower:", "Upper:", "Sum:", "Observations:"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    EXPECT_EQ(A().SampleMenu()->count(), 12);
    EXPECT_EQ(A().SampleMenu()->itemText(11), "1000");
    EXPECT_EQ(A().SumMenu()->count(), 10);
    EXPECT_EQ(A().VariableField()->text(), "Normal");
}

TEST_F(RandomWindowTest, NormalSampleIsWrittenWithDecimalsByItsSpread)
{
    // Ten uniforms make five pairs, all inside the unit circle, and each pair gives one value,
    // from u alone. For 0.1 and 0.3, u = -0.8, v = -0.4 and s = 0.8; the factor sqrt(-2 ln(s) / s)
    // is 0.7469, and -0.8 times it is -0.5975.
    Platform::SequenceRandom random({0.1, 0.3, 0.7, 0.2, 0.9, 0.6, 0.45, 0.8, 0.35, 0.05});
    DataWindow* data = Generate();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->windowTitle(), "Normal");
    EXPECT_EQ(data->Model().Sheet()->Heading(0), "Normal");
    EXPECT_EQ(data->Model().OriginalVariables(), 1);
    EXPECT_EQ(data->DataBox()->ColumnWidths(), "100");
    const std::vector<QString> cells = Cells(*data);
    ASSERT_EQ(cells.size(), 5u);
    // The polar method worked in R on the uniforms in turn (u = 2 r - 1, v = 2 r' - 1, pairs
    // outside the unit circle skipped): -0.59752, 0.63436, 0.85203, -0.23183, -0.14516, whose
    // standard deviation 0.6 takes 2 - floor(log10(0.6)) = 3 decimals.
    EXPECT_EQ(cells, (std::vector<QString>{"-0.598", "0.634", "0.852", "-0.232", "-0.145"}));
}

TEST_F(RandomWindowTest, TwoDiceGiveWholeSumsFromTwoToTwelve)
{
    std::vector<double> throws;
    for (int i = 0; i < 12; ++i) throws.push_back(i / 12.0);
    // 1000 sums of two throws use 2000 uniforms, so these twelve are gone through again and again.
    Platform::SequenceRandom random(throws);
    ChooseTab("Uniform");
    A().VariableField()->setText(QStringLiteral("Dice"));
    A().LowerField()->setText(QStringLiteral("1"));
    A().UpperField()->setText(QStringLiteral("6"));
    // Without the tick, the spread of these sums, about 3.4, would call for two decimals.
    A().IntegerBox()->setChecked(true);
    // Index 1 adds two throws for each observation.
    A().SumMenu()->setCurrentIndex(1);
    ChooseCount("1000");
    DataWindow* data = Generate();
    EXPECT_EQ(data->windowTitle(), "Uniform");
    EXPECT_EQ(data->Model().Sheet()->Heading(0), "Dice");
    const std::vector<QString> cells = Cells(*data);
    ASSERT_EQ(cells.size(), 1000u);
    // Throws u = 0, 1/12, ..., 11/12 in pairs: 1 + floor(6u) gives 1,1,2,2,...,6,6.
    const char* sums[] = {"2", "4", "6", "8", "10", "12"};
    // Twelve uniforms make six sums, so the cells repeat every six rows.
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i], QLatin1String(sums[i % 6])) << i;
}

TEST_F(RandomWindowTest, UniformBoundsAndIntegerOnEveryTab)
{
    Platform::SequenceRandom random({0.0, 0.5, 0.999});
    ChooseTab("Uniform");
    A().LowerField()->setText(QStringLiteral("5"));
    A().UpperField()->setText(QStringLiteral("2"));
    A().IntegerBox()->setChecked(true);
    // The bounds are used in the order given. The dice rule, lower + floor((upper - lower + 1) u),
    // becomes 5 + floor(-2u): u = 0 gives 5, 0.5 gives 4 and 0.999 gives 3, then the sequence
    // starts again.
    EXPECT_EQ(Cells(*Generate()), (std::vector<QString>{"5", "4", "3", "5", "4"}));
    // Integer stays ticked on the Normal tab: normal values rounded to whole numbers.
    ChooseTab("Normal");
    A().NormalMean()->setText(QStringLiteral("100"));
    // With no deviation each value is the mean, whatever uniforms the earlier sample left next in
    // turn.
    A().NormalStandardDeviation()->setText(QStringLiteral("0"));
    DataWindow* data = Generate();
    EXPECT_EQ(data->windowTitle(), "Normal");
    EXPECT_EQ(Cells(*data), std::vector<QString>(5, QStringLiteral("100")));
}

TEST_F(RandomWindowTest, ExponentialValuesStayFiniteAtEveryUniform)
{
    // u = 0 is a possible uniform: the draw uses 1 - u, so no value is infinite.
    Platform::SequenceRandom random({0.0, 0.5, 0.0, 0.75, 0.0});
    ChooseTab("Exponential");
    A().ExponentialMeanField()->setText(QStringLiteral("2"));
    DataWindow* data = Generate();
    EXPECT_EQ(data->windowTitle(), "Exponential");
    // -2 ln(1 - u): 0, 1.386, 0, 2.773, 0; spread 1.28 gives two decimals.
    EXPECT_EQ(Cells(*data), (std::vector<QString>{"0.00", "1.39", "0.00", "2.77", "0.00"}));
    // A mean beyond every double gives values that are not finite: written, not cast.
    A().ExponentialMeanField()->setText(QStringLiteral("1e999"));
    const std::vector<QString> cells = Cells(*Generate());
    ASSERT_EQ(cells.size(), 5u);
    // The first sample used all five uniforms, so row 1 again has u = 0.5, and an infinite mean
    // times ln 2 stays infinite. In row 0 the logarithm is 0, and infinity times 0 is not a
    // number.
    EXPECT_EQ(cells[1], QStringLiteral("INF"));
}

TEST_F(RandomWindowTest, EachGenerateOpensOneMoreDataWindowAndFileCloseClosesTheWindow)
{
    Platform::SequenceRandom random({0.2, 0.4, 0.6, 0.8});
    // Counts the random numbers window itself, which SetUp has already opened.
    const int before = Documents();
    Generate();
    Generate();
    EXPECT_EQ(Documents(), before + 2);
    // Generate leaves a data window in front, and FileClose must find the random numbers window
    // there. Sub-windows are listed in order of creation, so the last one opened before the two
    // data windows is at before - 1.
    frame.Area()->setActiveSubWindow(frame.Area()->subWindowList().at(before - 1));
    ASSERT_EQ(frame.FrontDocument(), window);
    EXPECT_TRUE(Enabled("FileClose"));
    app.Dispatch(QStringLiteral("FileClose"));
    // Deferred deletions wait for an event loop, which does not run here, so they are delivered by
    // hand before counting. window must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Documents(), before + 1);
}

} // namespace
} // namespace TeachingTest
