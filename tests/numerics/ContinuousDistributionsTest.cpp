#include "numerics/ContinuousDistributions.h"
#include "numerics/NormalDistribution.h"

#include "numerics/FrozenTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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
    std::printf("%s worst %g\n", c.file.c_str(), worst);
}

TEST(ContinuousDistributions, AgreeWithR)
{
    using T = FrozenTable;
    const std::vector<ReferenceCheck> checks = {
        // Tail areas carry the continued fractions' relative tolerance 1e-6; the inverses stop on
        // a bracket 5e-6 wide, so they are within 2.5e-6 of the exact quantile of that tail.
        {"normal-upper.txt", "upper", [](const T& t, std::size_t r) { return Numerics::NormalCumulative(t(r, "z")); }, 1e-9, 1e-6},
        {"normal-inverse.txt", "z", [](const T& t, std::size_t r) { return Numerics::InverseNormal(t(r, "p")); }, 1e-6, 1e-6},
        // The seven-decimal coefficients lose accuracy far out in the tails (about 1e-3
        // relative at p = 1e-300).
        {"normal-inverse-tail.txt", "z", [](const T& t, std::size_t r) { return Numerics::InverseNormal(t(r, "p")); }, 0, 2e-3},
        {"t-upper.txt", "upper", [](const T& t, std::size_t r) { return Numerics::StudentsCumulative(t(r, "t"), t.Int(r, "df")); }, 1e-9, 1e-6},
        {"t-inverse.txt", "t", [](const T& t, std::size_t r) { return Numerics::StudentsInverse(t(r, "p"), t.Int(r, "df")); }, 3e-6, 1e-6},
        {"chisq-upper.txt", "upper", [](const T& t, std::size_t r) { return Numerics::ChiSquareCumulative(t(r, "x"), t.Int(r, "df")); }, 1e-9, 1e-6},
        {"chisq-inverse.txt", "x", [](const T& t, std::size_t r) { return Numerics::ChiSquareInverse(t(r, "p"), t.Int(r, "df")); }, 3e-6, 1e-6},
        {"f-upper.txt", "upper", [](const T& t, std::size_t r) { return Numerics::FCumulative(t(r, "x"), t.Int(r, "df1"), t.Int(r, "df2")); }, 1e-9, 1e-6},
        {"f-inverse.txt", "x", [](const T& t, std::size_t r) { return Numerics::FInverse(t(r, "p"), t.Int(r, "df1"), t.Int(r, "df2")); }, 3e-6, 1e-6},
        {"gamma-log.txt", "lgamma", [](const T& t, std::size_t r) { return Numerics::GammaLog(t(r, "x")); }, 1e-9, 1e-6},
        {"beta-incomplete.txt", "I", [](const T& t, std::size_t r) { return Numerics::BetaIncomplete(t(r, "a"), t(r, "b"), t(r, "x")); }, 1e-9, 1e-6},
        {"gamma-incomplete.txt", "Q", [](const T& t, std::size_t r) { return Numerics::GammaIncomplete(t(r, "a"), t(r, "x")); }, 1e-9, 1e-6},
    };
    for (const ReferenceCheck& c : checks) CheckAgainstR(c);
}

} // namespace
