/*
 * Produces a repeatable stream of 32-bit words from an array of state words and the index mti.
 * Seeding fills the array and sets mti to its end, so the next draw regenerates the whole array
 * before delivering. Each draw then takes one word, advances mti and scrambles a copy, leaving the
 * state itself unchanged.
 */
#include "numerics/MTRand.h"

#include <bit>

namespace {

constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7FFFFFFFu;
constexpr int kShift = 397;

std::uint32_t Twist(std::uint32_t from, std::uint32_t upper, std::uint32_t lower)
{
    const std::uint32_t y = (upper & kUpperMask) | (lower & kLowerMask);
    return from ^ (y >> 1) ^ ((y & 1u) != 0 ? 0x9908B0DFu : 0u);
}

} // namespace

void MTRand::Constructor() { mti = kStateWords + 1; }

void MTRand::MTSeed(std::int32_t seed)
{
    mt[0] = std::bit_cast<std::uint32_t>(seed);
    for (int i = 1; i < kStateWords; ++i) {
        const std::uint32_t previous = mt[static_cast<std::size_t>(i - 1)];
        mt[static_cast<std::size_t>(i)] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
    }
    mti = kStateWords;
}

void MTRand::Generate()
{
    // In place and in this order: the later words read state already replaced in this pass.
    int k = 0;
    for (; k < kStateWords - kShift; ++k) mt[k] = Twist(mt[k + kShift], mt[k], mt[k + 1]);
    // Here the partner index wraps: at k = 227 it is 227 + 397 - 624 = 0, a word this pass has
    // already replaced.
    for (; k < kStateWords - 1; ++k) mt[k] = Twist(mt[k + kShift - kStateWords], mt[k], mt[k + 1]);
    mt[kStateWords - 1] = Twist(mt[kShift - 1], mt[kStateWords - 1], mt[0]);
    mti = 0;
}

std::int32_t MTRand::MTInteger()
{
    if (mti < 0 || mti > kStateWords) MTSeed(5489);
    if (mti >= kStateWords) Generate();
    std::uint32_t y = mt[static_cast<std::size_t>(mti)];
    ++mti;
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return std::bit_cast<std::int32_t>(y);
}

// A word of 0 gives 0.5; words with the top bit set are negative and land below it.
double MTRand::MTReal() { return static_cast<double>(MTInteger()) / 4294967295.0 + 0.5; }
