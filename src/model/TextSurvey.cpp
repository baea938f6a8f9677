#include "model/TextSurvey.h"

#include "model/ScanWidth.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

// The survey of the bytes [begin, end) of text, one at a time, each looking at the byte
// after it, which may lie past end.
void SurveyBytes(std::string_view text, std::size_t begin, std::size_t end, TextSurvey& s)
{
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        const bool nextLf = i + 1 < text.size() && text[i + 1] == '\n';
        s.quote |= c == '"';
        s.doubleSpace |= c == ' ' && i + 1 < text.size() && text[i + 1] == ' ';
        s.cr |= c == '\r';
        s.lf |= c == '\n';
        s.tab |= c == '\t';
        s.comma |= c == ',';
        s.nonAscii |= static_cast<unsigned char>(c) >= 0x80;
        s.nul |= c == 0;
        if (c == '\n' || (c == '\r' && !nextLf)) ++s.breaks;
    }
}

#if defined(__SSE2__)
// The vector steps below take 16 or 32 bytes at a time, each beside the bytes that begin
// one later (for the pairs), while both lie within the text. Each byte lane counts its
// breaks up to 255 times before they are added up. The two widths' loops are alike but for
// their instructions.

// Each vector has a lane set where a step met the byte (or pair) it stands for; a byte's
// top bit in high marks a byte of 0x80 or more.
struct Met {
    __m128i quotes, spaces, crs, lfs, tabs, commas, high, nuls;
};

bool Any(__m128i v) { return _mm_movemask_epi8(v) != 0; }

void Flag(const Met& m, TextSurvey& s)
{
    s.quote |= Any(m.quotes);
    s.doubleSpace |= Any(m.spaces);
    s.cr |= Any(m.crs);
    s.lf |= Any(m.lfs);
    s.tab |= Any(m.tabs);
    s.comma |= Any(m.commas);
    s.nonAscii |= Any(m.high);
    s.nul |= Any(m.nuls);
}

// The sum of the bytes of counts, each a count of at most 255.
std::size_t Sum(__m128i counts)
{
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    return static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
           static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
}

// The survey of text from i, 16 bytes at a time, as far as they go; where it stopped.
std::size_t SurveyNarrow(std::string_view text, std::size_t i, TextSurvey& s)
{
    const char* data = text.data();
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i zero = _mm_setzero_si128();
    Met m{zero, zero, zero, zero, zero, zero, zero, zero};
    while (i + 17 <= text.size()) {
        const std::size_t rounds = std::min<std::size_t>(255, (text.size() - i - 1) / 16);
        __m128i counts = zero;
        for (std::size_t r = 0; r < rounds; ++r, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 1));
            const __m128i isCr = _mm_cmpeq_epi8(v, cr);
            const __m128i isLf = _mm_cmpeq_epi8(v, lf);
            const __m128i nextLf = _mm_cmpeq_epi8(next, lf);
            m.quotes = _mm_or_si128(m.quotes, _mm_cmpeq_epi8(v, quote));
            m.spaces = _mm_or_si128(m.spaces, _mm_and_si128(_mm_cmpeq_epi8(v, space), _mm_cmpeq_epi8(next, space)));
            m.crs = _mm_or_si128(m.crs, isCr);
            m.lfs = _mm_or_si128(m.lfs, isLf);
            m.tabs = _mm_or_si128(m.tabs, _mm_cmpeq_epi8(v, tab));
            m.commas = _mm_or_si128(m.commas, _mm_cmpeq_epi8(v, comma));
            m.high = _mm_or_si128(m.high, v);
            m.nuls = _mm_or_si128(m.nuls, _mm_cmpeq_epi8(v, zero));
            // Each match is -1: subtracting counts it.
            counts = _mm_sub_epi8(counts, _mm_or_si128(isLf, _mm_andnot_si128(nextLf, isCr)));
        }
        s.breaks += Sum(counts);
    }
    Flag(m, s);
    return i;
}

// The two halves of v, either's lanes set where one of them is.
__attribute__((target("avx2"))) __m128i Folded(__m256i v)
{
    return _mm_or_si128(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
}

// The survey of text from its beginning, 32 bytes at a time, as far as they go; where it
// stopped.
__attribute__((target("avx2"))) std::size_t SurveyWide(std::string_view text, TextSurvey& s)
{
    const char* data = text.data();
    const __m256i quote = _mm256_set1_epi8('"');
    const __m256i space = _mm256_set1_epi8(' ');
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i tab = _mm256_set1_epi8('\t');
    const __m256i comma = _mm256_set1_epi8(',');
    const __m256i zero = _mm256_setzero_si256();
    __m256i quotes = zero, spaces = zero, crs = zero, lfs = zero, tabs = zero, commas = zero, high = zero, nuls = zero;
    std::size_t i = 0;
    while (i + 33 <= text.size()) {
        const std::size_t rounds = std::min<std::size_t>(255, (text.size() - i - 1) / 32);
        __m256i counts = zero;
        for (std::size_t r = 0; r < rounds; ++r, i += 32) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
            const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 1));
            const __m256i isCr = _mm256_cmpeq_epi8(v, cr);
            const __m256i isLf = _mm256_cmpeq_epi8(v, lf);
            const __m256i nextLf = _mm256_cmpeq_epi8(next, lf);
            quotes = _mm256_or_si256(quotes, _mm256_cmpeq_epi8(v, quote));
            spaces = _mm256_or_si256(spaces, _mm256_and_si256(_mm256_cmpeq_epi8(v, space), _mm256_cmpeq_epi8(next, space)));
            crs = _mm256_or_si256(crs, isCr);
            lfs = _mm256_or_si256(lfs, isLf);
            tabs = _mm256_or_si256(tabs, _mm256_cmpeq_epi8(v, tab));
            commas = _mm256_or_si256(commas, _mm256_cmpeq_epi8(v, comma));
            high = _mm256_or_si256(high, v);
            nuls = _mm256_or_si256(nuls, _mm256_cmpeq_epi8(v, zero));
            counts = _mm256_sub_epi8(counts, _mm256_or_si256(isLf, _mm256_andnot_si256(nextLf, isCr)));
        }
        s.breaks += Sum(_mm256_castsi256_si128(counts)) + Sum(_mm256_extracti128_si256(counts, 1));
    }
    Flag({Folded(quotes), Folded(spaces), Folded(crs), Folded(lfs), Folded(tabs), Folded(commas), Folded(high), Folded(nuls)}, s);
    // The upper halves of the vector registers left in use would slow every later SSE
    // instruction (platform/VectorState.h); the compiler does not always clear them itself.
    _mm256_zeroupper();
    return i;
}
#endif

} // namespace

TextSurvey TextSurvey::Of(std::string_view text)
{
    TextSurvey s;
    std::size_t i = 0;
#if defined(__SSE2__)
    // The wide steps as far as they go, the narrow ones on what they leave, then one byte at
    // a time.
    i = SurveyNarrow(text, ScanWidth::Wide() ? SurveyWide(text, s) : 0, s);
#endif
    SurveyBytes(text, i, text.size(), s);
    if (!text.empty()) s.last_ = text.back();
    return s;
}

void TextSurvey::Append(std::string_view piece)
{
    if (piece.empty()) return;
    const TextSurvey p = Of(piece);
    quote |= p.quote;
    // The pair of the last byte before and the first of the piece.
    doubleSpace |= p.doubleSpace || (last_ == ' ' && piece.front() == ' ');
    cr |= p.cr;
    lf |= p.lf;
    tab |= p.tab;
    comma |= p.comma;
    nonAscii |= p.nonAscii;
    nul |= p.nul;
    breaks += p.breaks;
    // A CR that ended the text so far, counted as a break of its own, is the first half of
    // a CR-LF.
    if (last_ == '\r' && piece.front() == '\n') --breaks;
    last_ = p.last_;
}

std::size_t CountBreaks(std::string_view text, std::size_t begin, std::size_t end)
{
    TextSurvey s;
    SurveyBytes(text, begin, std::min(end, text.size()), s);
    return s.breaks;
}
