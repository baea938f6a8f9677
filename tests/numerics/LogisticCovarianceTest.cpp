// The covariance of a logistic fit is the inverse information at the estimates themselves.
// With one indicator per group but the last, the fit reproduces the group proportions, and
// the variance of a group's estimate is 1/(n p q) of its group plus that of the reference
// group: a closed form to hold the fit to the last digits.
#include "numerics/Arrays.h"
#include "numerics/Fits.h"
#include "numerics/Matrix.h"
#include "numerics/RegressionSolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The estimates stop within a step below 1e-6 of the maximum; at a proportion of 0.999
// that leaves the variances right to about 1e-11 (before, the factor of the step before
// the last left them off by 2e-8).
constexpr double kRelative = 1e-10;

struct Group {
    int successes;
    int failures;
};

TEST(LogisticCovariance, IndicatorFitsMatchTheClosedForm)
{
    // mtcars: automatic cars among those of 8, 4 and 6 cylinders (6 the reference), and
    // groups whose Newton steps end on a larger last change.
    for (const std::vector<Group>& groups : std::vector<std::vector<Group>>{
             {{12, 2}, {3, 8}, {4, 3}}, {{1, 30}, {29, 2}, {5, 5}}, {{2, 998}, {500, 500}, {999, 1}}}) {
        int n = 0;
        for (const Group& g : groups) n += g.successes + g.failures;
        const int k = static_cast<int>(groups.size());
        Matrix x(k, n);
        std::vector<double> y{0.0};
        int i = 0;
        for (int g = 0; g < k; ++g)
            for (int j = 0; j < groups[static_cast<std::size_t>(g)].successes + groups[static_cast<std::size_t>(g)].failures; ++j) {
                ++i;
                x.Cell(1, i) = 1;
                if (g + 1 < k) x.Cell(g + 2, i) = 1;
                y.push_back(j < groups[static_cast<std::size_t>(g)].successes ? 1.0 : 0.0);
            }
        const RegressionSolution fit = Numerics::LogisticRegression(x, y);
        ASSERT_FALSE(fit.Diverged);
        auto information = [](const Group& g) {
            const double m = g.successes + g.failures;
            return m * (g.successes / m) * (g.failures / m);
        };
        const double reference = 1 / information(groups.back());
        EXPECT_NEAR(fit.Covariance.Cell(1, 1), reference, kRelative * reference);
        for (int g = 0; g + 1 < k; ++g) {
            const double variance = 1 / information(groups[static_cast<std::size_t>(g)]) + reference;
            EXPECT_NEAR(fit.Covariance.Cell(g + 2, g + 2), variance, kRelative * variance) << g;
            EXPECT_NEAR(fit.Covariance.Cell(1, g + 2), -reference, kRelative * reference) << g;
        }
    }
}

} // namespace
