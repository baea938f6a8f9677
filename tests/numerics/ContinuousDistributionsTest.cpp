#include "numerics/ContinuousDistributions.h"
#include "numerics/NormalDistribution.h"

#include "numerics/FrozenTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// Compares a routine with R's values over a frozen table: each value must lie within
// abs + rel * |reference| of R's.
struct ReferenceCheck {
    std::string file;
    std::string column; // the reference value's column
    std::function<double(const FrozenTable&, std::size_t)> routine;
    double abs;
    double rel;
};

void CheckAgainstR(const ReferenceCheck& c)
{
    const FrozenTable table("numerics/" + c.file);
    ASSERT_GT(table.Rows(), 5u);
    double worst = 0;
    for (std::size_t r = 0; r < table.Rows(); ++r) {
        const double expected = table(r, c.column);
        const double actual = c.routine(table, r);
        const double allowed = c.abs + c.rel * std::fabs(expected);
        worst = std::max(worst, std::fabs(actual - expected) / allowed);
        EXPECT_NEAR(actual, expected, allowed) << c.file << " row " << r + 1;
    }
}

TEST(ContinuousDistributions, AgreeWithR)
{
    using T = FrozenTable;
    const std::vector<ReferenceCheck> checks = {
        // Tail areas and ln Gamma to 1e-12 relative; the inverses stop on a bracket 1e-15 wide
        // relative to its end.
        // The normal tail and quantile to a unit or two in the last place, far tails included.
        {"normal-upper.txt", "upper", [](const T& t, std::size_t r) { return Numerics::NormalCumulative(t(r, "z")); }, 0, 1e-15},
        {"normal-inverse.txt", "z", [](const T& t, std::size_t r) { return Numerics::InverseNormal(t(r, "p")); }, 0, 1e-15},
        {"normal-inverse-tail.txt", "z", [](const T& t, std::size_t r) { return Numerics::InverseNormal(t(r, "p")); }, 0, 1e-15},
        {"t-upper.txt", "upper", [](const T& t, std::size_t r) { return Numerics::StudentsCumulative(t(r, "t"), t.Int(r, "df")); }, 0, 1e-12},
        {"t-inverse.txt", "t", [](const T& t, std::size_t r) { return Numerics::StudentsInverse(t(r, "p"), t.Int(r, "df")); }, 0, 1e-12},
        {"chisq-upper.txt", "upper", [](const T& t, std::size_t r) { return Numerics::ChiSquareCumulative(t(r, "x"), t.Int(r, "df")); }, 0, 1e-12},
        {"chisq-inverse.txt", "x", [](const T& t, std::size_t r) { return Numerics::ChiSquareInverse(t(r, "p"), t.Int(r, "df")); }, 0, 1e-12},
        {"f-upper.txt", "upper", [](const T& t, std::size_t r) { return Numerics::FCumulative(t(r, "x"), t.Int(r, "df1"), t.Int(r, "df2")); }, 0, 1e-12},
        {"f-inverse.txt", "x", [](const T& t, std::size_t r) { return Numerics::FInverse(t(r, "p"), t.Int(r, "df1"), t.Int(r, "df2")); }, 0, 1e-12},
        {"gamma-log.txt", "lgamma", [](const T& t, std::size_t r) { return Numerics::GammaLog(t(r, "x")); }, 0, 1e-12},
        {"beta-incomplete.txt", "I", [](const T& t, std::size_t r) { return Numerics::BetaIncomplete(t(r, "a"), t(r, "b"), t(r, "x")); }, 0, 1e-12},
        {"gamma-incomplete.txt", "Q", [](const T& t, std::size_t r) { return Numerics::GammaIncomplete(t(r, "a"), t(r, "x")); }, 0, 1e-12},
    };
    for (const ReferenceCheck& c : checks) CheckAgainstR(c);
}

} // namespace

namespace {

struct Printed {
    const char* what;
    double actual;
    double value;    // as printed
    double halfUnit; // half a unit of the last printed digit
};

TEST(ContinuousDistributions, WorkedValuesToThePrintedDigits)
{
    using namespace Numerics;
    const std::vector<Printed> cases = {
        {"Factorial(0)", Factorial(0), 1, 0},
        {"Factorial(-3)", Factorial(-3), 1, 0},
        {"Factorial(5)", Factorial(5), 120, 0},
        {"Gamma2(1)", Gamma2(1), 1.7724539, 5e-8},
        {"Gamma2(2)", Gamma2(2), 1, 0},
        {"Gamma2(5)", Gamma2(5), 1.3293404, 5e-8},
        {"Gamma2(8)", Gamma2(8), 6, 0},
        {"GammaLog(10)", GammaLog(10), 12.801827, 5e-7},
        {"GammaLog(0.5)", GammaLog(0.5), 0.5723649, 5e-8},
        {"StudentsCumulative(0, 1)", StudentsCumulative(0, 1), 0.5, 0},
        {"StudentsCumulative(0, 37)", StudentsCumulative(0, 37), 0.5, 0},
        {"StudentsCumulative(2, 10)", StudentsCumulative(2, 10), 0.036694, 5e-7},
        {"StudentsCumulative(-2, 10)", StudentsCumulative(-2, 10), 0.963306, 5e-7},
        {"StudentsInverse(0.025, 10)", StudentsInverse(0.025, 10), 2.22814, 5e-6},
        {"StudentsInverse(0.975, 10)", StudentsInverse(0.975, 10), -2.22814, 5e-6},
        {"StudentsInverse(0.05, 1)", StudentsInverse(0.05, 1), 6.31375, 5e-6},
        {"StudentsInverse(0.5, 7)", StudentsInverse(0.5, 7), 0, 0},
        {"ChiSquareCumulative(0, 3)", ChiSquareCumulative(0, 3), 1, 0},
        {"ChiSquareCumulative(-2, 3)", ChiSquareCumulative(-2, 3), 1, 0},
        {"ChiSquareCumulative(1, 1)", ChiSquareCumulative(1, 1), 0.317311, 5e-7},
        {"ChiSquareInverse(0.05, 1)", ChiSquareInverse(0.05, 1), 3.84146, 5e-6},
        {"ChiSquareInverse(0.05, 2)", ChiSquareInverse(0.05, 2), 5.99146, 5e-6},
        {"FCumulative(0, 2, 10)", FCumulative(0, 2, 10), 1, 0},
        {"FInverse(0.05, 2, 10)", FInverse(0.05, 2, 10), 4.10282, 5e-6},
        {"FInverse(0.05, 1, 10)", FInverse(0.05, 1, 10), 4.96460, 5e-6},
        {"PowerOneSample(10, 0.05, 0)", PowerOneSample(10, 0.05, 0), 0.05, 5e-6},
        {"PowerOneSample(10, 0.05, 0.5)", PowerOneSample(10, 0.05, 0.5), 0.40336, 5e-6},
        {"PowerOneSample(10, 0.05, -0.5)", PowerOneSample(10, 0.05, -0.5), 0.40336, 5e-6},
    };
    for (const Printed& c : cases) EXPECT_NEAR(c.actual, c.value, c.halfUnit) << c.what;
    EXPECT_EQ(Factorial(171), Inf);
    EXPECT_EQ(Factorial(std::numeric_limits<int>::max()), Inf); // stops once infinite
}

TEST(ContinuousDistributions, InversesReturnAtOnceAtTheEndsOfTheSupport)
{
    using namespace Numerics;
    for (int df : {1, 5, 30}) {
        EXPECT_EQ(StudentsInverse(0, df), Inf);
        EXPECT_EQ(StudentsInverse(-0.5, df), Inf);
        EXPECT_EQ(StudentsInverse(1, df), -Inf);
        EXPECT_EQ(StudentsInverse(2, df), -Inf);
        EXPECT_EQ(ChiSquareInverse(0, df), Inf);
        EXPECT_EQ(ChiSquareInverse(1, df), 0);
        EXPECT_EQ(ChiSquareInverse(1.5, df), 0);
        EXPECT_EQ(FInverse(0, df, 10), Inf);
        EXPECT_EQ(FInverse(1, df, 10), 0);
        EXPECT_TRUE(std::isnan(StudentsInverse(std::nan(""), df)));
        EXPECT_TRUE(std::isnan(ChiSquareInverse(std::nan(""), df)));
    }
}

TEST(ContinuousDistributions, TinyProbabilitiesAreBracketedQuickly)
{
    using namespace Numerics;
    // P(T > t) for one degree of freedom is about 1/(pi t): t near 3.2e99 for p = 1e-100.
    const double t = StudentsInverse(1e-100, 1);
    EXPECT_NEAR(t, 1 / (3.141592653589793 * 1e-100), 1e-5 * t);
    EXPECT_NEAR(StudentsInverse(1 - 0x1p-40, 3), -StudentsInverse(0x1p-40, 3), 1e-6);
    const double x = ChiSquareInverse(1e-200, 2); // exp(-x/2) = p
    EXPECT_NEAR(x, -2 * std::log(1e-200), 1e-5 * x);
    // F(1, 1) has upper tail about (2/pi)/sqrt(x).
    const double f = FInverse(1e-100, 1, 1);
    EXPECT_NEAR(f, std::pow(2 / (3.141592653589793 * 1e-100), 2), 1e-5 * f);
    EXPECT_EQ(FInverse(1e-300, 1, 1), Inf); // beyond the largest double
    EXPECT_EQ(StudentsInverse(std::numeric_limits<double>::denorm_min(), 1), Inf); // 1/(pi p) overflows
    EXPECT_NEAR(StudentsInverse(1e-300, 1), 1 / (3.141592653589793 * 1e-300), 1e-15 * 3.2e299); // closed form
    EXPECT_NEAR(StudentsInverse(1e-300, 2), 1 / std::sqrt(2e-300), 1e-15 * 7.1e149);
    // Small quantiles: the bracket's width is relative.
    EXPECT_NEAR(ChiSquareInverse(0.999999, 1), 1.5707963268860577e-12, 1e-12 * 1.57e-12); // R: qchisq
}

TEST(ContinuousDistributions, DegenerateArgumentsEndWithoutHanging)
{
    using namespace Numerics;
    EXPECT_EQ(FCumulative(-1, 2, 10), 1);
    EXPECT_EQ(FCumulative(-Inf, 3, 3), 1);
    EXPECT_TRUE(std::isnan(FCumulative(std::nan(""), 3, 3)));
    // Zero or negative degrees of freedom give no sensible distribution; the searches must
    // still stop.
    for (int df : {0, -3}) {
        (void)StudentsInverse(0.05, df);
        (void)ChiSquareInverse(0.05, df);
        (void)FInverse(0.05, df, df);
    }
    SUCCEED();
}

} // namespace

// The quantiles of a probability plot, each found from the one before, are the quantiles the
// bisection finds, to rounding: every degree of freedom, from the lowest tail to the highest,
// with ties and a first probability of 1 among them.
TEST(ChiSquareInverses, AreTheInverseOfEachProbabilityToRounding)
{
    const int n = 3000;
    std::vector<double> p{0.0, 1.0};
    for (int r = 1; r <= n; ++r) p.push_back(1 - (r - 0.5) / n);
    p.push_back(p.back()); // a tie
    p.push_back(1e-300);
    for (int df : {1, 2, 3, 5, 10, 30, 200}) {
        const std::vector<double> q = Numerics::ChiSquareInverses(p, df);
        ASSERT_EQ(q.size(), p.size());
        for (std::size_t i = 1; i < p.size(); ++i) {
            const double exact = Numerics::ChiSquareInverse(p[i], df);
            EXPECT_NEAR(q[i], exact, 1e-14 * exact) << "df " << df << " p " << p[i];
        }
    }
}

// At a million rows the probabilities lie a millionth apart, where each quantile starts from
// the Taylor series about the one before: still the bisection's to rounding, in the bulk
// and at both ends (checked at every 499th and the last hundred of 200,000).
TEST(ChiSquareInverses, CloselySpacedProbabilitiesKeepTheirPrecision)
{
    const int n = 200000;
    std::vector<double> p{0.0};
    for (int r = 1; r <= n; ++r) p.push_back(1 - (r - 0.5) / n);
    for (int df : {1, 3, 10}) {
        const std::vector<double> q = Numerics::ChiSquareInverses(p, df);
        for (int r = 1; r <= n; r += (r < n - 100 ? 499 : 1)) {
            const double exact = Numerics::ChiSquareInverse(p[static_cast<std::size_t>(r)], df);
            EXPECT_NEAR(q[static_cast<std::size_t>(r)], exact, 1e-14 * exact) << "df " << df << " r " << r;
        }
    }
}
