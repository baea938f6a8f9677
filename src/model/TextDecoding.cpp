/*
 * Turns raw bytes into a QString in two ways. Decode() looks for a byte-order mark, then tries
 * Qt's strict UTF-8 decoder, and only on an error reads the bytes again through MixedUtf8(), which
 * steps along with Sequence() and takes each unmatched byte as one Latin-1 character. Utf8Text()
 * leaves out that fallback and keeps a leading mark.
 */
#include "model/TextDecoding.h"

#include <QStringDecoder>

namespace TextDecoding {

namespace {

bool StartsWith(QByteArrayView bytes, std::initializer_list<unsigned char> mark)
{
    // Shorter input cannot match, and the check keeps the loop within bytes.
    if (bytes.size() < static_cast<qsizetype>(mark.size())) return false;
    qsizetype i = 0;
    // Bytes are compared as unsigned, because a plain char may be signed and 0xFF would then read
    // as -1.
    for (const unsigned char b : mark)
        if (static_cast<unsigned char>(bytes[i++]) != b) return false;
    return true;
}

// The length of the valid UTF-8 sequence at i (shortest form, no surrogate, at most
// U+10FFFF) and its code point; 0 when none begins there.
int Sequence(QByteArrayView bytes, qsizetype i, char32_t& code)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        // ASCII stands for itself.
        code = lead;
        // code means something only when the length returned is not 0; a failed sequence may leave
        // it half built.
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        minimum = 0x10000;
    } else {
        // Continuation bytes cannot lead, 0xC0 and 0xC1 could only begin overlong forms, and leads
        // above 0xF4 would pass U+10FFFF.
        return 0;
    }
    if (i + length > bytes.size()) return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char b = at(i + k);
        if ((b & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro sign.
        code = (code << 6) | (b & 0x3Fu);
    }
    // E0 80 80 gives 0, below the minimum of 0x800, so it is refused as overlong; ED A0 80 gives
    // the surrogate 0xD800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

QString MixedUtf8(QByteArrayView bytes)
{
    // At most one UTF-16 unit per byte: a sequence of n bytes gives at most n / 2 units.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t code = 0;
        const int length = Sequence(bytes, i, code);
        if (length == 0) {
            // Just this byte is consumed, so the next one may begin a valid sequence: E9 20 C3 A9
            // reads as é, a space and é.
            out[n++] = QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        if (code > 0xFFFF) {
            out[n++] = QChar(QChar::highSurrogate(code));
            out[n++] = QChar(QChar::lowSurrogate(code));
        } else {
            out[n++] = QChar(static_cast<char16_t>(code));
        }
        i += length;
    }
    text.resize(n);
    return text;
}

} // namespace

QString Decode(QByteArrayView bytes)
{
    if (StartsWith(bytes, {0xFF, 0xFE})) return QStringDecoder(QStringDecoder::Utf16LE)(bytes.sliced(2));
    if (StartsWith(bytes, {0xFE, 0xFF})) return QStringDecoder(QStringDecoder::Utf16BE)(bytes.sliced(2));
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) bytes = bytes.sliced(3);
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for a further call, so such text reaches MixedUtf8() too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? MixedUtf8(bytes) : text;
}

QString Utf8Text(std::string_view bytes)
{
    const auto size = static_cast<qsizetype>(bytes.size());
    // substr gives fewer than three bytes for a short text, which then fails the comparison, so
    // size - 3 is never negative.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return QChar(0xFEFF) + QString::fromUtf8(bytes.data() + 3, size - 3);
    return QString::fromUtf8(bytes.data(), size);
}

} // namespace TextDecoding
