/*
 * Checks the discrete Fourier transforms and the bit shifts against worked values, reference
 * values from R and round trips. Arrays count from 1: most tests put a marker in element 0 and
 * ExpectNear demands it back, so a transform that slips by one index fails. RealFFT grows its
 * array to a power of two and scales its inverse, while Fourier1 takes pairs of real and imaginary
 * parts, scales in neither direction and leaves the array as it was when N does not suit it.
 */
#include "density/FourierTransform.h"
#include "RReference.h"

#include "OneBased.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using Numerics::BitwiseShiftLeft;
using Numerics::BitwiseShiftRight;
using Numerics::Fourier1;
using Numerics::RealFFT;

namespace {

constexpr double Sentinel = -777; // element 0 must keep it

std::vector<double> OneBasedWithSentinel(std::vector<double> values) { return OneBased(std::move(values), Sentinel); }

// A failed ASSERT leaves only this helper, before the loop can read past a shorter array; the
// calling test runs on. Both arrays need at least element 0.
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance)
{
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(actual[0], Sentinel);
    for (std::size_t i = 1; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

const double R = std::sqrt(2.0) / 2;

} // namespace

struct RealCase {
    const char* Name;
    std::vector<double> Input;
    // Element 1 is the sum and element 2 the alternating sum, the real term at frequency n/2; then
    // come the real and imaginary parts of frequencies 1 to n/2 - 1. {3, 5} packs to 3 + 5 = 8 and
    // 3 - 5 = -2.
    std::vector<double> Packed;
};

TEST(RealFFT, WorkedSpectra)
{
    // In the last case the single 1 sits at offset 1, so frequency k is exp(+2 pi i k / 8): R +
    // iR, i and -R + iR for k = 1, 2, 3. A negative exponent would flip the imaginary parts.
    const std::vector<RealCase> cases{
        {"eight ones", {1, 1, 1, 1, 1, 1, 1, 1}, {8, 0, 0, 0, 0, 0, 0, 0}},
        {"alternating", {1, -1, 1, -1}, {0, 4, 0, 0}},
        {"two values", {3, 5}, {8, -2}},
        {"positive exponent", {0, 1, 0, 0, 0, 0, 0, 0}, {1, -1, R, R, 0, 1, -R, R}},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<double> data = OneBasedWithSentinel(c.Input);
        RealFFT(data, 1);
        ExpectNear(data, OneBasedWithSentinel(c.Packed), 1e-14);
    }
}

TEST(RealFFT, PadsToPowerOfTwoInPlace)
{
    // 100 values plus element 0; the next power of two is 128, hence 129 elements. The 28 added
    // values must be zeros for element 1, the sum, to stay at 100.
    std::vector<double> hundred(101, 1.0);
    RealFFT(hundred, 1);
    EXPECT_EQ(hundred.size(), 129u);
    EXPECT_NEAR(hundred[1], 100, 1e-12);

    std::vector<double> full(129, 1.0);
    RealFFT(full, 1);
    EXPECT_EQ(full.size(), 129u);
}

TEST(RealFFT, InverseUndoesForwardAndPaddingComesBackAsZeros)
{
    std::vector<double> input{Sentinel};
    for (int i = 1; i <= 100; ++i) input.push_back(std::sin(i * 0.37) + i * 0.01);
    std::vector<double> data = input;
    RealFFT(data, 1);
    RealFFT(data, -1);
    ASSERT_EQ(data.size(), 129u);
    input.resize(129, 0.0);
    ExpectNear(data, input, 1e-13);
}

TEST(RealFFT, FewerThanTwoValuesAreLeftAlone)
{
    std::vector<double> one{Sentinel, 4};
    RealFFT(one, 1);
    EXPECT_EQ(one, (std::vector<double>{Sentinel, 4}));
    std::vector<double> none;
    RealFFT(none, 1);
    EXPECT_TRUE(none.empty());
}

TEST(RealFFT, AgreesWithRForPaddedInput)
{
    std::vector<double> data = OneBasedWithSentinel(RReference::RealInput);
    RealFFT(data, 1);
    ExpectNear(data, OneBasedWithSentinel(RReference::RealPacked), 1e-12);
}

TEST(Fourier1, QuarterShiftGivesPowersOfI)
{
    struct Case {
        int Direction;
        std::vector<double> Expected;
    };
    const std::vector<Case> cases{{1, {1, 0, 0, 1, -1, 0, 0, -1}}, {-1, {1, 0, 0, -1, -1, 0, 0, 1}}};
    for (const Case& c : cases) {
        // The second complex value is 1, so output k, counted from 0, is i^k for direction 1 and
        // (-i)^k for direction -1.
        std::vector<double> data = OneBasedWithSentinel({0, 0, 1, 0, 0, 0, 0, 0});
        Fourier1(data, 4, c.Direction);
        ExpectNear(data, OneBasedWithSentinel(c.Expected), 1e-15);
    }
}

TEST(Fourier1, AgreesWithRInBothDirections)
{
    std::vector<double> minus = OneBasedWithSentinel(RReference::ComplexInput);
    Fourier1(minus, 16, -1);
    ExpectNear(minus, OneBasedWithSentinel(RReference::ComplexMinus), 1e-12);

    std::vector<double> plus = OneBasedWithSentinel(RReference::ComplexInput);
    Fourier1(plus, 16, 1);
    ExpectNear(plus, OneBasedWithSentinel(RReference::ComplexPlus), 1e-12);
}

TEST(Fourier1, ForwardThenBackwardGivesNTimesTheInputAndLeavesTheTailAlone)
{
    std::vector<double> input = OneBasedWithSentinel(RReference::ComplexInput);
    input.push_back(99); // beyond element 2N: not touched
    std::vector<double> data = input;
    Fourier1(data, 16, 1);
    Fourier1(data, 16, -1);
    std::vector<double> expected = input;
    // The loop stops short of the last element, so the 99 must come back without the factor 16.
    for (std::size_t i = 1; i + 1 < expected.size(); ++i) expected[i] *= 16;
    ExpectNear(data, expected, 1e-12);
}

TEST(Fourier1, RefusesWhatItCannotTransform)
{
    const std::vector<double> input = OneBasedWithSentinel({1, 2, 3, 4, 5, 6});
    for (int N : {0, -4, 3, 4}) { // 3 is no power of two; 4 values need 8 elements
        std::vector<double> data = input;
        Fourier1(data, N, 1);
        EXPECT_EQ(data, input) << "N = " << N;
    }
}

TEST(BitwiseShift, Values)
{
    struct Case {
        int Value, Count, Left, Right;
    };
    const int Min = std::numeric_limits<int>::min();
    // A count of 32 shifts every bit out rather than acting as a shift by 0, and a negative count
    // changes nothing. 3 shifted left by 31 keeps only its lowest bit, which becomes the sign bit,
    // hence Min.
    const std::vector<Case> cases{
        {3, 4, 48, 0},
        {256, 3, 2048, 32},
        {7, 0, 7, 7},
        {7, -2, 7, 7},
        {1, 31, Min, 0},        // wraps in 32-bit arithmetic
        {3, 31, Min, 0},
        {1, 32, 0, 0},
        {0x40000000, 2, 0, 0x10000000},
        {-3, 1, 6, -1},         // the magnitude is shifted
        {Min, 1, 0, -0x40000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BitwiseShiftLeft(c.Value, c.Count), c.Left) << c.Value << " << " << c.Count;
        EXPECT_EQ(BitwiseShiftRight(c.Value, c.Count), c.Right) << c.Value << " >> " << c.Count;
    }
}
