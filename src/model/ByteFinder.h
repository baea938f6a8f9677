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
        if (from >= size) return size;
        if (!loaded_ || from < base_ || from - base_ >= chunk) {
            base_ = from;
            mask_ = MaskAt(base_);
            loaded_ = true;
        }
        // The chunk's sought bytes from from on; those before stay in mask_ for a later call
        // from further back.
        std::uint64_t ahead = mask_ & (~std::uint64_t{0} << (from - base_));
        while (ahead == 0) {
            if (size - base_ <= chunk) return size;
            base_ += chunk;
            mask_ = MaskAt(base_);
            ahead = mask_;
        }
        return base_ + static_cast<std::size_t>(__builtin_ctzll(ahead));
    }

private:
    static constexpr std::size_t chunk = 64;

    // A bit for each byte of [base, base + 64) that is sought (none past the text's end).
    std::uint64_t MaskAt(std::size_t base) const;

    std::string_view text_;
    char a_;
    char b_;
    char c_;
    bool wide_;                // whether a chunk is scanned 32 bytes at a time (ScanWidth)
    std::size_t base_ = 0;     // where mask_'s chunk begins
    std::uint64_t mask_ = 0;   // its sought bytes
    bool loaded_ = false;      // whether mask_ holds a chunk yet
};
