#include "numerics/StringRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

struct TextCase {
    double x;
    int n;
    std::string sigFigs;
    std::string sigFigsPM;
};

TEST(SigFigs, WorkedValues)
{
    const std::vector<TextCase> cases = {
        {1234.567, 4, "1235", "+1235"},
        {123.456, 4, "123.5", "+123.5"},
        {0.00123456, 4, "0.001235", "+0.001235"},
        {-2.5, 4, "-2.500", "-2.500"},
        {123456, 4, "123500", "+123500"}, // written in full, no exponent
        {12345, 4, "12350", "+12350"},    // the exact half rounds up
        {0.5, 4, "0.5000", "+0.5000"},
        {1, 4, "1.000", "+1.000"},
        {9.9996, 4, "10.000", "+10.000"}, // carry into the next decade adds a figure
        {1000, 4, "1000.0", "+1000.0"},   // ln 1000 / ln 10 falls just below 3
        {1000, 3, "1000", "+1000"},
        {1e6, 4, "1000000", "+1000000"},
        {1e6, 8, "1000000.00", "+1000000.00"},
        {-0.000123456, 3, "-0.000123", "-0.000123"},
        {0.25, 4, "0.2500", "+0.2500"},
        {-0.25, 4, "-0.2500", "-0.2500"},
        {-12345, 4, "-12350", "-12350"}, // the magnitude rounds, then the sign returns
        {0.1 + 0.2, 8, "0.30000000", "+0.30000000"},
        {2.0 / 3, 2, "0.67", "+0.67"},
        {0, 4, "0", "0"},
        {-0.0, 3, "0", "0"},
        {NaN, 4, "NaN", "NaN"},
        {Inf, 4, "INF", "INF"},
        {-Inf, 4, "-INF", "-INF"},
        {1e300, 4, std::string("1") + std::string(300, '0'), std::string("+1") + std::string(300, '0')},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(StringRoutines::SigFigs(c.x, c.n), c.sigFigs) << c.x << " to " << c.n;
        EXPECT_EQ(StringRoutines::SigFigsPM(c.x, c.n), c.sigFigsPM) << c.x << " to " << c.n;
    }
    EXPECT_EQ(StringRoutines::EasySigFigs(1000), "1000.0");
    // From 1e23 on a power of ten is not a double: the kept digits are the value's correctly
    // rounded ones and the rest zeros, whatever the product d * 10^h would round to.
    EXPECT_EQ(StringRoutines::SigFigs(4.8147862700964634e+23, 1), "500000000000000000000000");
    EXPECT_EQ(StringRoutines::SigFigs(4.8147862700964634e+23, 3), "481000000000000000000000");
    EXPECT_EQ(StringRoutines::SigFigs(-1.2345e+30, 2), "-1200000000000000000000000000000");
    EXPECT_EQ(StringRoutines::SigFigs(6.02214076e+23, 4), "602200000000000000000000");
    EXPECT_EQ(StringRoutines::SigFigs(1.7e+308, 2), "17" + std::string(307, '0'));
    // Sixteen and seventeen figures: from 2^53 units on the quotient by the power of ten has
    // lost its last digit, so the value's own digits are rounded.
    EXPECT_EQ(StringRoutines::SigFigs(4399794952306183, 17), "4399794952306183.0");
    EXPECT_EQ(StringRoutines::SigFigs(-4399794952306183.5, 17), "-4399794952306183.5");
    // A hair below a power of ten ln|x| / ln 10 rounds up to the next decade; the figures
    // asked for are still all kept.
    EXPECT_EQ(StringRoutines::SigFigs(9.9999999999999945e+24, 15), "9999999999999990000000000");
    EXPECT_EQ(StringRoutines::SigFigs(99999999999999952, 16), "99999999999999950");
    // A value that rounds past the largest double has its figures cut instead, never "INF"
    // nor digits that no double holds.
    EXPECT_EQ(StringRoutines::SigFigs(1.7976923086315358e+308, 3), "179" + std::string(306, '0'));
    EXPECT_EQ(StringRoutines::SigFigsPM(-1.7976923086315358e+308, 1), "-1" + std::string(308, '0'));
    // Subnormal values keep their digits (the power of ten must not underflow to 0); the
    // smallest one reads as 5e-324, its shortest decimal.
    EXPECT_EQ(StringRoutines::EasySigFigs(5e-324), "0." + std::string(323, '0') + "5000");
    EXPECT_EQ(StringRoutines::SigFigs(-1.5e-320, 2), "-0." + std::string(319, '0') + "15");
    EXPECT_EQ(StringRoutines::EasySigFigsPM(0.25), "+0.2500");
    // Tiny values keep their figures and never fail.
    EXPECT_EQ(StringRoutines::SigFigs(1.5e-300, 2), "0." + std::string(299, '0') + "15");
    EXPECT_FALSE(StringRoutines::SigFigs(std::numeric_limits<double>::denorm_min(), 4).empty());
}

// The text of digits whose last stands at the place 10^h: zeros after them for h >= 0,
// else a point before the last -h places (and zeros before the digits as needed).
std::string Placed(const std::string& digits, int h)
{
    if (h >= 0) return digits + std::string(static_cast<std::size_t>(h), '0');
    const auto places = static_cast<std::size_t>(-h);
    if (digits.size() <= places) return "0." + std::string(places - digits.size(), '0') + digits;
    return digits.substr(0, digits.size() - places) + "." + digits.substr(digits.size() - places);
}

// At the ends of the double range, to 1 to 17 figures: each text holds the value rounded at
// that many figures (an exact half of its shortest digits away from zero); where that
// rounding passes the largest double, the figures are cut instead. Every text reads back as
// a number within one unit of its last figure.
TEST(SigFigs, EndsOfTheRangeReadBack)
{
    struct End {
        double x;
        int h1; // the place of the last figure at one figure
        std::vector<std::string> figures; // the figures written at 1, 2, ... 17
    };
    const std::vector<End> ends = {
        {std::numeric_limits<double>::max(), 308,
         {"1", "17", "179", "1797", "17976", "179769", "1797693", "17976931", "179769313", "1797693134",
          "17976931348", "179769313486", "1797693134862", "17976931348623", "179769313486231",
          "1797693134862315", "17976931348623157"}},
        {std::numeric_limits<double>::min(), -308,
         {"2", "22", "223", "2225", "22251", "222507", "2225074", "22250739", "222507386", "2225073859",
          "22250738585", "222507385851", "2225073858507", "22250738585072", "222507385850720",
          "2225073858507201", "22250738585072014"}},
        {std::numeric_limits<double>::denorm_min(), -324,
         {"5", "50", "500", "5000", "50000", "500000", "5000000", "50000000", "500000000", "5000000000",
          "50000000000", "500000000000", "5000000000000", "50000000000000", "500000000000000",
          "5000000000000000", "50000000000000000"}},
        // The double nearest 1e23 lies below it (9.9999999999999992e22); its shortest digits
        // are those of 1e23.
        {1e23, 23,
         {"1", "10", "100", "1000", "10000", "100000", "1000000", "10000000", "100000000", "1000000000",
          "10000000000", "100000000000", "1000000000000", "10000000000000", "100000000000000",
          "1000000000000000", "10000000000000000"}},
        {9.999999999999997e22, 22,
         {"10", "100", "1000", "10000", "100000", "1000000", "10000000", "100000000", "1000000000",
          "10000000000", "100000000000", "1000000000000", "10000000000000", "100000000000000",
          "1000000000000000", "9999999999999997", "99999999999999970"}},
    };
    for (const End& end : ends)
        for (int n = 1; n <= 17; ++n) {
            const std::string& figures = end.figures[static_cast<std::size_t>(n - 1)];
            const int h = end.h1 - (n - 1);
            const std::string text = StringRoutines::SigFigs(end.x, n);
            EXPECT_EQ(text, Placed(figures, h)) << end.x << " to " << n;
            EXPECT_EQ(StringRoutines::SigFigs(-end.x, n), "-" + text) << end.x << " to " << n;
            EXPECT_EQ(StringRoutines::SigFigsPM(end.x, n), "+" + text) << end.x << " to " << n;
            // Reads back as a finite number within one unit of the last figure.
            char* rest = nullptr;
            const double back = std::strtod(text.c_str(), &rest);
            EXPECT_EQ(*rest, '\0') << text;
            EXPECT_TRUE(std::isfinite(back)) << end.x << " to " << n;
            EXPECT_LE(std::fabs(back - end.x), std::pow(10.0, h) * 1.0000001) << end.x << " to " << n;
        }
}

TEST(NumberText, TValuesAndPValues)
{
    EXPECT_EQ(StringRoutines::TValue(2.345678), "2.35");
    EXPECT_EQ(StringRoutines::TValue(-12.3), "-12.30");
    EXPECT_EQ(StringRoutines::TValue(NaN), "NaN");
    EXPECT_EQ(StringRoutines::TValue(-Inf), "-INF");

    const std::vector<std::pair<double, std::string>> table = {
        {0.00009, "<0.0001"}, {0.0001, "0.0001"}, {0.99999, "1.0000"}, {0.03, "0.0300"},
        {-0.2, "<0.0001"},    {0, "<0.0001"},     {NaN, "NaN"},        {Inf, "INF"},
    };
    for (const auto& [p, text] : table) EXPECT_EQ(Numerics::PValueTable(p), text) << p;

    EXPECT_EQ(Numerics::PValueEquals(0.03), " = 0.0300");
    EXPECT_EQ(Numerics::PValueEquals(0), " < 0.0001");
    EXPECT_EQ(Numerics::PValueEquals(0.0001), " = 0.0001");
    EXPECT_EQ(Numerics::PValueEquals(NaN), " = NaN");
    EXPECT_EQ(Numerics::PValue(0.00001), "0.0000"); // no floor text
    EXPECT_EQ(Numerics::PValue(0.12345), "0.1235");
}

// The calculators' probabilities: four decimals in the middle, significant digits below
// 0.0001 (from the logarithm below the smallest double), "> 0.9999" where four decimals
// would round to 1, the mantissa's carry into the exponent, and the exact ends.
TEST(NumberText, ProbabilitiesNeverARowOfZeros)
{
    const std::vector<std::tuple<double, double, std::string>> table = {
        {0.025, NaN, "0.0250"},
        {0.0001, NaN, "0.0001"},
        {0.99994, NaN, "0.9999"},
        {0.99995, NaN, "> 0.9999"},
        {1 - 1e-17, NaN, "1.0000"}, // 1 in a double, and no logarithm to say otherwise
        {1, -1e-20, "> 0.9999"},
        {1, 0, "1.0000"},
        {2.866515718791939e-07, NaN, "2.867e-07"},
        {9.9996e-05, NaN, "1.000e-04"},
        {9.99949e-05, NaN, "9.999e-05"},
        {3.720075976020836e-44, NaN, "3.720e-44"},
        {1e-300, NaN, "1.000e-300"},
        {0, -804.6084420137538, "3.656e-350"}, // pnorm(-40, log.p = TRUE)
        {0, -1e6, "< 1e-99999"},
        {0, -Inf, "0.0000"},
        {0, NaN, "0.0000"},
        {NaN, NaN, "NaN"},
    };
    for (const auto& [p, logP, text] : table) EXPECT_EQ(Numerics::ProbabilityText(p, logP), text) << p << " " << logP;
}

TEST(FormatString, MaskForACountOfDecimals)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "-0"}, {-3, "-0"}, {1, "-0.0"}, {3, "-0.000"}, {5, "-0.00000"}, {9, "-0.00000"},
    };
    for (const auto& [d, mask] : cases) EXPECT_EQ(Numerics::FormatString(d), mask) << d;
}

TEST(Format, MasksInUse)
{
    struct Case {
        double x;
        const char* mask;
        const char* text;
    };
    const std::vector<Case> cases = {
        {3.5, "-0", "4"},
        {-3.5, "-0", "-4"},
        {0.4, "-0", "0"},
        {1234567.0, "-0", "1234567"}, // no grouping of thousands
        {-0.001, "-0.00", "0.00"},    // rounds to zero: no sign
        {2.5, "+0", "+3"},
        {-2.5, "+0.0", "-2.5"},
        {7, "00", "07"},
        {0.5, "0", "1"},
        {0.125, "0.00", "0.13"},     // an exact half rounds away from zero
        {2.675, "0.00", "2.68"},     // rounds the decimal 2.675, not the double just below it
        {99.996, "0.00", "100.00"},
        {0.25, "0.0000", "0.2500"},
        {-1.5, "0.0", "-1.5"},       // no sign mark: minus before negatives all the same
        {0.5, ".000", ".500"},
        {12.25, ".000", "12.250"},
        {1.25, "#.###", "1.25"},
        {0.0625, "#.###", ".063"},
        {2, "#.###", "2"},
        {0, "#.###", "0"},
        {0.42, "+0.00;-0.00;0.00", "+0.42"},
        {-0.42, "+0.00;-0.00;0.00", "-0.42"},
        {0, "+0.00;-0.00;0.00", "0.00"},
        {-0.001, "+0.00;-0.00;0.00", "0.00"},
        {3, "+0;-0;0", "+3"},
        {-0.5, "+0.00; -0.00; 0.00", " -0.50"},
        {0.12345, "+0.0000; -0.0000; 0.0000", "+0.1235"},
        {1e20, "-0", "100000000000000000000"},
        {NaN, "-0.00", "NaN"},
        {Inf, "+0", "INF"},
        {-Inf, "-0.0000", "-INF"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringRoutines::Format(c.x, c.mask), c.text) << c.x << " by " << c.mask;
}

TEST(RemoveDoubleSpaces, EveryRunOfBlanksBecomesOne)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a     b", "a b"},
        {"", ""},
        {"a b c", "a b c"},
        {"  x  ", " x "},
        {"a \t  b\n\n  c", "a \t b\n\n c"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(StringRoutines::RemoveDoubleSpaces(in), out) << in;
}

} // namespace
