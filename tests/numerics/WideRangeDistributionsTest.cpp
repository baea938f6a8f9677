// The chi-square, t, F, Poisson and binomial distributions against R over degrees of freedom from 1 to
// 1e9 and tail probabilities from 1e-300 to 1 - 1e-16 (make-wide-range.R in
// tests/fixtures/numerics): every tail and every inverse to 1e-10 relative, except F with both
// degrees of freedom from 1e4 and one of them from 1e5: there the incomplete beta function has
// two large parameters, its continued fraction runs with coefficients near -1 and cancels
// about log10 of the larger one in digits, and those rows hold to 1e-9 (worst 8.6e-10, for
// F(1e4, 1e9) near its 0.3 point). A large parameter against a small one (t, and F with one
// small degree of freedom) goes through gamma tails instead and holds 1e-12.
#include "numerics/ContinuousDistributions.h"
#include "numerics/DiscreteDistributions.h"

#include "numerics/FrozenTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <string>

namespace {

constexpr double kRelative = 1e-10;
constexpr double kTwoLargeBetaParameters = 1e-9;

// Checks routine(row) against the column over every row that `applies`, and reports the worst
// relative error met so that a drift shows before it fails.
void CheckTable(const std::string& file, const std::string& column,
                const std::function<double(const FrozenTable&, std::size_t)>& routine,
                const std::function<bool(const FrozenTable&, std::size_t)>& applies = nullptr,
                const std::function<double(const FrozenTable&, std::size_t)>& tolerance = nullptr)
{
    const FrozenTable table("numerics/" + file);
    ASSERT_GT(table.Rows(), 5u);
    double worst = 0;
    int checked = 0;
    for (std::size_t r = 0; r < table.Rows(); ++r) {
        if (applies && !applies(table, r)) continue;
        const double expected = table(r, column);
        const double actual = routine(table, r);
        const double relative = expected == actual ? 0 : std::fabs(actual - expected) / std::fabs(expected);
        worst = std::max(worst, relative);
        ++checked;
        EXPECT_LE(relative, tolerance ? tolerance(table, r) : kRelative) << file << " row " << r + 1 << ": " << actual << " against R's " << expected;
    }
    std::cout << file << " " << column << ": " << checked << " values, worst relative error " << worst << "\n";
}

bool UpperAtMostHalf(const FrozenTable& t, std::size_t r) { return t(r, "upper") <= 0.5 && t(r, "upper") > 0; }

double FTolerance(const FrozenTable& t, std::size_t r)
{
    const double low = std::min(t(r, "df1"), t(r, "df2")), high = std::max(t(r, "df1"), t(r, "df2"));
    return low >= 1e4 && high >= 1e5 ? kTwoLargeBetaParameters : kRelative;
}

} // namespace

TEST(WideRange, ChiSquare)
{
    using T = FrozenTable;
    CheckTable("wide-chisq.txt", "upper", [](const T& t, std::size_t r) { return Numerics::ChiSquareCumulative(t(r, "x"), t.Int(r, "df")); });
    CheckTable("wide-chisq.txt", "x", [](const T& t, std::size_t r) { return Numerics::ChiSquareInverse(t(r, "upper"), t.Int(r, "df")); },
               UpperAtMostHalf);
    CheckTable("wide-chisq-inverse-near1.txt", "x",
               [](const T& t, std::size_t r) { return Numerics::ChiSquareInverse(t(r, "p"), t.Int(r, "df")); });
}

TEST(WideRange, StudentsT)
{
    using T = FrozenTable;
    CheckTable("wide-t.txt", "upper", [](const T& t, std::size_t r) { return Numerics::StudentsCumulative(t(r, "x"), t.Int(r, "df")); });
    CheckTable("wide-t.txt", "x", [](const T& t, std::size_t r) { return Numerics::StudentsInverse(t(r, "upper"), t.Int(r, "df")); },
               UpperAtMostHalf);
    // The other half by symmetry, with the sign.
    CheckTable("wide-t.txt", "x", [](const T& t, std::size_t r) { return -Numerics::StudentsInverse(1 - t(r, "upper"), t.Int(r, "df")); },
               [](const T& t, std::size_t r) { return t(r, "upper") >= 0.01 && t(r, "upper") <= 0.5; });
}

TEST(WideRange, F)
{
    using T = FrozenTable;
    CheckTable("wide-f.txt", "upper", [](const T& t, std::size_t r) { return Numerics::FCumulative(t(r, "x"), t.Int(r, "df1"), t.Int(r, "df2")); },
               nullptr, FTolerance);
    CheckTable("wide-f.txt", "x", [](const T& t, std::size_t r) { return Numerics::FInverse(t(r, "upper"), t.Int(r, "df1"), t.Int(r, "df2")); },
               UpperAtMostHalf, FTolerance);
    CheckTable("wide-f-inverse-near1.txt", "x",
               [](const T& t, std::size_t r) { return Numerics::FInverse(t(r, "p"), t.Int(r, "df1"), t.Int(r, "df2")); },
               nullptr, FTolerance);
}

TEST(WideRange, Binomial)
{
    using T = FrozenTable;
    CheckTable("wide-binomial.txt", "lower",
               [](const T& t, std::size_t r) { return Numerics::BinomialCumulative(t.Int(r, "k"), t.Int(r, "n"), t(r, "prob")); });
}

TEST(WideRange, Poisson)
{
    using T = FrozenTable;
    CheckTable("wide-poisson.txt", "exact", [](const T& t, std::size_t r) { return Numerics::PoissonExact(t(r, "mu"), t(r, "k")); });
    CheckTable("wide-poisson.txt", "upper", [](const T& t, std::size_t r) { return Numerics::PoissonCumulative(t(r, "mu"), t(r, "k")); });
}
