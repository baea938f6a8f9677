#include "model/ByteFinder.h"

#include "model/ScanWidth.h"

#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// A bit for each of the 64 bytes that is a, b or c: 16 bytes at a time.
std::uint64_t NarrowMask(const char* bytes, char a, char b, char c)
{
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    const __m128i vc = _mm_set1_epi8(c);
    std::uint64_t mask = 0;
    for (std::size_t k = 0; k < 64; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)), _mm_cmpeq_epi8(v, vc));
        mask |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(hit))) << k;
    }
    return mask;
}

// The same, 32 bytes at a time.
__attribute__((target("avx2"))) std::uint64_t WideMask(const char* bytes, char a, char b, char c)
{
    const __m256i va = _mm256_set1_epi8(a);
    const __m256i vb = _mm256_set1_epi8(b);
    const __m256i vc = _mm256_set1_epi8(c);
    std::uint64_t mask = 0;
    for (std::size_t k = 0; k < 64; k += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + k));
        const __m256i hit = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(v, va), _mm256_cmpeq_epi8(v, vb)), _mm256_cmpeq_epi8(v, vc));
        mask |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(hit))) << k;
    }
    // The upper halves cleared for the SSE code that follows, as after the survey (TextSurvey.cpp).
    _mm256_zeroupper();
    return mask;
}
#endif

// A bit for each of the 64 bytes that is a, b or c, 32 at a time where wide.
std::uint64_t Mask(const char* bytes, char a, char b, char c, bool wide)
{
#if defined(__SSE2__)
    return wide ? WideMask(bytes, a, b, c) : NarrowMask(bytes, a, b, c);
#else
    (void)wide;
    std::uint64_t mask = 0;
    for (std::size_t k = 0; k < 64; ++k)
        if (bytes[k] == a || bytes[k] == b || bytes[k] == c) mask |= std::uint64_t{1} << k;
    return mask;
#endif
}

// The mask of the last chunk, its left bytes (fewer than 64) copied beside zeros, which match
// no byte sought. Kept out of line so that a whole chunk's mask needs no copy on the stack.
__attribute__((noinline)) std::uint64_t TailMask(const char* bytes, std::size_t left, char a, char b, char c, bool wide)
{
    char tail[64];
    std::memcpy(tail, bytes, left);
    std::memset(tail + left, 0, 64 - left);
    return Mask(tail, a, b, c, wide);
}

} // namespace

ByteFinder::ByteFinder(std::string_view text, char a, char b, char c) : text_(text), a_(a), b_(b), c_(c), wide_(ScanWidth::Wide()) {}

std::uint64_t ByteFinder::MaskAt(std::size_t base) const
{
    const std::size_t left = text_.size() - base;
    const char* bytes = text_.data() + base;
    return left >= chunk ? Mask(bytes, a_, b_, c_, wide_) : TailMask(bytes, left, a_, b_, c_, wide_);
}
