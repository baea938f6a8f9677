/*
 * Checks the generator's signed 32-bit words against fixed values and std::mt19937, then its
 * reseeding, the point where it regenerates its state, and its reals. Words are compared as
 * unsigned, since the standard engine delivers them so. The tests of state and reals read or set
 * mt and mti directly.
 */
#include "numerics/MTRand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

std::uint32_t Unsigned(std::int32_t word) { return static_cast<std::uint32_t>(word); }

// The state word whose tempered output is the given word (tempering is invertible).
std::uint32_t Untemper(std::uint32_t y)
{
    // Inverts v = x ^ (x >> s): the top s bits of v are already x's, and each pass settles s more.
    // For s = 11, 11 bits become 22, then all 32; further passes change nothing.
    const auto undoRight = [](std::uint32_t v, int s) {
        std::uint32_t x = v;
        for (int i = 0; i < 32; ++i) x = v ^ (x >> s);
        return x;
    };
    const auto undoLeft = [](std::uint32_t v, int s, std::uint32_t mask) {
        std::uint32_t x = v;
        for (int i = 0; i < 32; ++i) x = v ^ ((x << s) & mask);
        return x;
    };
    // Tempering shifts right 11, left 7, left 15, right 18, so the inverses must run in the
    // reverse order.
    y = undoRight(y, 18);
    y = undoLeft(y, 15, 0xEFC60000u);
    y = undoLeft(y, 7, 0x9D2C5680u);
    return undoRight(y, 11);
}

TEST(MTRand, UnseededDeliversTheSequenceOfSeed5489)
{
    MTRand g;
    EXPECT_EQ(g.MTInteger(), -795755684);
    EXPECT_EQ(g.MTInteger(), 581869302);
    EXPECT_EQ(g.MTInteger(), -404620562);
    std::int32_t word = 0;
    for (int i = 4; i <= 10000; ++i) word = g.MTInteger();
    EXPECT_EQ(word, -171307301);
    EXPECT_EQ(Unsigned(word), 4123659995u);
}

TEST(MTRand, MatchesMT19937ForEverySeed)
{
    for (std::uint32_t seed : {5489u, 0u, 1u, 19650218u, 0xFFFFFFFFu, 0x80000000u}) {
        MTRand g;
        g.MTSeed(static_cast<std::int32_t>(seed));
        std::mt19937 reference(seed);
        for (int i = 1; i <= 2000; ++i) ASSERT_EQ(Unsigned(g.MTInteger()), reference()) << "seed " << seed << ", word " << i;
    }
}

TEST(MTRand, SeedingRestartsTheSequence)
{
    MTRand unseeded, seeded;
    seeded.MTSeed(5489);
    // 700 words run past the 624 of one state, so the next seeding starts partway through a
    // regenerated state.
    for (int i = 0; i < 700; ++i) ASSERT_EQ(seeded.MTInteger(), unseeded.MTInteger());
    seeded.MTSeed(5489);
    MTRand fresh;
    for (int i = 0; i < 10; ++i) ASSERT_EQ(seeded.MTInteger(), fresh.MTInteger());
}

TEST(MTRand, StateIsRegeneratedOnThe625thWord)
{
    MTRand g;
    g.MTSeed(42);
    EXPECT_EQ(g.mti, 624);
    g.MTInteger();
    EXPECT_EQ(g.mti, 1);
    for (int i = 2; i <= 624; ++i) g.MTInteger();
    EXPECT_EQ(g.mti, 624); // the 624th word still came from the first pass
    g.MTInteger();
    EXPECT_EQ(g.mti, 1);
}

TEST(MTRand, RealsFromTheSignedWord)
{
    const auto realOf = [](std::uint32_t word) {
        MTRand g;
        // With mti at 0 the next draw tempers mt[0] without regenerating, so MTReal sees exactly
        // the given word.
        g.mt[0] = Untemper(word);
        g.mti = 0;
        return g.MTReal();
    };
    EXPECT_EQ(realOf(0u), 0.5);
    EXPECT_NEAR(realOf(0x80000000u), -1.16e-10, 1e-12);
    EXPECT_LT(realOf(0x80000000u), 0.0);
    EXPECT_NEAR(realOf(0x7FFFFFFFu), 0.99999999988, 1e-11);
    // As a signed word this is -1, which lands just below the 0.5 of word 0.
    EXPECT_LT(realOf(0xFFFFFFFFu), 0.5);
}

} // namespace
