// The weighted factor made again in place under new weights against a factor made afresh
// under them: the same solution, aliasing and inverse factor to the last bit, when the
// new weights alias a term the old ones kept and the other way round.
#include "numerics/Matrix.h"
#include "numerics/QRFactor.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// The constant, a term constant too except on the last two observations, and x: the middle
// term is aliased, and moved behind x, where those two weigh nothing.
Matrix Design(int n)
{
    Matrix x(3, n);
    for (int i = 1; i <= n; ++i) {
        x.Cell(1, i) = 1;
        x.Cell(3, i) = 1e5 + i * 0.25;
        x.Cell(2, i) = i > n - 2 ? 6.5 : 5.0;
    }
    return x;
}

void ExpectSameFactor(const Numerics::QRFactor& a, const Numerics::QRFactor& b, const std::vector<double>& y, const char* what)
{
    ASSERT_EQ(a.Rank(), b.Rank()) << what;
    for (int t = 1; t <= a.Terms(); ++t) EXPECT_EQ(a.Aliased(t), b.Aliased(t)) << what << ", term " << t;
    double rssA = 0, rssB = 0;
    const std::vector<double> sa = a.Solve(y, rssA), sb = b.Solve(y, rssB);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(rssA), std::bit_cast<std::uint64_t>(rssB)) << what;
    for (std::size_t t = 1; t < sa.size(); ++t)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(sa[t]), std::bit_cast<std::uint64_t>(sb[t])) << what << ", term " << t;
    const Matrix fa = a.InverseFactor(), fb = b.InverseFactor();
    ASSERT_EQ(fa.Columns, fb.Columns) << what;
    for (int i = 1; i <= fa.Rows; ++i)
        for (int k = 1; k <= fa.Columns; ++k)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(fa.Cell(i, k)), std::bit_cast<std::uint64_t>(fb.Cell(i, k))) << what << i << k;
}

} // namespace

TEST(QRFactor, MadeAgainUnderNewWeightsEqualsAFreshFactor)
{
    const int n = 40;
    const Matrix x = Design(n);
    std::vector<double> y{0.0}, even{0.0}, lastLight{0.0}, uneven{0.0};
    for (int i = 1; i <= n; ++i) {
        y.push_back((i * 37 % 11) * 0.5 + x.Cell(3, i) * 1e-4);
        even.push_back(1.0);
        lastLight.push_back(i > n - 2 ? 0.0 : 0.5 + (i % 3));
        uneven.push_back(0.25 + (i * 7 % 5));
    }
    Numerics::QRFactor again(x, &even, 1e-11);
    ASSERT_EQ(again.Rank(), 3);
    // Aliased (the middle term's difference weighs nothing), kept, aliased again, unweighted.
    const std::vector<const std::vector<double>*> weights{&lastLight, &uneven, &lastLight, nullptr, &even};
    for (const std::vector<double>* w : weights) {
        again.Refactor(w);
        const Numerics::QRFactor fresh(x, w, 1e-11);
        ExpectSameFactor(again, fresh, y, w == &lastLight ? "last two weightless" : "all weighed");
    }
    again.Refactor(&lastLight);
    EXPECT_EQ(again.Rank(), 2);
    EXPECT_TRUE(again.Aliased(2));
}

// A factor made again of another stretch of cases, longer or shorter, as the blocks of a long
// fit share a few factors between them, against a factor made afresh of that stretch.
TEST(QRFactor, MadeAgainOfAnotherViewEqualsAFreshFactor)
{
    const int n = 300;
    const Matrix x = Design(n);
    std::vector<double> weights(n), y{0.0};
    for (int i = 0; i < n; ++i) weights[static_cast<std::size_t>(i)] = 0.5 + (i * 7 % 5);
    for (int i = 1; i <= n; ++i) y.push_back((i * 37 % 11) * 0.5 + x.Cell(3, i) * 1e-4);
    // First case (from 1) and count of each stretch in turn; the last two end the design,
    // where the middle term stops being constant.
    const int stretches[][2] = {{1, 40}, {41, 200}, {7, 13}, {101, 200}, {291, 10}};
    Numerics::QRFactor again(Numerics::DesignView::Of(x, 1, 5), nullptr, 1e-11);
    for (const auto& [first, count] : stretches) {
        const Numerics::DesignView view = Numerics::DesignView::Of(x, first, count);
        const double* w = weights.data() + first - 1;
        again.Refactor(view, w);
        const Numerics::QRFactor fresh(view, w, 1e-11);
        std::vector<double> part(y.begin() + first - 1, y.begin() + first + count);
        ExpectSameFactor(again, fresh, part, "stretch");
        EXPECT_EQ(again.Rank(), first + count - 1 > n - 2 ? 3 : 2) << first;
    }
}
