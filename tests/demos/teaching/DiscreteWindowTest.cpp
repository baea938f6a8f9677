/*
 * Tests the discrete probability calculator in layers: the probability functions against reference
 * rows, the reading of typed numbers, and then the window that joins the two. The window tests
 * type into the fields of a tab and compare the three result labels as one string, in the order
 * exact, at least, at most. Results follow the fields and the chosen tab without any button being
 * pressed.
 */
#include "demos/DiscreteProbabilities.h"
#include "demos/FieldNumber.h"

#include "DiscreteWindowAccess.h"
#include "TeachingHarness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace TeachingTest {
namespace {

// A directly computed probability to twelve digits; one derived as 1 less a tail carries
// that tail's error in absolute terms (a sum of a million terms near n = 1e9).
void ExpectDirect(double value, double reference, const std::string& what)
{
    // The tolerance is relative, so tiny probabilities are held to the same number of digits; a
    // reference of 0 demands exactly 0.
    EXPECT_NEAR(value, reference, 1e-12 * reference) << what;
}
void ExpectDerived(double value, double reference, const std::string& what)
{
    // The tolerance is absolute, since subtracting from 1 loses the relative precision of a small
    // result.
    EXPECT_NEAR(value, reference, 1e-13) << what;
}

TEST(DiscreteCalculatorReference, AgreesWithR)
{
    const auto rows = FixtureRows("discrete-probabilities.txt");
    // The fixed count catches a missing or shortened fixture, with which the loop would pass after
    // checking too little.
    ASSERT_EQ(rows.size(), 22u);
    for (const QStringList& f : rows) {
        const std::string what = f.join(u' ').toStdString();
        if (f[0] == u"binomial") {
            const auto t = DiscreteProbabilities::Binomial(static_cast<int>(f[1].toDouble()),
                                                           static_cast<int>(f[2].toDouble()), f[3].toDouble());
            ExpectDirect(t.Exact, f[4].toDouble(), what);
            ExpectDerived(t.AtLeast, f[5].toDouble(), what);
            ExpectDirect(t.AtMost, f[6].toDouble(), what);
        } else {
            const auto t = DiscreteProbabilities::Poisson(f[1].toDouble(), f[2].toDouble());
            ASSERT_TRUE(t.has_value()) << what;
            // The roles are swapped against the binomial: here the upper tail is held to the
            // relative tolerance and the lower one to the absolute.
            ExpectDirect(t->Exact, f[3].toDouble(), what);
            ExpectDirect(t->AtLeast, f[4].toDouble(), what);
            ExpectDerived(t->AtMost, f[5].toDouble(), what);
        }
    }
}

TEST(DiscreteCalculatorReference, FractionalPoissonValueCountsTheWholeNumbersOnItsSide)
{
    // P(X >= 2.5) = P(X >= 3) and P(X <= 2.5) = P(X <= 2); X never equals 2.5.
    const auto half = DiscreteProbabilities::Poisson(2.5, 5.0);
    // The value comes first and the mean second, the reverse of the window helper Poisson further
    // down.
    const auto three = DiscreteProbabilities::Poisson(3.0, 5.0);
    const auto two = DiscreteProbabilities::Poisson(2.0, 5.0);
    ASSERT_TRUE(half && three && two);
    EXPECT_EQ(half->Exact, 0.0);
    EXPECT_EQ(half->AtLeast, three->AtLeast);
    EXPECT_EQ(half->AtMost, two->AtMost);
    // A negative mean has no distribution, so there is no result at all; the window then leaves
    // its labels blank.
    EXPECT_FALSE(DiscreteProbabilities::Poisson(2.0, -0.5).has_value());
}

TEST(DiscreteCalculatorReference, FieldsReadLenientlyAndClampToThe32BitRange)
{
    // The leading number counts and the rest is ignored; text without a number reads as 0.
    EXPECT_EQ(FieldNumber::Read(u"2.5kg"), 2.5);
    EXPECT_EQ(FieldNumber::Read(u"abc"), 0.0);
    EXPECT_EQ(FieldNumber::Read(u""), 0.0);
    EXPECT_EQ(FieldNumber::Read(u" 12\t"), 12.0);
    // Overflow keeps its sign as an infinity, which WholeNumber then clamps to the matching end of
    // the int range.
    EXPECT_TRUE(std::isinf(FieldNumber::Read(u"  -1e999")));
    EXPECT_TRUE(std::isinf(FieldNumber::Read(u"1e999")));
    EXPECT_LT(FieldNumber::Read(u"-1e999"), 0.0);
    EXPECT_EQ(FieldNumber::WholeNumber(1e10), 2147483647);
    EXPECT_EQ(FieldNumber::WholeNumber(FieldNumber::Read(u"1e999")), 2147483647);
    // Written as a difference because 2147483648 does not fit an int, so negating it would not
    // give an int constant.
    EXPECT_EQ(FieldNumber::WholeNumber(FieldNumber::Read(u"-1e999")), -2147483647 - 1);
    // Fractions are cut towards zero, not rounded down to -3.
    EXPECT_EQ(FieldNumber::WholeNumber(-2.7), -2);
}

class DiscreteWindowTest : public TeachingHarness {
protected:
    DiscreteWindow::Access A() const { return {*window}; }
    void SetUp() override
    {
        window = OpenLearn<DiscreteWindow>("LearnDiscreteProbability");
        ASSERT_NE(window, nullptr);
    }
    // Three blank labels come out as two spaces, which is what the row with a negative mean
    // expects.
    QString Results() const
    {
        return A().ExactText()->text() + u' ' + A().GText()->text() + u' ' + A().LText()->text();
    }
    // Does not choose a tab; it relies on the window opening on the binomial one.
    void Binomial(const char* n, const char* p, const char* x)
    {
        A().NField()->setText(QString::fromLatin1(n));
        A().PField()->setText(QString::fromLatin1(p));
        A().XField()->setText(QString::fromLatin1(x));
    }
    void Poisson(const char* lambda, const char* x)
    {
        // The labels are shared by both tabs, so the Poisson tab must be in front for them to show
        // its results.
        A().DistributionPanel()->setCurrentIndex(1);
        A().LambdaField()->setText(QString::fromUtf8(lambda));
        A().PoissonXField()->setText(QString::fromLatin1(x));
    }
    DiscreteWindow* window = nullptr;
};

TEST_F(DiscreteWindowTest, OpensOnTheBinomialTabWithItsResults)
{
    EXPECT_EQ(window->windowTitle(), "Discrete Distributions");
    EXPECT_EQ(window->size(), QSize(245, 260));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(A().DistributionPanel()->tabText(A().DistributionPanel()->currentIndex()), "Binomial");
    // The figures are those of 5 successes in 10 even trials: 252/1024 = 0.2461, and 638/1024 =
    // 0.6230 for either tail.
    EXPECT_EQ(Results(), "0.2461 0.6230 0.6230");
    A().DistributionPanel()->setCurrentIndex(1);
    // Mean 5 and value 2 give these: 12.5 * e^-5 = 0.0842. Going back to the first tab must bring
    // its own results back unchanged.
    EXPECT_EQ(Results(), "0.0842 0.9596 0.1247");
    A().DistributionPanel()->setCurrentIndex(0);
    EXPECT_EQ(Results(), "0.2461 0.6230 0.6230");
}

TEST_F(DiscreteWindowTest, BinomialRows)
{
    struct Row {
        const char *n, *p, *x, *shows;
    };
    // An empty n counts as 0, a p outside 0 to 1 acts like the nearer end, and 5.9 successes count
    // as 5. The last row shows a small nonzero value in exponent form, where four decimals would
    // read 0.0000.
    const Row rows[] = {
        {"10", "1", "10", "1.0000 1.0000 1.0000"}, {"10", "1", "4", "0.0000 1.0000 0.0000"},
        {"10", "1", "12", "0.0000 0.0000 1.0000"}, {"10", "0", "0", "1.0000 1.0000 1.0000"},
        {"10", "0", "3", "0.0000 0.0000 1.0000"},  {"10", "0.5", "-1", "0.0000 1.0000 0.0000"},
        {"10", "0.5", "11", "0.0000 0.0000 1.0000"}, {"", "0.5", "0", "1.0000 1.0000 1.0000"},
        {"10", "1.5", "10", "1.0000 1.0000 1.0000"}, {"10", "-0.2", "0", "1.0000 1.0000 1.0000"},
        {"-3", "0.5", "0", "0.0000 0.0000 1.0000"},  {"10", "0.5", "5.9", "0.2461 0.6230 0.6230"},
        // Beyond the 32-bit range: clamped, answered at once.
        {"1e10", "0.5", "5e8", "0.0000 1.0000 0.0000"}, {"1e999", "0.5", "1e999", "0.0000 0.0000 1.0000"},
        {"1e999", "0", "1e999", "0.0000 0.0000 1.0000"}, {"1e9", "0.5", "5e8", "2.523e-05 0.5000 0.5000"}, // dbinom(5e8, 1e9, 0.5) = 2.523133e-05
    };
    for (const Row& row : rows) {
        Binomial(row.n, row.p, row.x);
        EXPECT_EQ(Results(), row.shows) << row.n << " " << row.p << " " << row.x;
    }
}

TEST_F(DiscreteWindowTest, PoissonRows)
{
    struct Row {
        const char *lambda, *x, *shows;
    };
    // A mean of 0 puts the whole probability on 0. Unlike the binomial count, a fractional x is
    // not cut: 2.5 has exact probability 0.
    const Row rows[] = {
        {"0.5", "0", "0.6065 1.0000 0.6065"}, {"5", "-2", "0.0000 1.0000 0.0000"},
        {"0", "0", "1.0000 1.0000 1.0000"},   {"0", "3", "0.0000 0.0000 1.0000"},
        // P(X >= 3) = 0.8753, P(X <= 2) = 0.1247.
        {"5", "2.5", "0.0000 0.8753 0.1247"}, {"-1", "2", "  "},
        {"5", "1e999", "0.0000 0.0000 1.0000"}, {"5", "-1e999", "0.0000 1.0000 0.0000"},
    };
    for (const Row& row : rows) {
        Poisson(row.lambda, row.x);
        EXPECT_EQ(Results(), row.shows) << row.lambda << " " << row.x;
    }
}

TEST_F(DiscreteWindowTest, EachChoiceOpensAnIndependentWindowThatFileCloseCloses)
{
    auto* second = OpenLearn<DiscreteWindow>("LearnDiscreteProbability");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, window);
    // Only the second window changes, to 20 trials: 15504/1048576 = 0.0148 is what Copy must
    // deliver below, while the first window keeps its results.
    DiscreteWindow::Access{*second}.NField()->setText(QStringLiteral("20"));
    EXPECT_EQ(Results(), "0.2461 0.6230 0.6230");
    EXPECT_TRUE(Enabled("FileClose"));
    // Copy takes the results the window shows.
    ASSERT_TRUE(Enabled("EditCopy"));
    app.Dispatch(QStringLiteral("EditCopy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("P(X = x):\t0.0148\nP(X \u2265 x):\t0.9941\nP(X \u2264 x):\t0.0207\n"));
    const int before = Documents();
    app.Dispatch(QStringLiteral("FileClose"));
    // Deferred deletions wait for an event loop, which the test does not run itself; delivering
    // them here lets the closed window be destroyed before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Documents(), before - 1);
}

} // namespace
} // namespace TeachingTest
