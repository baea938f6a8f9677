#pragma once
// A seeded generator of 32-bit words, the Mersenne Twister MT19937 with its published
// constants. Its sequence depends on its seed alone, not on the platform's random numbers.
#include <array>
#include <cstdint>

class MTRand {
public:
    MTRand() { Constructor(); }

    // Marks the generator unseeded: the first word then seeds it with 5489.
    void Constructor();
    // The next word of the sequence, its 32 bits returned as a signed value (a word of 2^31 or
    // more comes back negative; add 2^32 for the unsigned value).
    std::int32_t MTInteger();
    // Regenerates all 624 state words (the twist).
    void Generate();
    // The signed word divided by 4294967295, plus 0.5: about -1.16e-10 to 0.99999999988.
    double MTReal();
    // Fills the state from the 32 bits of seed; the sequence restarts.
    void MTSeed(std::int32_t seed);

    static constexpr int kStateWords = 624;
    // The state words, indexed from 0.
    std::array<std::uint32_t, kStateWords> mt{};
    // Index of the next word to deliver; 624: regenerate first; 625: not yet seeded.
    int mti = kStateWords + 1;
};
