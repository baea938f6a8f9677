#include "model/CellColumn.h"
#include "model/Reordering.h"

#include "model/CellNumbers.h"
#include "model/CopyOnWrite.h"
#include "model/QtText.h"
#include "model/TextDecoding.h"
#include "platform/LargePages.h"

#include <QHashFunctions>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace {

// The count of a column's first distinct texts after which it is judged an identifier.
constexpr std::size_t distinctProbe = 1024;

char32_t Unit(QStringView text, std::size_t i) { return text[static_cast<qsizetype>(i)].unicode(); }
char32_t Unit(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The shortest round-trip text of a value in one form; empty when the fixed form would be
// longer than any cell worth keeping as a number.
std::string_view Written(double value, CellColumn::Kind kind, char (&buffer)[64])
{
    const auto format = kind == CellColumn::Kind::Fixed ? std::chars_format::fixed : std::chars_format::scientific;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    if (result.ec != std::errc()) return {};
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

// The kind of a number text (finite value) told from its layout alone, without writing
// the value out. A text not laid out as the shortest forms are (a "+", a leading zero, a
// trailing zero or point, an "E", an exponent without its sign or with a needless zero) is
// Text. A text laid out as one with at most 15 significant digits is that form: no other
// text of 15 digits or fewer reads as the same normal double, so none is shorter. Empty
// when only writing the value out can tell (more digits, zero or subnormal values in
// scientific form, integers of more than 15 digits).
template <class View>
std::optional<CellColumn::Kind> KindByLayout(View text, double value)
{
    using Kind = CellColumn::Kind;
    const auto n = static_cast<std::size_t>(text.size());
    std::size_t i = Unit(text, 0) == U'-' ? 1 : 0;
    const std::size_t integerBegin = i;
    while (i < n && IsDigit(Unit(text, i))) ++i;
    const std::size_t integerDigits = i - integerBegin;
    if (integerDigits == 0 || (integerDigits > 1 && Unit(text, integerBegin) == U'0')) return Kind::Text;
    std::size_t fractionDigits = 0;
    if (i < n && Unit(text, i) == U'.') {
        const std::size_t fractionBegin = ++i;
        while (i < n && IsDigit(Unit(text, i))) ++i;
        fractionDigits = i - fractionBegin;
        if (fractionDigits == 0 || Unit(text, i - 1) == U'0') return Kind::Text;
    }
    const bool normal = std::fabs(value) >= std::numeric_limits<double>::min();
    if (i == n) {
        // Fixed: the digits from the first non-zero one count.
        std::size_t zeros = 0;
        for (std::size_t k = integerBegin; k < i && (Unit(text, k) == U'0' || Unit(text, k) == U'.'); ++k)
            zeros += Unit(text, k) == U'0' ? 1 : 0;
        const std::size_t significant = integerDigits + fractionDigits - zeros;
        if (value == 0.0) return Kind::Fixed; // "0" or "-0": every other zero has a trailing zero or point
        if (!normal || integerDigits > 15 || significant > 15) return std::nullopt;
        return Kind::Fixed;
    }
    // Scientific: one non-zero digit before any point, "e", a sign and two or more
    // exponent digits, the first not zero when there are more than two.
    if (Unit(text, i) != U'e' || i + 1 >= n || (Unit(text, i + 1) != U'+' && Unit(text, i + 1) != U'-')) return Kind::Text;
    const std::size_t exponentBegin = i + 2;
    std::size_t k = exponentBegin;
    while (k < n && IsDigit(Unit(text, k))) ++k;
    const std::size_t exponentDigits = k - exponentBegin;
    if (k != n || exponentDigits < 2 || (exponentDigits > 2 && Unit(text, exponentBegin) == U'0')) return Kind::Text;
    if (integerDigits != 1 || !normal || 1 + fractionDigits > 15) return std::nullopt;
    return Unit(text, integerBegin) == U'0' ? Kind::Text : Kind::Scientific;
}

// A run of digits read into a mantissa, which stays exact while it is below 10^15 (at most
// 15 significant digits) and is 10^15 once it would pass that.
constexpr std::uint64_t pastSignificant = 1000000000000000;
constexpr std::uint64_t tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                  1000000000, 10000000000, 100000000000, 1000000000000, 10000000000000,
                                  100000000000000, pastSignificant};

// The mantissa followed by `count` more digits of the given value (below 10^count).
std::uint64_t Extended(std::uint64_t mantissa, std::size_t count, std::uint64_t digits)
{
    return mantissa < tens[15 - count] ? mantissa * tens[count] + digits : pastSignificant;
}

// Reads the digits from i on into the mantissa; their count.
template <class View>
std::size_t ReadDigits(View text, std::size_t& i, std::uint64_t& mantissa)
{
    const std::size_t begin = i;
    const auto n = static_cast<std::size_t>(text.size());
    for (; i < n && IsDigit(Unit(text, i)); ++i) mantissa = Extended(mantissa, 1, Unit(text, i) - U'0');
    return i - begin;
}

// A text of eight bytes or more is read eight bytes at a time while eight remain, the
// digits among them found and valued together (the first byte the most significant digit),
// then a byte at a time: a run of one or two digits (the "0" before a point) and the last
// few are cheaper so than as a word of their own.
[[gnu::always_inline]] inline std::size_t ReadDigits(std::string_view text, std::size_t& i, std::uint64_t& mantissa)
{
    const std::size_t n = text.size();
    const std::size_t begin = i;
    if (n < 8) {
        // Seven digits at most: the mantissa stays exact.
        for (; i < n && IsDigit(Unit(text, i)); ++i) mantissa = mantissa * 10 + (Unit(text, i) - U'0');
        return i - begin;
    }
    while (n - i >= 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        const std::uint64_t values = word ^ 0x3030303030303030ull; // a digit's byte its value
        // A byte's high bit set unless its value is below 10.
        const std::uint64_t notDigits = (((values & 0x7f7f7f7f7f7f7f7full) + 0x7676767676767676ull) | values) & 0x8080808080808080ull;
        const std::size_t count = notDigits == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(notDigits)) / 8;
        if (count < 3) break;
        // The digits moved to the top, zeros before them, then paired up, in fours, in eights.
        std::uint64_t digits = values << (8 * (8 - count));
        digits = digits * 10 + (digits >> 8);
        digits = (((digits & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
                  (((digits >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >> 32;
        mantissa = Extended(mantissa, count, digits);
        i += count;
        if (count < 8) return i - begin;
    }
    for (; i < n && IsDigit(Unit(text, i)); ++i) mantissa = Extended(mantissa, 1, Unit(text, i) - U'0');
    return i - begin;
}

// The common number cell read in one pass: laid out as a shortest form is, with at most 15
// significant digits and a power of ten within 10^22 of them, so that its value is one
// correctly rounded product or quotient of two exact doubles (the same double the C-locale
// conversion reads). Empty for any other text, which the full reading then decides.
template <class View>
[[gnu::always_inline]] inline std::optional<CellColumn::Kind> QuickNumber(View text, double& value)
{
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto n = static_cast<std::size_t>(text.size());
    std::size_t i = n > 0 && Unit(text, 0) == U'-' ? 1 : 0;
    const bool negative = i == 1;
    if (i >= n || !IsDigit(Unit(text, i))) return std::nullopt;
    const bool leadingZero = Unit(text, i) == U'0';
    // The digits from the first non-zero one make the mantissa: its digits are the
    // significant ones.
    std::uint64_t mantissa = 0;
    const std::size_t integerDigits = ReadDigits(text, i, mantissa);
    if (leadingZero && integerDigits > 1) return std::nullopt;
    std::size_t fraction = 0;
    if (i < n && Unit(text, i) == U'.') {
        ++i;
        fraction = ReadDigits(text, i, mantissa);
        if (fraction == 0 || Unit(text, i - 1) == U'0') return std::nullopt;
    }
    if (mantissa >= pastSignificant) return std::nullopt;
    const double m = static_cast<double>(mantissa);
    if (i == n) {
        // A zero is "0" or "-0" (any fraction would end in a zero).
        if (fraction > 22) return std::nullopt;
        value = m / powers[fraction];
        if (negative) value = -value;
        return CellColumn::Kind::Fixed;
    }
    // Scientific: one non-zero digit before the point, "e", a sign, two exponent digits or
    // more (the first not zero when more).
    if (leadingZero || mantissa == 0 || integerDigits != 1) return std::nullopt;
    if (Unit(text, i) != U'e' || i + 3 >= n || (Unit(text, i + 1) != U'+' && Unit(text, i + 1) != U'-'))
        return std::nullopt;
    const bool minus = Unit(text, i + 1) == U'-';
    const std::size_t exponentBegin = i + 2;
    int exponent = 0;
    for (i = exponentBegin; i < n && IsDigit(Unit(text, i)) && exponent < 1000; ++i)
        exponent = exponent * 10 + static_cast<int>(Unit(text, i) - U'0');
    const std::size_t exponentDigits = i - exponentBegin;
    if (i != n || exponentDigits < 2 || (exponentDigits > 2 && Unit(text, exponentBegin) == U'0')) return std::nullopt;
    const int power = (minus ? -exponent : exponent) - static_cast<int>(fraction);
    if (power < -22 || power > 22) return std::nullopt;
    value = power >= 0 ? m * powers[power] : m / powers[-power];
    if (negative) value = -value;
    return CellColumn::Kind::Scientific;
}

// NumberKind for a text the quick reading leaves undecided. Out of line: its room for a
// written number and its registers would otherwise be set up on every call of the common path.
template <class View>
[[gnu::noinline]] CellColumn::Kind FullNumberKind(View text, double& value)
{
    if (text.size() == 0 || text.size() > 40 || !CellNumbers::IsNumber(text)) return CellColumn::Kind::Text;
    const std::optional<double> number = CellNumbers::LeadingNumber(text);
    if (!number || !std::isfinite(*number)) return CellColumn::Kind::Text;
    value = *number;
    if (const std::optional<CellColumn::Kind> kind = KindByLayout(text, value)) return *kind;
    char buffer[64];
    for (const CellColumn::Kind kind : {CellColumn::Kind::Fixed, CellColumn::Kind::Scientific}) {
        const std::string_view written = Written(value, kind, buffer);
        if (written.size() != static_cast<std::size_t>(text.size())) continue;
        bool same = true;
        for (std::size_t i = 0; i < written.size() && same; ++i)
            same = static_cast<unsigned char>(written[i]) == Unit(text, i);
        if (same) return kind;
    }
    return CellColumn::Kind::Text;
}

// How a text would be kept: the number kind when the text is a number written exactly as
// one of the shortest forms of its value, else Text. The common number is read in the
// caller's loop, without a call.
template <class View>
[[gnu::always_inline]] inline CellColumn::Kind NumberKind(View text, double& value)
{
    if (const std::optional<CellColumn::Kind> kind = QuickNumber(text, value)) return *kind;
    // A word (an identifier, a group's name) is told at its first character.
    if (text.size() == 0 || !CellNumbers::MayBeginNumber(Unit(text, 0))) return CellColumn::Kind::Text;
    return FullNumberKind(text, value);
}

// How UTF-8 bytes compare with a text: they read as it, or read as a text equal to it under
// the system's text equality (the case of A-Z ignored), or neither. Told without decoding
// the bytes while they are ASCII (one unit a byte); bytes of other letters are decoded as a
// cell's text is.
enum class Likeness { Different, EqualIgnoringCase, Same };

Likeness Compare(std::string_view bytes, const QString& text)
{
    const auto size = static_cast<std::size_t>(text.size());
    bool same = true;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const auto byte = static_cast<unsigned char>(bytes[k]);
        if (byte >= 0x80) {
            const QString decoded = TextDecoding::Utf8Text(bytes);
            if (decoded == text) return Likeness::Same;
            return Text::Equals(decoded, text) ? Likeness::EqualIgnoringCase : Likeness::Different;
        }
        if (k >= size) return Likeness::Different;
        const char16_t unit = text[static_cast<qsizetype>(k)].unicode();
        if (unit == byte) continue;
        if (Text::FoldCase(unit) != Text::FoldCase(static_cast<char16_t>(byte))) return Likeness::Different;
        same = false;
    }
    if (size != bytes.size()) return Likeness::Different;
    return same ? Likeness::Same : Likeness::EqualIgnoringCase;
}

bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether the text decoded from the bytes gives those bytes back, each character written
// out as UTF-8 and compared where it lies: only then is it sure that no other bytes read as
// the same text (a malformed sequence reads as U+FFFD, as the bytes of U+FFFD do; a leading
// byte-order mark is kept once however often it is repeated).
bool DecodesFaithfully(std::string_view bytes, const QString& text)
{
    std::size_t at = 0;
    for (qsizetype k = 0; k < text.size(); ++k) {
        char32_t c = text[k].unicode();
        if (QChar::isHighSurrogate(c) && k + 1 < text.size() && QChar::isLowSurrogate(text[k + 1].unicode()))
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), text[++k].unicode());
        unsigned char written[4];
        std::size_t length = 0;
        if (c < 0x80) {
            written[length++] = static_cast<unsigned char>(c);
        } else {
            const std::size_t continuations = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
            static constexpr unsigned char leads[] = {0, 0xC0, 0xE0, 0xF0};
            written[length++] = static_cast<unsigned char>(leads[continuations] | (c >> (6 * continuations)));
            for (std::size_t rest = continuations; rest > 0; --rest)
                written[length++] = static_cast<unsigned char>(0x80 | ((c >> (6 * (rest - 1))) & 0x3F));
        }
        if (bytes.size() - at < length) return false;
        for (std::size_t j = 0; j < length; ++j)
            if (static_cast<unsigned char>(bytes[at + j]) != written[j]) return false;
        at += length;
    }
    return at == bytes.size();
}

// The number a text cell begins with, 0 when none: the value a numeric variable reads.
double NumberOfText(const QString& text) { return CellNumbers::LeadingNumber(QStringView(text)).value_or(0.0); }

// Room for n elements as appending them one at a time leaves it (the room doubling), so that
// a column's room does not depend on how many blocks its cells were handed over in.
template <class T>
void RoomAsAppended(std::vector<T>& values, std::size_t n)
{
    if (n <= values.capacity()) return;
    std::size_t room = std::max<std::size_t>(values.capacity(), 1);
    while (room < n) room *= 2;
    LargePages::Reserve(values, room);
}

} // namespace

std::size_t CellColumn::ViewHash::operator()(QStringView v) const noexcept { return qHash(v); }

CellColumn::CellColumn(int rows) { Resize(rows); }

CellColumn::Kind CellColumn::KindOfText(QStringView text, double& value) { return NumberKind(text, value); }

CellColumn CellColumn::FromTexts(const std::vector<QString>& texts)
{
    CellColumn column;
    column.kinds_.reserve(texts.size());
    for (const QString& text : texts) column.Append(text);
    column.FinishAppending();
    return column;
}

QString CellColumn::Text(int row) const
{
    const Kind kind = KindAt(row);
    if (kind == Kind::Empty) return QString();
    if (kind == Kind::Text) return TextOfCode(Code(row));
    char buffer[64];
    const std::string_view written = NumberText(row, buffer);
    return QString::fromLatin1(written.data(), static_cast<qsizetype>(written.size()));
}

std::string_view CellColumn::NumberText(int row, char (&buffer)[64]) const { return Written(Value(row), KindAt(row), buffer); }

void CellColumn::Store(std::size_t row, Kind kind, double value, std::uint32_t code)
{
    kinds_[row] = kind;
    if (kind == Kind::Text || codes_) WritableCodes()[row + 1] = kind == Kind::Text ? code : 0;
    if (kind == Kind::Fixed || kind == Kind::Scientific) WritableNumbers()[row + 1] = value;
    else if (values_) WritableNumbers()[row + 1] = kind == Kind::Text ? NumberOfText(TextOfCode(code)) : 0.0;
}

std::vector<double>& CellColumn::WritableNumbers()
{
    if (!values_) {
        values_ = std::make_shared<std::vector<double>>();
        LargePages::Reserve(*values_, kinds_.capacity() + 1);
        values_->resize(kinds_.size() + 1, 0.0);
        for (std::size_t row = 0; row < kinds_.size(); ++row)
            if (kinds_[row] == Kind::Text) (*values_)[row + 1] = NumberOfText(TextOfCode(Code(static_cast<int>(row))));
        return *values_;
    }
    return Unshared(values_, kinds_.capacity() + 1);
}

std::vector<std::uint32_t>& CellColumn::WritableCodes()
{
    if (!codes_) {
        codes_ = std::make_shared<std::vector<std::uint32_t>>();
        LargePages::Reserve(*codes_, kinds_.capacity() + 1);
        codes_->resize(kinds_.size() + 1, 0);
        return *codes_;
    }
    return Unshared(codes_, kinds_.capacity() + 1);
}

std::vector<QString>& CellColumn::WritableTexts()
{
    return Unshared(texts_);
}

std::uint32_t CellColumn::CodeOf(QStringView text)
{
    // The index of texts is built when first needed: appending from a file keeps its own.
    if (index_.empty())
        for (std::size_t code = 1; code < texts_->size(); ++code) index_.emplace((*texts_)[code], static_cast<std::uint32_t>(code));
    if (const auto it = index_.find(text); it != index_.end()) return it->second;
    std::vector<QString>& texts = WritableTexts();
    const auto code = static_cast<std::uint32_t>(texts.size());
    texts.push_back(text.toString());
    index_.emplace(texts.back(), code);
    // This index tells texts apart exactly, not under the text equality.
    textsUnequal_ = false;
    return code;
}

std::uint32_t CellColumn::CodeOfUtf8(std::string_view text, std::uint64_t hash, std::size_t row)
{
    // Distinct bytes are distinct texts. The hash takes A-Z as a-z, so a text equal to one
    // already kept under the text equality meets it here.
    if (utf8Codes_.empty()) {
        utf8Codes_.emplace_back();
        // Texts kept before this index began are unknown to it.
        if (texts_->size() > 1) textsUnequal_ = false;
    }
    const auto [number, isNew] = utf8Index_.Insert(hash, [&](std::uint32_t n) {
        const Likeness likeness = Compare(text, (*texts_)[utf8Codes_[n]]);
        if (likeness == Likeness::EqualIgnoringCase) textsUnequal_ = false;
        return likeness == Likeness::Same;
    });
    if (!isNew) return utf8Codes_[number];
    std::vector<QString>& texts = WritableTexts();
    const auto code = static_cast<std::uint32_t>(texts.size());
    // A column whose first cells are nearly all distinct (an identifier) most likely stays
    // so: room for a text per reserved cell spares the tables their growth.
    if (utf8Codes_.size() == distinctProbe && row < distinctProbe + distinctProbe / 16) {
        utf8Index_.Reserve(kinds_.capacity());
        LargePages::Reserve(utf8Codes_, kinds_.capacity() + 1);
        LargePages::Reserve(texts, kinds_.capacity() + 1);
    }
    // ASCII bytes are their own UTF-16 units, read without decoding.
    const bool ascii = IsAscii(text);
    texts.push_back(ascii ? QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())) : TextDecoding::Utf8Text(text));
    utf8Codes_.push_back(code);
    if (!index_.empty()) index_.clear();
    if (!ascii && textsUnequal_ && !DecodesFaithfully(text, texts.back())) textsUnequal_ = false;
    return code;
}

void CellColumn::Set(int row, QStringView text)
{
    if (row < 0 || row >= Size()) return;
    const auto at = static_cast<std::size_t>(row);
    if (text.isEmpty()) {
        Store(at, Kind::Empty, 0.0, 0);
        return;
    }
    double value = 0.0;
    const Kind kind = NumberKind(text, value);
    Store(at, kind, value, kind == Kind::Text ? CodeOf(text) : 0);
}

CellColumn::Kind CellColumn::ShortestKind(double value)
{
    // A whole number below 2^53 is written with its exact digits: fixed takes them all,
    // scientific its significant digits, a point after the first of several, and "e+NN".
    const double magnitude = std::fabs(value);
    if (magnitude < 9007199254740992.0 && magnitude == std::floor(magnitude)) {
        auto whole = static_cast<std::uint64_t>(magnitude);
        if (whole == 0) return Kind::Fixed;
        int trailingZeros = 0;
        while (whole % 10 == 0) {
            whole /= 10;
            ++trailingZeros;
        }
        int significant = 0;
        for (; whole > 0; whole /= 10) ++significant;
        const int fixed = significant + trailingZeros;
        const int scientific = significant + (significant > 1 ? 1 : 0) + 4;
        return fixed <= scientific ? Kind::Fixed : Kind::Scientific;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::find(buffer, result.ptr, 'e') == result.ptr ? Kind::Fixed : Kind::Scientific;
}

void CellColumn::SetNumber(int row, double value)
{
    if (row < 0 || row >= Size()) return;
    const auto at = static_cast<std::size_t>(row);
    if (!std::isfinite(value)) Store(at, Kind::Empty, 0.0, 0);
    else Store(at, ShortestKind(value), value, 0);
}

void CellColumn::SetSameAs(int row, int other)
{
    if (row < 0 || row >= Size() || other < 0 || other >= Size()) return;
    const auto at = static_cast<std::size_t>(row);
    const auto from = static_cast<std::size_t>(other);
    kinds_[at] = kinds_[from];
    if (codes_) {
        std::vector<std::uint32_t>& codes = WritableCodes();
        codes[at + 1] = codes[from + 1];
    }
    if (values_) {
        std::vector<double>& values = WritableNumbers();
        values[at + 1] = values[from + 1];
    }
}

void CellColumn::Append(QStringView text)
{
    Resize(Size() + 1);
    Set(Size() - 1, text);
}

[[gnu::always_inline]] inline void CellColumn::Judge(std::string_view text, JudgedCell& cell) const
{
    // Written in place: a cell built aside and copied in would be read back whole before its
    // parts, written separately, had reached memory, which stalls every cell. (The value is
    // read only for a number cell, which sets it.)
    cell.kind = text.empty() ? Kind::Empty : NumberKind(text, cell.value);
    if (cell.kind == Kind::Text) {
        cell.hash = HashSlots::FoldedText(text);
        utf8Index_.Prefetch(cell.hash);
    }
}

[[gnu::always_inline]] inline void CellColumn::Put(std::size_t row, const JudgedCell& cell, std::string_view text, double*& values, std::uint32_t*& codes)
{
    // The row's arrays hold an empty cell already.
    if (cell.kind == Kind::Empty) return;
    if (cell.kind != Kind::Text) {
        // The first number makes the numbers, a text's for every row before it.
        if (!values) values = WritableNumbers().data();
        values[row + 1] = cell.value;
        kinds_[row] = cell.kind;
        return;
    }
    const std::uint32_t code = CodeOfUtf8(text, cell.hash, row);
    if (!codes) codes = WritableCodes().data();
    codes[row + 1] = code;
    kinds_[row] = Kind::Text;
    if (values) values[row + 1] = NumberOfText(TextOfCode(code));
}

void CellColumn::AppendUtf8(std::string_view text)
{
    // The reader's path for the cells of a file of one line, one at a time.
    const std::size_t row = kinds_.size();
    kinds_.push_back(Kind::Empty);
    double* values = nullptr;
    std::uint32_t* codes = nullptr;
    if (values_) {
        WritableNumbers().push_back(0.0);
        values = values_->data();
    }
    if (codes_) {
        WritableCodes().push_back(0);
        codes = codes_->data();
    }
    JudgedCell cell;
    Judge(text, cell);
    Put(row, cell, text, values, codes);
}

void CellColumn::AppendUtf8Cells(const std::string_view* first, std::size_t count, std::size_t stride)
{
    // The reader's path for the cells of a file. The arrays grow once for the block (their
    // new cells empty) and are unshared once; each cell is then written where it lies.
    if (count == 0) return;
    const std::size_t base = kinds_.size();
    RoomAsAppended(kinds_, base + count);
    kinds_.resize(base + count, Kind::Empty);
    double* values = nullptr;
    std::uint32_t* codes = nullptr;
    if (values_) {
        std::vector<double>& numbers = WritableNumbers();
        RoomAsAppended(numbers, kinds_.capacity() + 1);
        numbers.resize(kinds_.size() + 1, 0.0);
        values = numbers.data();
    }
    if (codes_) {
        std::vector<std::uint32_t>& written = WritableCodes();
        RoomAsAppended(written, kinds_.capacity() + 1);
        written.resize(kinds_.size() + 1, 0);
        codes = written.data();
    }
    // A few cells are judged ahead of their storing: a column of many distinct texts spends
    // most of its time waiting for the slot of each new text, which is then at hand.
    constexpr std::size_t ahead = 16;
    JudgedCell cells[ahead];
    for (std::size_t begin = 0; begin < count; begin += ahead) {
        const std::size_t end = std::min(count, begin + ahead);
        for (std::size_t i = begin; i < end; ++i) Judge(first[i * stride], cells[i - begin]);
        for (std::size_t i = begin; i < end; ++i) Put(base + i, cells[i - begin], first[i * stride], values, codes);
    }
}

void CellColumn::Reserve(std::size_t rows)
{
    LargePages::Reserve(kinds_, rows);
    if (values_) LargePages::Reserve(WritableNumbers(), rows + 1);
    if (codes_) LargePages::Reserve(WritableCodes(), rows + 1);
}

void CellColumn::Resize(int rows)
{
    const auto n = static_cast<std::size_t>(rows < 0 ? 0 : rows);
    kinds_.resize(n, Kind::Empty);
    // Arrays of the length already are left shared: a column handed to the sheet whole (a
    // column an edit wrote, kept for its Redo too) would otherwise be copied for nothing.
    if (values_ && values_->size() != n + 1) WritableNumbers().resize(n + 1, 0.0);
    if (codes_ && codes_->size() != n + 1) WritableCodes().resize(n + 1, 0);
}

CellColumn CellColumn::Reordered(const std::vector<int>& order) const
{
    CellColumn column = *this;
    column.Reorder(order);
    return column;
}

void CellColumn::Reorder(const std::vector<int>& order)
{
    FinishAppending();
    kinds_ = Reordering::Gathered(kinds_, order, 0);
    if (values_) values_ = std::make_shared<std::vector<double>>(Reordering::Gathered(*values_, order, 1));
    if (codes_) codes_ = std::make_shared<std::vector<std::uint32_t>>(Reordering::Gathered(*codes_, order, 1));
}

CellColumn CellColumn::Snapshot() const
{
    CellColumn copy;
    copy.kinds_ = kinds_;
    copy.values_ = values_;
    copy.codes_ = codes_;
    copy.texts_ = texts_;
    copy.textsUnequal_ = textsUnequal_;
    return copy;
}

bool CellColumn::TakeRows(CellColumn&& moved)
{
    if (moved.texts_ != texts_ || moved.kinds_.size() != kinds_.size()) return false;
    FinishAppending();
    kinds_ = std::move(moved.kinds_);
    values_ = std::move(moved.values_);
    codes_ = std::move(moved.codes_);
    return true;
}

void CellColumn::FinishAppending()
{
    // Assigned fresh containers, so that their storage is released: assigning {} would
    // empty the list of texts but keep its room.
    utf8Index_ = HashSlots();
    utf8Codes_ = std::vector<std::uint32_t>();
}
