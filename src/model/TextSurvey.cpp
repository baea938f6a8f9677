#include "model/TextSurvey.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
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
bool Any(__m128i v) { return _mm_movemask_epi8(v) != 0; }

// The sum of the bytes of counts, each a count of at most 255.
std::size_t Sum(__m128i counts)
{
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    return static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
           static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
}
#endif

} // namespace

TextSurvey TextSurvey::Of(std::string_view text)
{
    TextSurvey s;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time, each beside the sixteen that begin a byte later (for the
    // pairs), while both lie within the text. Each byte lane counts its breaks up to 255
    // times before they are added up.
    const char* data = text.data();
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i comma = _mm_set1_epi8(',');
    __m128i quotes = _mm_setzero_si128(), spaces = quotes, crs = quotes, lfs = quotes, tabs = quotes,
            commas = quotes, high = quotes, nuls = quotes;
    while (i + 17 <= text.size()) {
        const std::size_t rounds = std::min<std::size_t>(255, (text.size() - i - 1) / 16);
        __m128i counts = _mm_setzero_si128();
        for (std::size_t r = 0; r < rounds; ++r, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 1));
            const __m128i isCr = _mm_cmpeq_epi8(v, cr);
            const __m128i isLf = _mm_cmpeq_epi8(v, lf);
            const __m128i nextLf = _mm_cmpeq_epi8(next, lf);
            quotes = _mm_or_si128(quotes, _mm_cmpeq_epi8(v, quote));
            spaces = _mm_or_si128(spaces, _mm_and_si128(_mm_cmpeq_epi8(v, space), _mm_cmpeq_epi8(next, space)));
            crs = _mm_or_si128(crs, isCr);
            lfs = _mm_or_si128(lfs, isLf);
            tabs = _mm_or_si128(tabs, _mm_cmpeq_epi8(v, tab));
            commas = _mm_or_si128(commas, _mm_cmpeq_epi8(v, comma));
            high = _mm_or_si128(high, v);
            nuls = _mm_or_si128(nuls, _mm_cmpeq_epi8(v, _mm_setzero_si128()));
            // Each match is -1: subtracting counts it.
            counts = _mm_sub_epi8(counts, _mm_or_si128(isLf, _mm_andnot_si128(nextLf, isCr)));
        }
        s.breaks += Sum(counts);
    }
    s.quote = Any(quotes);
    s.doubleSpace = Any(spaces);
    s.cr = Any(crs);
    s.lf = Any(lfs);
    s.tab = Any(tabs);
    s.comma = Any(commas);
    s.nonAscii = Any(high);
    s.nul = Any(nuls);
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
