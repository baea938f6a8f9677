// Correlations read in place from values and row marks against Correlation over the pairs
// gathered row by row: the same to the last bit, for blocks of several pairs and what is left
// over, variables of different lengths, rows that hold infinities or NaN where they do not
// count, and pairs too few or constant for a correlation.
#include "numerics/Descriptive.h"
#include "numerics/MarkedCorrelations.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

struct Variable {
    std::vector<double> values{0.0};
    std::vector<unsigned char> marks{0};
    Numerics::MarkedValues Marked() const { return {values.data(), marks.data(), static_cast<int>(values.size()) - 1}; }
};

// Rows each missing with that chance; a missing row holds what a sheet may hold there.
Variable Random(std::mt19937_64& random, int rows, double missing)
{
    std::bernoulli_distribution lacks(missing);
    std::normal_distribution<double> normal(50, 20);
    const double strays[] = {0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), -1e308};
    Variable v;
    for (int r = 1; r <= rows; ++r) {
        const bool counted = !lacks(random);
        v.values.push_back(counted ? normal(random) : strays[random() % 4]);
        v.marks.push_back(counted ? 1 : 0);
    }
    return v;
}

// Correlation over the rows both mark, gathered in row order; how many there are.
double Gathered(const Variable& x, const Variable& y, int& pairs)
{
    std::vector<double> a{0.0}, b{0.0};
    const int rows = static_cast<int>(std::min(x.values.size(), y.values.size())) - 1;
    for (int r = 1; r <= rows; ++r)
        if (x.marks[r] && y.marks[r]) {
            a.push_back(x.values[r]);
            b.push_back(y.values[r]);
        }
    pairs = static_cast<int>(a.size()) - 1;
    return pairs < 2 ? std::numeric_limits<double>::quiet_NaN() : Numerics::Correlation(a, b);
}

void ExpectSameBits(const Variable& x, const std::vector<Variable>& ys)
{
    std::vector<Numerics::MarkedValues> marked;
    for (const Variable& y : ys) marked.push_back(y.Marked());
    const std::vector<Numerics::PairCorrelation> r = Numerics::MarkedCorrelations(x.Marked(), marked);
    ASSERT_EQ(r.size(), ys.size());
    for (std::size_t k = 0; k < ys.size(); ++k) {
        int pairs = 0;
        const double expected = Gathered(x, ys[k], pairs);
        EXPECT_EQ(r[k].Pairs, pairs) << k;
        if (std::isnan(expected)) EXPECT_TRUE(std::isnan(r[k].R)) << k << " of " << ys.size();
        else EXPECT_EQ(std::bit_cast<std::uint64_t>(r[k].R), std::bit_cast<std::uint64_t>(expected)) << k << " of " << ys.size();
    }
}

TEST(MarkedCorrelations, SameBitsAsCorrelationOfTheGatheredPairs)
{
    std::mt19937_64 random(20261215);
    for (const double missing : {0.0, 0.02, 0.5}) {
        const Variable x = Random(random, 3000, missing);
        for (int count = 1; count <= 9; ++count) {
            std::vector<Variable> ys;
            // Lengths about x's: shorter, equal and longer, so that pairs of one block end apart.
            for (int k = 0; k < count; ++k) ys.push_back(Random(random, 2990 + 7 * k, missing));
            ExpectSameBits(x, ys);
        }
        // x the shortest of them.
        ExpectSameBits(Random(random, 40, missing), {Random(random, 3000, missing), Random(random, 60, missing)});
    }
}

TEST(MarkedCorrelations, TooFewPairsOrAConstantSideGiveNaN)
{
    std::mt19937_64 random(7);
    const Variable x = Random(random, 50, 0.0);
    Variable none = Random(random, 50, 0.0);
    none.marks.assign(none.marks.size(), 0);
    Variable one = none;
    one.marks[17] = 1;
    Variable constant = Random(random, 50, 0.1);
    for (double& v : constant.values) v = 4.25;
    const Variable empty;
    ExpectSameBits(x, {none, one, constant, empty, Random(random, 50, 0.1)});
    const std::vector<Numerics::PairCorrelation> r =
        Numerics::MarkedCorrelations(x.Marked(), std::vector<Numerics::MarkedValues>{none.Marked(), one.Marked(), constant.Marked()});
    EXPECT_EQ(r[0].Pairs, 0);
    EXPECT_EQ(r[1].Pairs, 1);
    EXPECT_GE(r[2].Pairs, 2);
    for (const auto& p : r) EXPECT_TRUE(std::isnan(p.R));
}

// Every pair of the variables at once against each pair gathered: complete variables of one
// length (read through their own sums), and variables with rows missing or of different
// lengths, their rows summed a stretch at a time in stretches that end inside, at and past
// the variables' ends.
TEST(MarkedCorrelationMatrix, SameBitsAsCorrelationOfEachPairGathered)
{
    std::mt19937_64 random(20261216);
    struct Case {
        double missing;
        bool sameLength;
        int rowsPerStretch;
    };
    for (const Case c : {Case{0.0, true, 0}, Case{0.0, true, 7}, Case{0.0, false, 64}, Case{0.02, true, 0},
                         Case{0.3, false, 1}, Case{0.3, false, 1000}}) {
        for (const int count : {2, 3, 6, 11}) {
            std::vector<Variable> variables;
            for (int k = 0; k < count; ++k) variables.push_back(Random(random, c.sameLength ? 900 : 880 + 9 * k, c.missing));
            std::vector<Numerics::MarkedValues> marked;
            for (const Variable& v : variables) marked.push_back(v.Marked());
            const std::vector<Numerics::PairCorrelation> r = Numerics::MarkedCorrelationMatrix(marked, c.rowsPerStretch);
            ASSERT_EQ(r.size(), static_cast<std::size_t>(count * (count - 1) / 2));
            std::size_t at = 0;
            for (int a = 0; a < count; ++a)
                for (int b = a + 1; b < count; ++b, ++at) {
                    int pairs = 0;
                    const double expected = Gathered(variables[a], variables[b], pairs);
                    EXPECT_EQ(r[at].Pairs, pairs) << a << ", " << b;
                    if (std::isnan(expected)) EXPECT_TRUE(std::isnan(r[at].R)) << a << ", " << b;
                    else EXPECT_EQ(std::bit_cast<std::uint64_t>(r[at].R), std::bit_cast<std::uint64_t>(expected))
                        << "missing " << c.missing << ", stretch " << c.rowsPerStretch << ", " << a << " with " << b << " of " << count;
                }
        }
    }
}

} // namespace
