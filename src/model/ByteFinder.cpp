#include "model/ByteFinder.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

ByteFinder::ByteFinder(std::string_view text, char a, char b, char c) : text_(text), a_(a), b_(b), c_(c) {}

std::uint64_t ByteFinder::MaskAt(std::size_t base) const
{
    const std::size_t left = text_.size() - base;
    const char* bytes = text_.data() + base;
    // The last chunk is copied beside zeros, which match no byte sought.
    char tail[chunk];
    if (left < chunk) {
        std::memcpy(tail, bytes, left);
        std::memset(tail + left, 0, chunk - left);
        bytes = tail;
    }
    std::uint64_t mask = 0;
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi8(a_);
    const __m128i b = _mm_set1_epi8(b_);
    const __m128i c = _mm_set1_epi8(c_);
    for (std::size_t k = 0; k < chunk; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, a), _mm_cmpeq_epi8(v, b)), _mm_cmpeq_epi8(v, c));
        mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hit))) << k;
    }
#else
    for (std::size_t k = 0; k < chunk; ++k)
        if (bytes[k] == a_ || bytes[k] == b_ || bytes[k] == c_) mask |= std::uint64_t{1} << k;
#endif
    return mask;
}
