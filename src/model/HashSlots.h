#pragma once
// Numbers for distinct keys, 1, 2, ... in order of first insertion, found through an
// open-addressing table of (hash, number) pairs. The keys live with the caller, who hashes
// them and says whether the key of a number is the one sought; the table compares keys
// only when the hashes agree. Flat storage keeps lookups light on allocation and memory
// traffic where a column holds many distinct keys.
#include "platform/LargePages.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

class HashSlots {
public:
    // Room for the expected number of keys before the table grows; none is allocated
    // until the first key when none is expected.
    explicit HashSlots(std::size_t expected = 0)
    {
        if (expected == 0) return;
        std::size_t capacity = 16;
        while (capacity < 2 * expected) capacity *= 2;
        LargePages::Reserve(slots_, capacity);
        slots_.resize(capacity);
    }

    std::uint32_t Size() const { return count_; }
    // Room for this many keys before the table grows again.
    void Reserve(std::size_t keys)
    {
        std::size_t size = slots_.empty() ? 16 : slots_.size();
        while (size < 2 * keys) size *= 2;
        if (size > slots_.size()) Rehash(size);
    }

    // The number of the key (same(number) tells whether that number's key is it) and
    // whether it is new; a new key takes number Size() + 1, which the caller then stores.
    template <class Same>
    std::pair<std::uint32_t, bool> Insert(std::uint64_t fullHash, Same same)
    {
        if (2 * (static_cast<std::size_t>(count_) + 1) > slots_.size()) Grow();
        const auto hash = static_cast<std::uint32_t>(fullHash);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.number == 0) {
                slot = {hash, ++count_};
                return {count_, true};
            }
            if (slot.hash == hash && same(slot.number)) return {slot.number, false};
        }
    }

    // Starts bringing in the slot where a key of this hash is first sought, for a lookup
    // a little later: a table of many keys is larger than the cache.
    void Prefetch(std::uint64_t fullHash) const
    {
        if (!slots_.empty()) __builtin_prefetch(&slots_[static_cast<std::uint32_t>(fullHash) & (slots_.size() - 1)]);
    }

    // The number of the key; 0 when it was never inserted.
    template <class Same>
    std::uint32_t Find(std::uint64_t fullHash, Same same) const
    {
        if (slots_.empty()) return 0;
        const auto hash = static_cast<std::uint32_t>(fullHash);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.number == 0) return 0;
            if (slot.hash == hash && same(slot.number)) return slot.number;
        }
    }

    // A well-spread hash of 64 bits (a double's bits, say), whose low bits pick the slot.
    static std::uint64_t Mix(std::uint64_t x)
    {
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ull;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebull;
        return x ^ (x >> 31);
    }

    // A well-spread hash of UTF-8 bytes with A-Z taken as a-z: the bytes of other letters
    // are never A-Z, so texts equal under the system's text equality hash alike. Eight
    // bytes at a time; it spreads keys, it does not guard against chosen ones.
    static std::uint64_t FoldedText(std::string_view bytes)
    {
        static_assert(std::endian::native == std::endian::little, "the words are read little-endian");
        constexpr std::uint64_t golden = 0x9e3779b97f4a7c15ull;
        const char* p = bytes.data();
        const std::size_t n = bytes.size();
        std::uint64_t h = Mix(n + golden);
        if (n >= 8) {
            // Every whole word but the last, then the last eight bytes (which may overlap).
            for (std::size_t k = 0; k + 8 < n; k += 8) h = Multiply(h ^ FoldWord(Load<std::uint64_t>(p + k)), golden);
            h = Multiply(h ^ FoldWord(Load<std::uint64_t>(p + n - 8)), golden);
        } else if (n >= 4) {
            const std::uint64_t word = Load<std::uint32_t>(p) | std::uint64_t{Load<std::uint32_t>(p + n - 4)} << 32;
            h = Multiply(h ^ FoldWord(word), golden);
        } else if (n > 0) {
            const auto byte = [p](std::size_t k) { return std::uint64_t{static_cast<unsigned char>(p[k])}; };
            h = Multiply(h ^ FoldWord(byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16), golden);
        }
        return Mix(h);
    }

private:
    template <class Word>
    static Word Load(const char* p)
    {
        Word word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }

    // Each byte A-Z of the word made a-z (0x20 added), every other byte kept: the test is
    // made on all eight bytes at once, none carrying into the next.
    static std::uint64_t FoldWord(std::uint64_t word)
    {
        constexpr std::uint64_t ones = 0x0101010101010101ull;
        constexpr std::uint64_t highBits = 0x8080808080808080ull;
        const std::uint64_t low = word & ~highBits;
        const std::uint64_t fromA = low + ones * (0x80 - 'A');     // high bit: byte >= 'A'
        const std::uint64_t pastZ = low + ones * (0x80 - 'Z' - 1); // high bit: byte > 'Z'
        const std::uint64_t upper = fromA & ~pastZ & ~word & highBits;
        return word | (upper >> 2);
    }

    // The 128-bit product folded to 64 bits: every bit of either factor reaches the low bits.
    static std::uint64_t Multiply(std::uint64_t a, std::uint64_t b)
    {
        const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
    }

    // Half the hash is kept: enough to pass over almost every other key unread, and two
    // slots fit where one full hash would.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = 0; // 0: empty slot
    };

    void Grow() { Rehash(slots_.empty() ? 16 : slots_.size() * 2); }

    // The table of the given size (a power of two, above the count), with every key moved.
    void Rehash(std::size_t size)
    {
        std::vector<Slot> old = std::move(slots_);
        slots_ = std::vector<Slot>();
        LargePages::Reserve(slots_, size);
        slots_.resize(size);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.number == 0) continue;
            std::size_t i = slot.hash & mask;
            while (slots_[i].number != 0) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::uint32_t count_ = 0;
};
