#pragma once
// Numbers for distinct keys, 1, 2, ... in order of first insertion, found through an
// open-addressing table of (hash, number) pairs. The keys live with the caller, who hashes
// them and says whether the key of a number is the one sought; the table compares keys
// only when the hashes agree. Flat storage keeps lookups light on allocation and memory
// traffic where a column holds many distinct keys.
#include "platform/LargePages.h"

#include <cstdint>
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
        slots_.resize(capacity);
    }

    std::uint32_t Size() const { return count_; }
    // Room for this many keys before the table grows again.
    void Reserve(std::size_t keys)
    {
        while (slots_.size() < 2 * keys) Grow();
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

private:
    // Half the hash is kept: enough to pass over almost every other key unread, and two
    // slots fit where one full hash would.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = 0; // 0: empty slot
    };

    void Grow()
    {
        std::vector<Slot> old = std::move(slots_);
        const std::size_t size = old.empty() ? 16 : old.size() * 2;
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
