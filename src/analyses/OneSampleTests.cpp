#include "analyses/OneSampleTests.h"

#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Descriptive.h"
#include "numerics/DiscreteDistributions.h"
#include "numerics/NormalDistribution.h"
#include "numerics/RankDistributions.h"
#include "numerics/Ranks.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using Arrays::At;

namespace Inference {

namespace {

constexpr int ExactSignedRankLimit = 10;

const char* Relation(Alternative alternative)
{
    switch (alternative) {
    case Alternative::NotEqual: return "<>";
    case Alternative::Greater: return ">";
    case Alternative::Less: break;
    }
    return "<";
}

std::string PLine(const char* label, double p) { return label + Numerics::PValueEquals(p) + "\n"; }

} // namespace

int DataDecimals(double spread)
{
    if (!(spread > 0) || !std::isfinite(spread)) return 4;
    return 3 - static_cast<int>(std::ceil(std::log(spread) / std::log(10.0)));
}

std::string NumberText(double x)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, x);
    return std::string(text, result.ptr);
}

TTest OneSampleT(const std::vector<double>& x, double mu0, Alternative alternative, double alpha)
{
    TTest test;
    test.n = UBound(x);
    test.mean = Numerics::Mean(x);
    test.df = test.n - 1;
    if (test.n < 2) {
        test.sd = test.se = std::nan("");
        return test;
    }
    test.sd = Numerics::StandardDeviation(x);
    test.se = test.sd / std::sqrt(static_cast<double>(test.n));
    const double margin = Numerics::StudentsInverse(alpha / 2, test.df) * test.se;
    test.lower = test.mean - margin;
    test.upper = test.mean + margin;
    test.t = (test.mean - mu0) / test.se;
    switch (alternative) {
    case Alternative::NotEqual:
        test.p = 2 * Numerics::StudentsCumulative(std::abs(test.mean - mu0) / test.se, test.df);
        break;
    case Alternative::Greater: test.p = Numerics::StudentsCumulative(test.t, test.df); break;
    case Alternative::Less: test.p = 1 - Numerics::StudentsCumulative(test.t, test.df); break;
    }
    return test;
}

std::string TTestText(const TTest& test, const std::string& variable, double mu0, Alternative alternative,
                      const std::string& percentage)
{
    const std::string mask = Numerics::FormatString(DataDecimals(test.se));
    auto data = [&mask](double value) { return StringRoutines::Format(value, mask); };
    std::string text = variable + " = " + data(test.mean) + "\n";
    if (test.n < 2) return text;
    const std::string mu = NumberText(mu0);
    text += "St Error = " + data(test.se) + "\n";
    text += "df = " + std::to_string(test.df) + "\n";
    text += percentage + " CI  = (" + data(test.lower) + ", " + data(test.upper) + ")\n";
    text += "\n";
    text += "Test " + variable + " = " + mu + " against " + variable + " " + Relation(alternative) + " " + mu + "\n";
    text += "t = " + StringRoutines::Format(test.t, "-0.00") + "\n";
    text += PLine("P", test.p);
    return text;
}

SignTest ExactSignTest(const std::vector<double>& x, double mu0, Alternative alternative)
{
    SignTest test;
    for (int i = 1; i <= UBound(x); ++i) {
        if (x[At(i)] > mu0) ++test.X;
        if (x[At(i)] != mu0) ++test.m;
    }
    const double C = Numerics::BinomialCumulative(test.X, test.m, 0.5);
    const double Pt = Numerics::Binomial(test.X, test.m, 0.5);
    switch (alternative) {
    case Alternative::NotEqual: test.p = C > 0.5 ? std::min(2 * (1 - C + Pt), 1.0) : 2 * C; break;
    case Alternative::Greater: test.p = 1 - C + Pt; break;
    case Alternative::Less: test.p = C; break;
    }
    return test;
}

std::string SignTestText(const SignTest& test)
{
    return "n = " + std::to_string(test.m) + "\nX = " + std::to_string(test.X) + "\n" + PLine("Exact P", test.p);
}

SignedRankTest WilcoxonSignedRank(const std::vector<double>& x, double mu0, Alternative alternative)
{
    SignedRankTest test;
    std::vector<double> size(1);
    std::vector<bool> positive(1);
    for (int i = 1; i <= UBound(x); ++i) {
        const double d = x[At(i)] - mu0;
        if (x[At(i)] == mu0) continue;
        size.push_back(std::abs(d));
        positive.push_back(d > 0);
    }
    test.m = UBound(size);
    std::vector<double> ranks;
    std::vector<int> order;
    if (test.m >= 1) Numerics::RanksAverage(size, ranks, order);
    for (int k = 1; k <= test.m; ++k)
        if (positive[At(order[At(k)])]) test.S += ranks[At(k)];

    const double m = test.m;
    test.E = m * (m + 1) / 4;
    test.sd = std::sqrt(m * (m + 1) * (2 * m + 1) / 24);
    test.Z = (test.S - test.E) / test.sd;

    if (test.m <= ExactSignedRankLimit) {
        // S is at most 55 here, so its ceiling and floor are small whole numbers.
        const int N = test.m * (test.m + 1) / 2;
        const double upper = Numerics::SignedRank(test.m, static_cast<int>(std::ceil(test.S)));
        const double lower = Numerics::SignedRank(test.m, N - static_cast<int>(std::floor(test.S)));
        switch (alternative) {
        case Alternative::NotEqual:
            test.exactP = test.S > test.E ? 2 * upper : test.S < test.E ? 2 * lower : 1.0;
            break;
        case Alternative::Greater: test.exactP = upper; break;
        case Alternative::Less: test.exactP = lower; break;
        }
    }
    switch (alternative) {
    case Alternative::NotEqual: test.normalP = 2 * Numerics::NormalCumulative(std::abs(test.Z)); break;
    case Alternative::Greater: test.normalP = Numerics::NormalCumulative(test.Z); break;
    case Alternative::Less: test.normalP = Numerics::ALNORM(test.Z, false); break;
    }
    return test;
}

std::string SignedRankText(const SignedRankTest& test)
{
    std::string text = "Positive S = " + NumberText(test.S) + "\n";
    if (test.exactP) text += PLine("Exact P", *test.exactP) + "\n";
    text += "E(S) = " + StringRoutines::Format(test.E, "0.00") + "\n";
    text += "sd(S) = " + StringRoutines::Format(test.sd, "0.00") + "\n";
    text += "Z = " + StringRoutines::Format(test.Z, "-0.00") + "\n";
    text += "\n";
    text += PLine("P", test.normalP);
    return text;
}

} // namespace Inference
