/*
 * Checks the noise generators by feeding them known uniform numbers, then checks the window that
 * turns their output into a table of notes. A SequenceRandom in scope supplies the draws in order
 * and starts over at its end, so each test must create it, or reset its position, just before the
 * draws it means to predict. Sequences are used from index 1. The window tests press the button
 * and read the data window that comes to the front, where durations are drawn before pitches.
 */
#include "demos/NoiseSequence.h"

#include "NoiseWindowAccess.h"
#include "TeachingHarness.h"
#include "model/SheetModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace TeachingTest {
namespace {

using NoiseSequence::Method;

// Uniform draws m / 100 for m = 1, 2, ...: each value tells which draws it holds.
std::vector<double> Hundredths(int count)
{
    // Since draw m is m / 100, a note made of draws 4, 2 and 3 reads 0.09, and a sum with a wrong
    // draw in it shows up.
    std::vector<double> values;
    for (int m = 1; m <= count; ++m) values.push_back(m / 100.0);
    return values;
}

void ExpectHundredths(const std::vector<double>& x, const std::vector<int>& expected)
{
    // The extra element is the unused x[0]; note i + 1 is compared with expected[i]. The tolerance
    // covers rounding in the sums.
    ASSERT_EQ(x.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(x[i + 1], expected[i] / 100.0, 1e-15) << i + 1;
}

TEST(NoiseSequence, LeadingZerosCountsFromTheLowestBit)
{
    // The result is the 1-based position of the lowest set bit: 12 is 1100 in binary and gives 3,
    // 512 is 2 to the 9th and gives 10, and an odd number gives 1.
    const std::pair<int, int> rows[] = {{1, 1}, {3, 1}, {2, 2}, {6, 2}, {10, 2}, {4, 3}, {12, 3}, {20, 3}, {512, 10}, {1023, 1}};
    for (const auto& [a, b] : rows) EXPECT_EQ(NoiseSequence::LeadingZeros(a), b) << a;
}

TEST(NoiseSequence, VossRowsForEightNotes)
{
    // Rows 1..3 start as draws 1, 2, 3; steps 2..8 redraw rows {1}, {1,2}, {1}, {1,2,3}, {1},
    // {1,2}, {1}.
    Platform::SequenceRandom random(Hundredths(14));
    // Eight notes come from k = 3 rows, 2 to the 3rd. Note 1 is 1 + 2 + 3 = 6; note 2 redraws row
    // 1 as 4, so 4 + 2 + 3 = 9; note 3 redraws rows 1 and 2 as 5 and 6, so 5 + 6 + 3 = 14.
    ExpectHundredths(NoiseSequence::Generate(Method::Voss, 3, false), {6, 9, 14, 16, 27, 30, 35, 37});
    // Three starting draws and eleven redraws; a different count would shift whatever is drawn
    // next.
    EXPECT_EQ(random.Next, 14u);
}

TEST(NoiseSequence, VossMcCartneyRowsForEightNotes)
{
    // One row per step: 1, 2, 1, 3, 1, 2, 1, carried as a running total.
    Platform::SequenceRandom random(Hundredths(18));
    // The total drops the old value of the row and adds the new one: 6 - 1 + 4 = 9, then 9 - 2 + 5
    // = 12, then 12 - 4 + 6 = 14. Ten draws are used in all.
    ExpectHundredths(NoiseSequence::Generate(Method::VossMcCartney, 3, false), {6, 9, 12, 14, 18, 20, 24, 26});
    // Back to the first draw, so the white variant repeats the same ten row draws before its own
    // eight: its first note is 6 + 11 = 17 and its last 26 + 18 = 44.
    random.Next = 0;
    // The white variant adds draws 11..18 to the eight notes.
    ExpectHundredths(NoiseSequence::Generate(Method::VossMcCartneyWhite, 3, false),
                     {17, 21, 25, 28, 33, 36, 41, 44});
}

TEST(NoiseSequence, RangesByMethodWithAndWithoutDice)
{
    Platform::SequenceRandom random({0.0, 0.999, 0.5, 0.25, 0.75, 0.1, 0.9});
    const int k = 5;
    for (bool dice : {false, true}) {
        // A note adds k values. For k = 5 that is 0 to 5 with uniform numbers and 5 to 30 with
        // dice, whose sums must also be whole. The white variant is not in the loop: its
        // additional draw can carry a note past k.
        const double low = dice ? k : 0.0, high = dice ? 6.0 * k : k;
        for (Method method : {Method::Sum, Method::Voss, Method::VossMcCartney}) {
            const std::vector<double> x = NoiseSequence::Generate(method, k, dice);
            for (std::size_t i = 1; i < x.size(); ++i) {
                EXPECT_GE(x[i], low - 1e-12);
                EXPECT_LE(x[i], high + 1e-12);
                if (dice) EXPECT_EQ(x[i], std::floor(x[i]));
            }
        }
    }
    // The discrete walk moves by at most 2 a note; the continuous one starts at k.
    const std::vector<double> walk = NoiseSequence::Generate(Method::Discrete, k, false);
    for (std::size_t i = 2; i < walk.size(); ++i) EXPECT_LE(std::abs(walk[i] - walk[i - 1]), 2.0);
    EXPECT_EQ(NoiseSequence::Generate(Method::Continuous, k, false)[1], 5.0);
}

class NoiseWindowTest : public TeachingHarness {
protected:
    NoiseWindow::Access A() const { return {*window}; }
    void SetUp() override
    {
        window = OpenLearn<NoiseWindow>("LearnNoise");
        ASSERT_NE(window, nullptr);
    }
    DataWindow* Generate()
    {
        // The click opens a data window in front, which is what the caller gets back. Sequences
        // set up by a test must be in place before this call.
        A().GenerateButton()->click();
        return Front();
    }
    static QStringList Column(const DataWindow& data, int column)
    {
        QStringList cells;
        for (int r = 0; r < data.Model().Sheet()->RowCount(); ++r) cells << data.Model().Sheet()->Cell(r, column);
        return cells;
    }
    static QStringList Items(const QComboBox* menu)
    {
        QStringList items;
        for (int i = 0; i < menu->count(); ++i) items << menu->itemText(i);
        return items;
    }
    NoiseWindow* window = nullptr;
};

TEST_F(NoiseWindowTest, WhiteNoiseOfThirtyTwoNotes)
{
    EXPECT_EQ(window->windowTitle(), "Noise");
    EXPECT_EQ(window->size(), QSize(300, 230));
    EXPECT_EQ(A().SampleMenu()->currentText(), "32");
    EXPECT_EQ(A().ColourMenu()->currentText(), "White");
    EXPECT_EQ(A().MethodMenu()->currentText(), "Uniform");
    EXPECT_FALSE(A().DiceCheck()->isChecked());
    EXPECT_TRUE(A().DiceCheck()->isEnabled());

    // Created after the window has opened, so the first duration takes the first number.
    Platform::SequenceRandom random({0.125, 0.5, 0.0625});
    DataWindow* data = Generate();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->windowTitle(), "White Noise");
    EXPECT_EQ(data->Model().OriginalVariables(), 3);
    EXPECT_EQ(data->Model().Sheet()->Heading(0), "Note");
    EXPECT_EQ(data->Model().Sheet()->Heading(1), "Pitch");
    EXPECT_EQ(data->Model().Sheet()->Heading(2), "Duration");
    QStringList notes;
    for (int i = 1; i <= 32; ++i) notes << QString::number(i);
    EXPECT_EQ(Column(*data, 0), notes);
    // Durations are the first 32 draws, pitches the next 32, with four significant figures.
    const QStringList cycle{"0.1250", "0.5000", "0.06250"};
    // The sequence has three numbers, so row r takes number r % 3 for its duration and (r + 32) %
    // 3 for its pitch: row 0 reads 0.1250 and 0.06250.
    for (int r = 0; r < 32; ++r) {
        EXPECT_EQ(data->Model().Sheet()->Cell(r, 2), cycle[r % 3]) << r;
        EXPECT_EQ(data->Model().Sheet()->Cell(r, 1), cycle[(r + 32) % 3]) << r;
    }
}

TEST_F(NoiseWindowTest, ColoursReplaceTheMethodsAndBrownTakesTheDiceAway)
{
    A().DiceCheck()->setChecked(true);
    A().ColourMenu()->setCurrentText(QStringLiteral("Pink"));
    EXPECT_EQ(Items(A().MethodMenu()), QStringList({"Voss", "Voss-McCartney", "Voss-McCartney White"}));
    EXPECT_EQ(A().MethodMenu()->currentIndex(), 0);
    EXPECT_TRUE(A().DiceCheck()->isChecked());
    // Index 2 does not exist among the two Brown methods, so the change of colour has to replace
    // the list with a method selected.
    A().MethodMenu()->setCurrentIndex(2);
    A().ColourMenu()->setCurrentText(QStringLiteral("Brown"));
    EXPECT_EQ(Items(A().MethodMenu()), QStringList({"Discrete", "Continuous"}));
    EXPECT_FALSE(A().DiceCheck()->isChecked());
    EXPECT_FALSE(A().DiceCheck()->isEnabled());
    A().ColourMenu()->setCurrentText(QStringLiteral("White"));
    EXPECT_EQ(A().MethodMenu()->currentText(), "Uniform");
    EXPECT_TRUE(A().DiceCheck()->isEnabled());
    // Going back to White enables the box again but does not bring back the tick that Brown
    // removed.
    EXPECT_FALSE(A().DiceCheck()->isChecked());
}

TEST_F(NoiseWindowTest, VossMelodyOfEightNotes)
{
    // Eight notes take 14 draws per column. A pitch is 0.42 above its duration because each of its
    // three rows holds a draw 14 places later: 3 times 0.14.
    Platform::SequenceRandom random(Hundredths(28));
    A().SampleMenu()->setCurrentText(QStringLiteral("8"));
    A().ColourMenu()->setCurrentText(QStringLiteral("Pink"));
    DataWindow* data = Generate();
    EXPECT_EQ(data->windowTitle(), "Pink Noise");
    // The durations from draws 1..14, the pitches from draws 15..28 (each sum 0.42 more).
    EXPECT_EQ(Column(*data, 2), QStringList({"0.06000", "0.09000", "0.1400", "0.1600", "0.2700", "0.3000", "0.3500", "0.3700"}));
    EXPECT_EQ(Column(*data, 1), QStringList({"0.4800", "0.5100", "0.5600", "0.5800", "0.6900", "0.7200", "0.7700", "0.7900"}));
}

TEST_F(NoiseWindowTest, DiscreteWalkWritesWholeNumbersBelowZeroToo)
{
    // Every throw a 1 (u just above 0): the walk starts at 3 and falls by 2 a note.
    Platform::SequenceRandom random({1e-9});
    A().SampleMenu()->setCurrentText(QStringLiteral("8"));
    A().ColourMenu()->setCurrentText(QStringLiteral("Brown"));
    DataWindow* data = Generate();
    EXPECT_EQ(data->windowTitle(), "Brown Noise");
    // Seven steps of -2 from 3 end at -11; the walk has no floor at zero, and its values are
    // written without decimals.
    EXPECT_EQ(Column(*data, 1), QStringList({"3", "1", "-1", "-3", "-5", "-7", "-9", "-11"}));
}

TEST_F(NoiseWindowTest, UniformWithDiceThrowsOneDiePerNote)
{
    Platform::SequenceRandom random({0.1, 0.4, 0.99});
    A().SampleMenu()->setCurrentText(QStringLiteral("8"));
    A().DiceCheck()->setChecked(true);
    const QStringList faces{"1", "3", "6"};
    DataWindow* data = Generate();
    // Each face covers a sixth of the unit interval: 0.4 times 6 is 2.4, in the third sixth, so it
    // throws a 3. Durations are drawn first, so row r takes number r % 3.
    for (int r = 0; r < 8; ++r) EXPECT_EQ(data->Model().Sheet()->Cell(r, 2), faces[r % 3]) << r;
    EXPECT_TRUE(Enabled("FileClose"));
}

} // namespace
} // namespace TeachingTest
