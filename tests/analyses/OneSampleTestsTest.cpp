// The one-sample t, sign, signed-rank and sign-flip tests of the continuous variable window:
// their worked texts, their degenerate cases, and their agreement with R.
#include "analyses/OneSampleTests.h"
#include "analyses/SignFlipTest.h"

#include "numerics/Arrays.h"

#include "DataFixtures.h"
#include "OneBased.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Inference;
using AnalysesTest::OneBased;
using Arrays::At;

namespace {

constexpr Alternative kAlternatives[] = {Alternative::NotEqual, Alternative::Greater, Alternative::Less};

// Element 0 is filler, so the first observation is at index 1 and the last index equals the sample
// size.
std::vector<double> Values(std::initializer_list<double> items) { return OneBased(items); }

// Both ends are included and the leading 0 is the filler element, not an observation: Range(1, 5)
// holds a sample of five. With from above to the sample is empty.
std::vector<double> Range(int from, int to)
{
    std::vector<double> x{0};
    for (int v = from; v <= to; ++v) x.push_back(v);
    return x;
}

// The hypothesis goes to the calculation and again to the text, which must describe the same test.
// In the same way alpha sets the limits while percentage only labels them, so a caller changing
// one has to change the other.
std::string T(const std::vector<double>& x, double mu0, Alternative alternative = Alternative::NotEqual,
              double alpha = 0.05, const std::string& percentage = "95%")
{
    return TTestText(OneSampleT(x, mu0, alternative, alpha), "Y", mu0, alternative, percentage);
}
std::string Sign(const std::vector<double>& x, double mu0, Alternative alternative)
{
    return SignTestText(ExactSignTest(x, mu0, alternative));
}
std::string SignedRank(const std::vector<double>& x, double mu0, Alternative alternative)
{
    return SignedRankText(WilcoxonSignedRank(x, mu0, alternative));
}
std::string Flip(const std::vector<double>& x, double mu0, Alternative alternative)
{
    return SignFlipText(SignFlipTest(x, mu0, alternative));
}

// The P values of the sign test, the exact and the normal signed-rank test under one
// alternative.
struct PValues {
    // The P values are kept as printed text, so the comparison covers rounding to four decimals as
    // well as the value.
    Alternative alternative;
    const char* sign;
    const char* exact;
    const char* normal;
};

// The sign and signed-rank texts about 0, given the lines that do not depend on the
// alternative.
void ExpectSignAndRank(const std::vector<double>& x, const std::string& counts, const std::string& S,
                       const std::string& spread, std::initializer_list<PValues> cases)
{
    // The expected layout has both an exact and a normal P, so this helper suits only samples with
    // at most ten differences from 0; above that the exact line is not written.
    for (const PValues& c : cases) {
        EXPECT_EQ(Sign(x, 0, c.alternative), counts + "Exact P = " + c.sign + "\n");
        EXPECT_EQ(SignedRank(x, 0, c.alternative),
                  "Positive S = " + S + "\nExact P = " + c.exact + "\n\n" + spread + "\nP = " + c.normal + "\n");
    }
}

} // namespace

TEST(OneSampleTests, OneToFiveReadsAsWorked)
{
    const auto x = Range(1, 5);
    // The mean is 3 and the standard error 1.5811 / sqrt(5) = 0.7071, so t = 3 / 0.7071 = 4.24.
    EXPECT_EQ(T(x, 0), "Y = 3.000\nSt Error = 0.707\ndf = 4\n95% CI  = (1.037, 4.963)\n\n"
                       "Test Y = 0 against Y <> 0\nt = 4.24\nP = 0.0132\n");
    // All five signs are positive: one pattern in 32, doubled for two sides, is 0.0625.
    EXPECT_EQ(Sign(x, 0, Alternative::NotEqual), "n = 5\nX = 5\nExact P = 0.0625\n");
    // S = 1 + 2 + 3 + 4 + 5 = 15, its mean is 7.5 and its sd sqrt(5 * 6 * 11 / 24) = 3.71. Z = 7.5
    // / 3.708 = 2.02 shows that no continuity correction is made.
    EXPECT_EQ(SignedRank(x, 0, Alternative::NotEqual),
              "Positive S = 15\nExact P = 0.0625\n\nE(S) = 7.50\nsd(S) = 3.71\nZ = 2.02\n\nP = 0.0431\n");
    // The interval stays two-sided and about the mean whatever mu0 and the alternative are; t
    // alone moves, to 1.5 / 0.7071 = 2.12.
    EXPECT_EQ(T(x, 1.5, Alternative::Greater), "Y = 3.000\nSt Error = 0.707\ndf = 4\n95% CI  = (1.037, 4.963)\n\n"
                                              "Test Y = 1.5 against Y > 1.5\nt = 2.12\nP = 0.0506\n");
}

TEST(OneSampleTests, NegativeValuesAndTheAlternatives)
{
    const auto x = Values({-1, -2, -3});
    EXPECT_EQ(T(x, 0, Alternative::Less), "Y = -2.000\nSt Error = 0.577\ndf = 2\n95% CI  = (-4.484, 0.484)\n\n"
                                          "Test Y = 0 against Y < 0\nt = -3.46\nP = 0.0371\n");
    // No difference is positive, so S = 0 is the smallest sum possible. Less has probability 1/8,
    // the two-sided P is twice that, and Greater takes in every pattern and gives 1.
    ExpectSignAndRank(x, "n = 3\nX = 0\n", "0", "E(S) = 3.00\nsd(S) = 1.87\nZ = -1.60\n",
                      {{Alternative::Less, "0.1250", "0.1250", "0.0544"},
                       {Alternative::NotEqual, "0.2500", "0.2500", "0.1088"},
                       {Alternative::Greater, "1.0000", "1.0000", "0.9456"}});
}

TEST(OneSampleTests, SignedRankKeepsHalfRanksAndTakesTheTailsBeyondThem)
{
    // 0 drops out; |1| and |-1| share ranks 1 and 2, so S = 1.5 + 3 + 4.
    const auto x = Values({1, 2, 3, 0, -1});
    // The exact P uses the distribution for untied ranks 1 to 4, whose sums are whole. Greater
    // therefore counts sums of 9 and 10, 2 of 16 = 0.1250, and Less counts sums up to 8, 14 of 16
    // = 0.8750. The sd, sqrt(4 * 5 * 9 / 24) = 2.74, makes no allowance for the tie either.
    ExpectSignAndRank(x, "n = 4\nX = 3\n", "8.5", "E(S) = 5.00\nsd(S) = 2.74\nZ = 1.28\n",
                      {{Alternative::NotEqual, "0.6250", "0.2500", "0.2012"},
                       {Alternative::Greater, "0.3125", "0.1250", "0.1006"},
                       {Alternative::Less, "0.9375", "0.8750", "0.8994"}});
    // Ranks 1.5, 1.5 and 3, all positive: S = 6, the largest sum, P(W >= 6) = 1/8.
    const SignedRankTest ones = WilcoxonSignedRank(Values({1, 1, 2}), 0, Alternative::Greater);
    // Exact comparison is sound because whole and half ranks are represented exactly in binary.
    EXPECT_EQ(ones.S, 6);
    EXPECT_EQ(*ones.exactP, 0.125);
    // A value at mu0 takes no rank.
    EXPECT_EQ(SignedRank(Values({0, 1, 2, 3}), 0, Alternative::Greater).substr(0, 33),
              "Positive S = 6\nExact P = 0.1250\n\n");
    // The sign test drops the zero from n as well, leaving 3 of 3 positive: 1/8.
    EXPECT_EQ(Sign(Values({0, 1, 2, 3}), 0, Alternative::Greater), "n = 3\nX = 3\nExact P = 0.1250\n");
}

TEST(OneSampleTests, AboveTenDifferencesOnlyTheNormalApproximation)
{
    const auto x = Range(1, 11);
    // With 11 differences the exact line and the blank line after it are gone. S = 66 against a
    // mean of 33 and an sd of sqrt(11 * 12 * 23 / 24) = 11.25 gives Z = 2.93.
    EXPECT_EQ(SignedRank(x, 0, Alternative::NotEqual),
              "Positive S = 66\nE(S) = 33.00\nsd(S) = 11.25\nZ = 2.93\n\nP = 0.0033\n");
    // The limit of ten belongs to the signed-rank test; the sign test stays exact, 2 / 2048 =
    // 0.0010.
    EXPECT_EQ(Sign(x, 0, Alternative::NotEqual), "n = 11\nX = 11\nExact P = 0.0010\n");
}

TEST(OneSampleTests, DegenerateSamplesWriteNoDigitCountFromInfinity)
{
    // One value: no spread, no degree of freedom; the text stops after the mean.
    EXPECT_EQ(T(Values({2.5}), 0), "Y = 2.5000\n");
    // Equal values: a zero standard error gives four decimals; t is infinite or undefined.
    EXPECT_EQ(T(Values({4, 4, 4}), 0), "Y = 4.0000\nSt Error = 0.0000\ndf = 2\n95% CI  = (4.0000, 4.0000)\n\n"
                                       "Test Y = 0 against Y <> 0\nt = INF\nP < 0.0001\n");
    // The mean equals mu0 and the standard error is zero, so t is 0 / 0; against mu0 = 0 above it
    // was 4 / 0 and infinite.
    const std::string atMean = T(Values({4, 4, 4}), 4);
    EXPECT_NE(atMean.find("t = NaN\n"), std::string::npos) << atMean;
    // Every value at mu0: nothing to rank or count.
    for (Alternative alternative : kAlternatives) {
        EXPECT_EQ(Sign(Values({4, 4, 4}), 4, alternative), "n = 0\nX = 0\nExact P = 1.0000\n");
        const std::string rank = SignedRank(Values({4, 4, 4}), 4, alternative);
        // The first 58 characters end just before the Z line, where 0 / 0 would stand. Only the
        // part with defined figures is compared.
        EXPECT_EQ(rank.substr(0, 58), "Positive S = 0\nExact P = 1.0000\n\nE(S) = 0.00\nsd(S) = 0.00\n") << rank;
        // The sign-flip test counts values at mu0 in n, so n is 3 here where the sign test has 0.
        EXPECT_EQ(Flip(Values({4, 4, 4}), 4, alternative), "n = 3\nS = 0\nExact P = 1.0000\n");
    }
}

TEST(SignFlipTest, WorkedCases)
{
    struct Case {
        std::vector<double> x;
        double mu0;
        const char* S;
        const char* notEqual;
        const char* greater;
        const char* less;
        // The expected grid size is a power of two. It does not follow from the plain sum of the
        // sizes: {1, 2, 3} totals 6 and takes 16, while {2, 5} totals 7 and takes 8.
        double grid;
    };
    const Case cases[] = {
        {Values({1, 2, 3}), 0, "6.000", "0.2500", "0.1250", "1.0000", 16},
        {Values({1, 2, 3, 0}), 0, "6.000", "0.2500", "0.1250", "1.0000", 16},
        {Values({3}), 0, "3.000", "1.0000", "0.5000", "1.0000", 4},
        {Values({1, -1}), 0, "1.000", "1.0000", "0.7500", "0.7500", 8},
        {Values({1, 1, 1, 1}), 0, "4.000", "0.1250", "0.0625", "1.0000", 16},
        {Values({2, 5}), 0, "7.000", "0.5000", "0.2500", "1.0000", 8},
        {Values({-1, -2, -3}), 0, "0", "0.2500", "1.0000", "0.1250", 16},
    };
    for (const Case& c : cases) {
        // UBound is the last index, which equals the number of observations because element 0 is
        // filler. Values at mu0 count, so {1, 2, 3, 0} has n = 4.
        const std::string n = "n = " + std::to_string(UBound(c.x)) + "\nS = " + c.S + "\nExact P = ";
        // The two-sided P is twice the smaller tail, at most 1. For {1, -1} the four sign patterns
        // give sums 0, 1, 1 and 2, and S = 1, so each tail is 3/4 and the doubled value is capped
        // at 1.
        EXPECT_EQ(Flip(c.x, c.mu0, Alternative::NotEqual), n + c.notEqual + "\n");
        EXPECT_EQ(Flip(c.x, c.mu0, Alternative::Greater), n + c.greater + "\n");
        EXPECT_EQ(Flip(c.x, c.mu0, Alternative::Less), n + c.less + "\n");
        EXPECT_EQ(SignFlipTest(c.x, c.mu0, Alternative::Greater).grid, c.grid) << n;
    }
}

TEST(SignFlipTest, TheGridStopsAt4096Points)
{
    // 1 .. 63 on a unit lattice total 2016; one more value brings T to 2047 or 2048.
    auto x = Range(1, 63);
    x.push_back(31);
    const SignFlip computed = SignFlipTest(x, 0, Alternative::Greater);
    // 2016 + 31 = 2047 is the largest lattice total that still fits the 4096-point grid.
    EXPECT_EQ(computed.T, 2047);
    EXPECT_EQ(computed.outcome, SignFlip::Outcome::Computed);
    // Only the all-positive pattern reaches S = 2047, so P is 1 / 2^64 and prints as a bound.
    EXPECT_EQ(SignFlipText(computed), "n = 64\nS = 2047\nExact P < 0.0001\n");
    const std::string timing = SignFlipTiming(computed);
    // The grid size comes first and a measured time follows. The time differs from run to run, so
    // only the first seven characters and the total length of 12 are checked.
    EXPECT_EQ(timing.substr(0, 7), "4096 / ") << timing;
    EXPECT_EQ(timing.size(), 12u) << timing;

    // Replacing the last value by 32 raises the total by one to 2048, the smallest that needs 8192
    // points. The calculation is then refused, and the timing text gives the needed grid alone.
    x.back() = 32;
    const SignFlip large = SignFlipTest(x, 0, Alternative::Greater);
    EXPECT_EQ(large.outcome, SignFlip::Outcome::TooLarge);
    EXPECT_EQ(SignFlipText(large), "Data set is too large to calculate exact test.");
    EXPECT_EQ(SignFlipTiming(large), "8192");

    // A lattice total beyond any grid, or not finite, is refused before a grid is formed.
    const SignFlip huge = SignFlipTest(Values({1, 1 + 1e-12, 1e300}), 0, Alternative::Greater);
    EXPECT_EQ(huge.outcome, SignFlip::Outcome::TooLarge);
    EXPECT_EQ(SignFlipText(huge), "Data set is too large to calculate exact test.");
    const SignFlip overflow = SignFlipTest(Values({1, 2, 1e308}), 0, Alternative::Greater);
    EXPECT_EQ(overflow.outcome, SignFlip::Outcome::TooLarge);
    // No grid size could be worked out, so the timing text is empty, unlike the 8192 of the
    // earlier refusal.
    EXPECT_EQ(SignFlipTiming(overflow), "");
}

TEST(SignFlipTest, AgreesWithEveryArrangementOfSigns)
{
    // Integer values put every deviation exactly on the lattice; the tails are counted over
    // all 2^n sign patterns, with ties in the sizes and values at mu0 included.
    const std::vector<double> samples[] = {Values({3, -1, 4, 1, -5, 9, 2, -6, 5, 3}),
                                           Values({7, 7, -7, 2, 0, 1, -3, 12, 5}),
                                           Values({1, 2, 4, 8, 16, 32, 64, -100, 3, 5, 6, 7})};
    for (const auto& x : samples) {
        const int n = UBound(x);
        // S is the sum of the positive deviations: for the first sample 3 + 4 + 1 + 9 + 2 + 5 + 3
        // = 27, out of sizes totalling 39.
        long long observed = 0;
        for (int i = 1; i <= n; ++i)
            if (x[At(i)] > 0) observed += static_cast<long long>(x[At(i)]);
        long long above = 0, below = 0;
        // Bit i - 1 of the pattern decides whether the size of x[i] counts as positive. A zero
        // adds nothing for either bit, but it doubles both the tallies and the number of patterns,
        // so the proportions stay right.
        for (long long pattern = 0; pattern < (1LL << n); ++pattern) {
            long long sum = 0;
            for (int i = 1; i <= n; ++i)
                if (pattern >> (i - 1) & 1) sum += static_cast<long long>(std::abs(x[At(i)]));
            // Both comparisons include equality, so patterns that tie with the observed sum enter
            // both tails. The sums are integers, which makes those ties exact.
            above += sum >= observed;
            below += sum <= observed;
        }
        // As a double it makes the divisions below floating-point; dividing the integer tallies by
        // an integer would give 0 or 1.
        const double patterns = std::ldexp(1.0, n);
        EXPECT_NEAR(SignFlipTest(x, 0, Alternative::Greater).p, above / patterns, 1e-13);
        EXPECT_NEAR(SignFlipTest(x, 0, Alternative::Less).p, below / patterns, 1e-13);
        // Because ties count in both tails, twice the smaller one can exceed 1, hence the cap.
        EXPECT_NEAR(SignFlipTest(x, 0, Alternative::NotEqual).p,
                    std::min(2 * std::min(above, below) / patterns, 1.0), 1e-13);
    }
}

// R's t.test, binom.test, wilcox.test and the sign-flip tails by enumeration, frozen in
// one-sample-reference.txt by make-one-sample-reference.R.
TEST(OneSampleTests, AgreeWithR)
{
    // Counts the rows compared, because a loop over an empty or shortened file would otherwise
    // pass without testing anything.
    int checked = 0;
    for (const QStringList& f : AnalysesTest::ReferenceRows("one-sample-reference.txt")) {
        // Fields in order: name, mu0, level, alternative, values, mean, lower, upper, t, its P,
        // sign P, S, exact P, normal P, sign-flip P. The count is asserted first because they are
        // read by index up to 14.
        ASSERT_EQ(f.size(), 15) << f.join(' ').toStdString();
        const std::string name = (f[0] + " " + f[3]).toStdString();
        const double mu0 = f[1].toDouble(), level = f[2].toDouble();
        // Any word other than "two.sided" and "greater" is taken as Less.
        const Alternative alternative = f[3] == "two.sided" ? Alternative::NotEqual
                                        : f[3] == "greater" ? Alternative::Greater
                                                            : Alternative::Less;
        const auto x = AnalysesTest::ValuesFromText(f[4]);
        auto r = [&f](int i) { return f[i].toDouble(); };

        const TTest t = OneSampleT(x, mu0, alternative, 1 - level);
        // The tolerance is relative, about the rounding of one operation, so a mean of 0 in the
        // reference has to be met exactly.
        EXPECT_NEAR(t.mean, r(5), 1e-15 * std::abs(r(5))) << name;
        // The first term scales with the width of the interval and the second with the size of the
        // limit itself. On data far from zero with little spread, the rounding of the limit
        // outweighs the width term.
        EXPECT_NEAR(t.lower, r(6), 1e-12 * (r(7) - r(6)) + 1e-15 * std::abs(r(6))) << name;
        EXPECT_NEAR(t.upper, r(7), 1e-12 * (r(7) - r(6)) + 1e-15 * std::abs(r(7))) << name;
        // R's mean is correctly rounded and this one may be an ulp away: on the offset data
        // that ulp, over the standard error, is the whole difference in t.
        const double ulps = 4.5e-16 * std::abs(r(5)) / t.se;
        EXPECT_NEAR(t.t, r(8), 1e-12 * std::abs(r(8)) + ulps) << name;
        EXPECT_NEAR(t.p, r(9), 1e-12 * r(9) + ulps) << name;

        EXPECT_NEAR(ExactSignTest(x, mu0, alternative).p, r(10), 1e-14) << name;

        const SignedRankTest w = WilcoxonSignedRank(x, mu0, alternative);
        // S is a sum of whole and half ranks, so it must match R exactly.
        EXPECT_EQ(w.S, r(11)) << name;
        // m decides whether an exact P exists: up to ten it must be there, and is asserted before
        // it is dereferenced; above ten it must be absent, not merely ignored.
        if (w.m <= 10) {
            ASSERT_TRUE(w.exactP.has_value()) << name;
            EXPECT_NEAR(*w.exactP, r(12), 1e-14) << name;
        } else {
            EXPECT_FALSE(w.exactP.has_value()) << name;
        }
        // A relative tolerance keeps very small normal P values under real comparison; an absolute
        // one would accept nearly anything there.
        EXPECT_NEAR(w.normalP, r(13), 1e-13 * r(13)) << name;

        EXPECT_NEAR(SignFlipTest(x, mu0, alternative).p, r(14), 1e-13) << name;
        ++checked;
    }
    EXPECT_EQ(checked, 21);
}
