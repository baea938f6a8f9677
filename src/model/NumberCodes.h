#pragma once
// A code for each distinct number cell, a number being its written form (fixed or
// scientific) and its value: the same value written in both forms is two numbers. The
// codes are the caller's (0 until it sets one). Each slot of the open-addressing table
// holds its key and its code together, so that a lookup in a table larger than the cache
// (a column of many distinct numbers) reads one place in memory, and that place can be
// brought in ahead (Place).
#include "model/CellColumn.h"
#include "model/HashSlots.h"
#include "platform/LargePages.h"

#include <bit>
#include <cstdint>
#include <vector>

class NumberCodes {
public:
    NumberCodes() { Rehash(16); }

    // The code of the number, to be set by the caller when isNew; a reference valid until
    // the next Insert or Reserve. kind is a number's (Fixed or Scientific).
    std::uint32_t& Insert(CellColumn::Kind kind, double value, bool& isNew)
    {
        return Insert(kind, value, HashOf(kind, value), isNew);
    }
    // The same, the number's HashOf given (worked out once for its Place and its Insert).
    std::uint32_t& Insert(CellColumn::Kind kind, double value, std::uint64_t hash, bool& isNew)
    {
        if (2 * (count_ + 1) > slots_.size()) Rehash(2 * slots_.size());
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.kind == CellColumn::Kind::Empty) {
                slot = {bits, 0, kind};
                ++count_;
                isNew = true;
                return slot.code;
            }
            if (slot.bits == bits && slot.kind == kind) {
                isNew = false;
                return slot.code;
            }
        }
    }
    // The hash of a number, whose low bits pick its first slot.
    static std::uint64_t HashOf(CellColumn::Kind kind, double value) { return Hash(kind, std::bit_cast<std::uint64_t>(value)); }
    // The slot where a number of this hash is first sought, for the caller to bring in for
    // an Insert a little later. (The prefetch is the caller's: a function that only
    // prefetches has no effect the compiler keeps it for.)
    const void* Place(std::uint64_t hash) const { return &slots_[hash & (slots_.size() - 1)]; }
    // The distinct numbers inserted.
    std::size_t Size() const { return count_; }
    // Room for this many numbers before the table grows again.
    void Reserve(std::size_t count)
    {
        std::size_t size = slots_.size();
        while (size < 2 * count) size *= 2;
        if (size > slots_.size()) Rehash(size);
    }

private:
    struct Slot {
        std::uint64_t bits = 0;
        std::uint32_t code = 0;
        CellColumn::Kind kind = CellColumn::Kind::Empty; // Empty: a free slot
    };

    static std::uint64_t Hash(CellColumn::Kind kind, std::uint64_t bits)
    {
        return HashSlots::Mix(bits) ^ static_cast<std::uint64_t>(kind);
    }

    // The table of the given size (a power of two, above twice the count), every number moved.
    void Rehash(std::size_t size)
    {
        std::vector<Slot> old = std::move(slots_);
        slots_ = std::vector<Slot>();
        LargePages::Reserve(slots_, size);
        slots_.resize(size);
        const std::size_t mask = size - 1;
        for (const Slot& slot : old) {
            if (slot.kind == CellColumn::Kind::Empty) continue;
            std::size_t i = Hash(slot.kind, slot.bits) & mask;
            while (slots_[i].kind != CellColumn::Kind::Empty) i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};
