/*
 * Reads integers, decimals and words from UTF-8 text, building a QString only where it must. Short
 * plain digits and ASCII text are handled on the bytes directly. Whatever else comes goes through
 * a QString, so that signs, values near a type's limit and Unicode spaces follow Qt's rules.
 */
#include "formats/SheetXml.h"

#include <QByteArray>

#include <charconv>

namespace SheetValues {

namespace {

bool Ascii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Plain digits, few enough not to overflow; an empty text is none (as for Qt, no number).
bool Digits(std::string_view text, std::size_t most)
{
    if (text.empty() || text.size() > most) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// QChar::isSpace for the ASCII characters: TAB to CR, and the space.
bool AsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimmedAscii(std::string_view text)
{
    while (!text.empty() && AsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && AsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Checks neither the characters nor overflow: callers first pass the text through Digits with a
// limit that fits Integer.
template <class Integer>
Integer DigitsValue(std::string_view text)
{
    Integer value = 0;
    for (const char c : text) value = static_cast<Integer>(10 * value + static_cast<Integer>(c - '0'));
    return value;
}

// The whole text must be the number: "12a" stops at the a and is refused, as is a value beyond
// double's range.
bool WholeNumber(const char* first, const char* last, double& value)
{
    if (first == last) return false;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

} // namespace

std::int64_t Utf16Length(std::string_view utf8)
{
    // A lead or ASCII byte starts a character; a four-byte one takes two code units.
    std::int64_t length = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // The two bytes C3 A9 count 1 + 0; a four-byte character counts 2 at its lead byte and 0
        // for the other three.
        length += (byte & 0xC0) != 0x80;
        length += byte >= 0xF0;
    }
    return length;
}

QString ToQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

bool ToInt64(std::string_view utf8, std::int64_t& value)
{
    if (utf8.empty()) return false;
    // Eighteen digits fit, as the largest value is about 9.22e18; a nineteenth could overflow, so
    // Qt decides there.
    if (Digits(utf8, 18)) {
        value = DigitsValue<std::int64_t>(utf8);
        return true;
    }
    bool ok = false;
    value = ToQString(utf8).toLongLong(&ok);
    return ok;
}

bool ToUInt64(std::string_view utf8, std::uint64_t& value)
{
    // Nineteen nines stay below 2^64, about 1.84e19, so one digit more than for the signed type is
    // taken.
    if (Digits(utf8, 19)) {
        value = DigitsValue<std::uint64_t>(utf8);
        return true;
    }
    bool ok = false;
    value = ToQString(utf8).toULongLong(&ok);
    return ok;
}

int ToInt(std::string_view utf8, int otherwise)
{
    if (utf8.empty()) return otherwise;
    if (Digits(utf8, 9)) return DigitsValue<int>(utf8);
    bool ok = false;
    const int value = ToQString(utf8).toInt(&ok);
    return ok ? value : otherwise;
}

bool TrimmedToDouble(std::string_view utf8, double& value)
{
    if (Ascii(utf8)) {
        const std::string_view trimmed = TrimmedAscii(utf8);
        return WholeNumber(trimmed.data(), trimmed.data() + trimmed.size(), value);
    }
    // Beyond ASCII, the spaces trimmed are Unicode's.
    const QByteArray bytes = ToQString(utf8).trimmed().toLatin1();
    // A character beyond ASCII still inside the trimmed text stops the parse early, so the text is
    // no number.
    return WholeNumber(bytes.constData(), bytes.constData() + bytes.size(), value);
}

bool TrimmedIs(std::string_view utf8, std::string_view word)
{
    if (Ascii(utf8)) return TrimmedAscii(utf8) == word;
    return ToQString(utf8).trimmed() == ToQString(word);
}

} // namespace SheetValues
