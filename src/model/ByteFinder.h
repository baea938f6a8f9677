#pragma once
// Finding the next of three bytes in a text (a delimiter and the two line-break bytes), 64
// bytes at a time: a short field costs a bit's lookup rather than a search of its own.
#include <cstddef>
#include <cstdint>
#include <string_view>

class ByteFinder {
public:
    // The bytes sought; none of them is NUL.
    ByteFinder(std::string_view text, char a, char b, char c);

    // The first position at or after from that holds one of the bytes; the text's size
    // when none does.
    std::size_t Next(std::size_t from)
    {
        const std::size_t size = text_.size();
        if (from >= size) {
            // Nothing ahead, and nothing after for Following: the chunk at hand is let go.
            base_ = size;
            ahead_ = 0;
            loaded_ = false;
            return size;
        }
        if (!loaded_ || from < base_ || from - base_ >= chunk) {
            base_ = from;
            mask_ = MaskAt(base_);
            loaded_ = true;
        }
        // The chunk's sought bytes from from on; those before stay in mask_ for a later call
        // from further back.
        ahead_ = mask_ & (~std::uint64_t{0} << (from - base_));
        return Scan();
    }

    // The first position after the one the last call gave (Next(that + 1)), found among the
    // bits at hand: stepping through a line's fields costs a bit's clearing each.
    std::size_t Following()
    {
        ahead_ &= ahead_ - 1;
        return Scan();
    }

private:
    static constexpr std::size_t chunk = 64;

    // A bit for each byte of [base, base + 64) that is sought (none past the text's end).
    std::uint64_t MaskAt(std::size_t base) const;

    // The first of ahead_'s positions, the chunks after it searched while it has none.
    std::size_t Scan()
    {
        while (ahead_ == 0) {
            if (text_.size() - base_ <= chunk) return text_.size();
            base_ += chunk;
            mask_ = MaskAt(base_);
            ahead_ = mask_;
        }
        return base_ + static_cast<std::size_t>(__builtin_ctzll(ahead_));
    }

    std::string_view text_;
    char a_;
    char b_;
    char c_;
    bool wide_;                // whether a chunk is scanned 32 bytes at a time (ScanWidth)
    std::size_t base_ = 0;     // where mask_'s chunk begins
    std::uint64_t mask_ = 0;   // its sought bytes
    std::uint64_t ahead_ = 0;  // those from the last position given on (none once the text's size was)
    bool loaded_ = false;      // whether mask_ holds a chunk yet
};
