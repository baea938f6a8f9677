#include "model/CellNumbers.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string>

namespace CellNumbers {

namespace {

// The code of character i of either kind of text (UTF-16 units or UTF-8 bytes); the
// number syntax is ASCII only, so any other code simply fails every test below.
char32_t CodeAt(QStringView text, std::size_t i) { return text[static_cast<qsizetype>(i)].unicode(); }
char32_t CodeAt(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A growing ASCII text kept on the stack while it is short.
class AsciiBuffer {
public:
    void push_back(char c)
    {
        if (size_ < small_.size()) small_[size_] = c;
        else if (size_ == small_.size()) large_.assign(small_.data(), size_), large_.push_back(c);
        else large_.push_back(c);
        ++size_;
    }
    const char* data() const { return size_ <= small_.size() ? small_.data() : large_.data(); }
    std::size_t size() const { return size_; }

private:
    std::array<char, 64> small_{};
    std::string large_;
    std::size_t size_ = 0;
};

template <class View>
std::size_t Length(View text)
{
    return static_cast<std::size_t>(text.size());
}

// The end of an exponent ("e", optional sign, digits) starting at i; i when there is none.
template <class View>
std::size_t ExponentEnd(View text, std::size_t i)
{
    const std::size_t n = Length(text);
    if (i >= n || (CodeAt(text, i) != U'e' && CodeAt(text, i) != U'E')) return i;
    std::size_t k = i + 1;
    if (k < n && (CodeAt(text, k) == U'+' || CodeAt(text, k) == U'-')) ++k;
    const std::size_t digits = k;
    while (k < n && IsDigit(CodeAt(text, k))) ++k;
    return k > digits ? k : i;
}

template <class View>
bool IsNumberOf(View text)
{
    const std::size_t n = Length(text);
    if (n == 0) return false;
    const char32_t first = CodeAt(text, 0);
    if (!MayBeginNumber(first)) return false;
    bool digit = IsDigit(first);
    std::size_t i = 1;
    for (; i < n; ++i) {
        const char32_t c = CodeAt(text, i);
        if (IsDigit(c)) digit = true;
        else if (c != U'.') break;
    }
    if (i == n) return true;
    return digit && ExponentEnd(text, i) == n;
}

// The C-locale conversion of the ASCII number text[begin, end): read where it lies when the
// text is bytes, copied into a small buffer when it is UTF-16.
std::from_chars_result Convert(std::string_view text, std::size_t begin, std::size_t end, double& value)
{
    return std::from_chars(text.data() + begin, text.data() + end, value);
}

std::from_chars_result Convert(QStringView text, std::size_t begin, std::size_t end, double& value)
{
    AsciiBuffer number;
    for (std::size_t k = begin; k < end; ++k) number.push_back(static_cast<char>(CodeAt(text, k)));
    return {nullptr, std::from_chars(number.data(), number.data() + number.size(), value).ec};
}

// Whether the number text[begin, end) (digits with at most one point, then an optional
// exponent) lies above 1 in magnitude by its digits and exponent: an out-of-range reading
// is then too large, else too small.
template <class View>
bool AboveOne(View text, std::size_t begin, std::size_t end)
{
    // The mantissa lies in [10^(order - 1), 10^order): the count of its integer digits from
    // the first non-zero one, or minus the zeros between the point and its first non-zero
    // digit.
    long order = 0;
    bool nonZero = false;
    bool point = false;
    std::size_t i = begin;
    for (; i < end; ++i) {
        const char32_t c = CodeAt(text, i);
        if (c == U'.') {
            point = true;
        } else if (IsDigit(c)) {
            nonZero = nonZero || c != U'0';
            if (nonZero && !point) ++order;
            else if (!nonZero && point) --order;
        } else {
            break;
        }
    }
    long exponent = 0;
    if (i < end) {
        // Only the sign of the order matters; a clamped exponent keeps it.
        std::size_t k = i + 1;
        const bool minus = CodeAt(text, k) == U'-';
        if (CodeAt(text, k) == U'+' || minus) ++k;
        for (; k < end && exponent < 100000; ++k) exponent = exponent * 10 + static_cast<long>(CodeAt(text, k) - U'0');
        if (minus) exponent = -exponent;
    }
    return order + exponent > 0;
}

template <class View>
std::optional<double> LeadingNumberOf(View text)
{
    const std::size_t n = Length(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (CodeAt(text, i) == U'+' || CodeAt(text, i) == U'-')) {
        negative = CodeAt(text, i) == U'-';
        ++i;
    }
    const std::size_t begin = i;
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        const char32_t c = CodeAt(text, i);
        if (IsDigit(c)) digits = true;
        else if (c == U'.' && !point) point = true;
        else break;
    }
    if (!digits) return std::nullopt;
    const std::size_t end = ExponentEnd(text, i);
    double value = 0.0;
    const auto result = Convert(text, begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for a double is zero; too large is not a usable number.
        if (AboveOne(text, begin, end)) return std::nullopt;
        value = 0.0;
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

template <class View>
bool IsMissingMarkerOf(View text)
{
    static constexpr std::array<std::string_view, 6> markers = {"NA", "N/A", "NaN", "?", ".", "*"};
    const std::size_t n = Length(text);
    for (const std::string_view marker : markers) {
        if (marker.size() != n) continue;
        bool equal = true;
        for (std::size_t i = 0; i < n && equal; ++i) {
            char32_t c = CodeAt(text, i);
            if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
            char32_t m = static_cast<unsigned char>(marker[i]);
            if (m >= U'A' && m <= U'Z') m += U'a' - U'A';
            equal = c == m;
        }
        if (equal) return true;
    }
    return false;
}

template <class View>
bool IsInfinityOf(View text)
{
    const std::size_t n = Length(text);
    const std::size_t sign = n > 0 && (CodeAt(text, 0) == U'+' || CodeAt(text, 0) == U'-') ? 1 : 0;
    if (n != sign + 3) return false;
    static constexpr char32_t inf[] = {U'i', U'n', U'f'};
    for (std::size_t i = 0; i < 3; ++i) {
        char32_t c = CodeAt(text, sign + i);
        if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
        if (c != inf[i]) return false;
    }
    return true;
}

} // namespace

bool IsNumber(QStringView text) { return IsNumberOf(text); }
bool IsNumber(std::string_view text) { return IsNumberOf(text); }
std::optional<double> LeadingNumber(QStringView text) { return LeadingNumberOf(text); }
std::optional<double> LeadingNumber(std::string_view text) { return LeadingNumberOf(text); }
std::optional<double> TypedNumber(QStringView text) { return LeadingNumberOf(text.trimmed()); }
bool IsMissingMarker(QStringView text) { return IsMissingMarkerOf(text); }
bool IsMissingMarker(std::string_view text) { return IsMissingMarkerOf(text); }
bool IsInfinity(QStringView text) { return IsInfinityOf(text); }
bool IsInfinity(std::string_view text) { return IsInfinityOf(text); }

} // namespace CellNumbers
