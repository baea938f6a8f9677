// ln Gamma and ln B, and every distribution of Distributions.h, against R (make-distributions-reference.R in
// tests/fixtures/numerics): densities, both tails as probabilities and as logarithms from the
// centre to tails of 1e-300 and logarithms of -1e5 and beyond, and the quantiles of those tails
// back. Agreement is relative, 1e-13 for every family where R is exact to about that, looser
// only where one side is known to hold fewer digits:
// - the studentized range, 5e-8: R's ptukey and qtukey hold about eight digits, ours about
//   eleven (absolute);
// - binomial masses: R 4.2's dbinom forms the deviance x ln(x/np) + np - x directly just
//   outside its series band and loses up to three digits there: C(5000, 2000) / 2^5000 is
//   2.17562677493673319e-46 exactly, R gives 2.1756267749361403e-46 and we 2.1756267749367587e-46;
//   those rows hold to 5e-13.
// The test prints the largest relative difference of each family and kind, so that a drift
// shows before it fails.
#include "numerics/Distributions.h"
#include "numerics/GammaFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Numerics;

struct Row {
    std::string kind, family;
    std::vector<double> params;
    double argument = 0;
    TailChoice tail;
    double value = 0;
    std::string text;
};

double Number(const std::string& text)
{
    double v = 0;
    const char* first = text.data();
    if (!text.empty() && text[0] == '+') ++first;
    const auto result = std::from_chars(first, text.data() + text.size(), v);
    EXPECT_EQ(result.ec, std::errc()) << text;
    return v;
}

std::vector<Row> ReadRows()
{
    std::ifstream in(std::string(TAVRIN_FIXTURES) + "/numerics/distributions-reference.txt");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (fields.size() != 7) {
            ADD_FAILURE() << "malformed row: " << line;
            continue;
        }
        Row row;
        row.kind = fields[0];
        row.family = fields[1];
        std::stringstream params(fields[2]);
        for (std::string p; std::getline(params, p, ',');) row.params.push_back(Number(p));
        row.argument = Number(fields[3]);
        row.tail = TailChoice{fields[4] == "1", fields[5] == "1"};
        row.value = Number(fields[6]);
        row.text = line;
        rows.push_back(row);
    }
    return rows;
}

// The program's value for a row.
double Computed(const Row& r)
{
    const double x = r.argument;
    const auto& a = r.params;
    const bool lg = r.tail.Log;
    const TailChoice t = r.tail;
    const char kind = r.kind[0];
    const std::string& f = r.family;
    if (f == "lgamma") return GammaLog(x);
    if (f == "lbeta") return BetaLog(a[0], x);
    if (f == "normal") return kind == 'd' ? NormalDensity(x, lg) : kind == 'p' ? NormalProbability(x, t) : NormalQuantile(x, t);
    if (f == "t")
        return kind == 'd' ? StudentsDensity(x, a[0], lg) : kind == 'p' ? StudentsProbability(x, a[0], t) : StudentsQuantile(x, a[0], t);
    if (f == "chisq")
        return kind == 'd' ? ChiSquareDensity(x, a[0], lg) : kind == 'p' ? ChiSquareProbability(x, a[0], t) : ChiSquareQuantile(x, a[0], t);
    if (f == "f")
        return kind == 'd' ? FDensity(x, a[0], a[1], lg) : kind == 'p' ? FProbability(x, a[0], a[1], t) : FQuantile(x, a[0], a[1], t);
    if (f == "gamma")
        return kind == 'd' ? GammaDensity(x, a[0], a[1], lg)
               : kind == 'p' ? GammaProbability(x, a[0], a[1], t)
                             : GammaQuantile(x, a[0], a[1], t);
    if (f == "beta")
        return kind == 'd' ? BetaDensity(x, a[0], a[1], lg) : kind == 'p' ? BetaProbability(x, a[0], a[1], t) : BetaQuantile(x, a[0], a[1], t);
    if (f == "exp")
        return kind == 'd' ? ExponentialDensity(x, a[0], lg) : kind == 'p' ? ExponentialProbability(x, a[0], t) : ExponentialQuantile(x, a[0], t);
    if (f == "unif")
        return kind == 'd' ? UniformDensity(x, a[0], a[1], lg)
               : kind == 'p' ? UniformProbability(x, a[0], a[1], t)
                             : UniformQuantile(x, a[0], a[1], t);
    if (f == "binom")
        return kind == 'd' ? BinomialMass(x, a[0], a[1], lg) : kind == 'p' ? BinomialProbability(x, a[0], a[1], t) : BinomialQuantile(x, a[0], a[1], t);
    if (f == "pois") return kind == 'd' ? PoissonMass(x, a[0], lg) : kind == 'p' ? PoissonProbability(x, a[0], t) : PoissonQuantile(x, a[0], t);
    if (f == "hyper")
        return kind == 'd' ? HypergeometricMass(x, a[0], a[1], a[2], lg)
               : kind == 'p' ? HypergeometricProbability(x, a[0], a[1], a[2], t)
                             : HypergeometricQuantile(x, a[0], a[1], a[2], t);
    if (f == "tukey") return kind == 'p' ? StudentizedRangeProbability(x, a[0], a[1], t) : StudentizedRangeQuantile(x, a[0], a[1], t);
    ADD_FAILURE() << "unknown family " << f;
    return std::nan("");
}

double Tolerance(const Row& r)
{
    if (r.family == "tukey") return 5e-8;
    if (r.family == "binom" && r.kind == "d" && !r.tail.Log) return 5e-13;
    return 1e-13;
}

// |a - b| relative to the larger; values that are both below the normal range compare
// absolutely (a subnormal holds fewer digits).
double RelativeDifference(double a, double b)
{
    if (a == b) return 0;
    if (std::isnan(a) || std::isnan(b) || std::isinf(a) || std::isinf(b)) return INFINITY;
    const double scale = std::max(std::fabs(a), std::fabs(b));
    if (scale < 1e-300) return std::fabs(a - b) < 1e-305 ? 0 : INFINITY;
    return std::fabs(a - b) / scale;
}

TEST(DistributionsReference, EveryFamilyBothTailsLogsAndQuantilesAgreeWithR)
{
    const std::vector<Row> rows = ReadRows();
    ASSERT_GT(rows.size(), 1000u);
    std::map<std::string, double> worst;
    std::map<std::string, std::string> worstRow;
    int failures = 0;
    for (const Row& r : rows) {
        const double computed = Computed(r);
        const double difference = RelativeDifference(computed, r.value);
        const std::string key = r.family + " " + r.kind + (r.tail.Log ? " log" : "");
        if (difference >= worst[key]) {
            worst[key] = difference;
            worstRow[key] = r.text;
        }
        if (difference > Tolerance(r) && ++failures <= 40)
            ADD_FAILURE() << r.text << "\n  computed " << std::setprecision(17) << computed << ", relative difference "
                          << difference;
    }
    EXPECT_EQ(failures, 0);
    for (const auto& [key, value] : worst)
        std::cout << key << "\t" << std::setprecision(3) << value << "\t" << worstRow[key] << "\n";
}

// ln Gamma keeps the sign of Gamma to itself: std::lgamma writes the process-wide signgam,
// which two threads would share.
TEST(DistributionsReference, GammaLogLeavesTheSharedSignAlone)
{
    signgam = 7;
    EXPECT_NEAR(GammaLog(-0.5), std::log(2 * std::sqrt(M_PI)), 1e-15); // Gamma(-1/2) = -2 sqrt(pi)
    EXPECT_EQ(signgam, 7);
}

// Next to its zeros at 1 and 2, ln Gamma keeps its relative digits (where log(Gamma(x)) would
// keep only absolute ones): against the Taylor series ln Gamma(1 - e) = gamma e + zeta(2) e^2/2
// + zeta(3) e^3/3 + ... and ln Gamma(2 + e) = (1 - gamma) e + (zeta(2) - 1) e^2/2 - ...
TEST(DistributionsReference, GammaLogKeepsItsDigitsNextToItsZeros)
{
    constexpr double euler = 0.57721566490153286061, zeta2 = 1.6449340668482264365;
    const double e = 1e-9;
    const double belowOne = 1 - e, aboveTwo = 2 + e;
    const double fromOne = 1 - belowOne, fromTwo = aboveTwo - 2; // exact
    EXPECT_NEAR(GammaLog(belowOne) / (euler * fromOne + zeta2 / 2 * fromOne * fromOne), 1, 1e-15);
    EXPECT_NEAR(GammaLog(aboveTwo) / ((1 - euler) * fromTwo + (zeta2 - 1) / 2 * fromTwo * fromTwo), 1, 1e-15);
}

} // namespace
