// Number text both ways. Every text the report writers make for a finite value reads, with
// the sheet's cell reader, as that value rounded to the places written: either the binary
// value correctly rounded (the C library's rounding, which is exact; an exact half may go
// away from zero) or its shortest round-trip decimal rounded half away from zero, as the
// mask formatter documents. Every plain decimal cell reads as the nearest double.
#include "FuzzSupport.h"

#include "model/CellNumbers.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string Number(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// x rounded by printf with the given conversion ("%.*e" for significant figures, "%.*f"
// for decimals), read back exactly.
double Rounded(const char* conversion, int places, double x)
{
    static char text[2048];
    std::snprintf(text, sizeof text, conversion, places, x);
    return std::strtod(text, nullptr);
}

// Whether x lies exactly halfway between two values of the given places: its exact
// expansion (no double needs more than 1100 further places) goes on with 5 and zeros only.
bool ExactHalf(const char* conversion, int places, double x)
{
    static char text[4096];
    std::snprintf(text, sizeof text, conversion, places + 1100, x);
    const char* point = std::strchr(text, '.');
    if (!point) return false;
    const std::string tail(point + 1 + places, std::strcspn(point + 1 + places, "e"));
    return tail.front() == '5' && tail.find_first_not_of('0', 1) == std::string::npos;
}

// The decade of x in steps of ten decades ("e20" for 1e20 to 1e29), for a signature.
std::string DecadeBand(double x)
{
    if (x == 0) return "zero";
    return "e" + std::to_string(static_cast<int>(std::floor(std::log10(std::fabs(x)) / 10)) * 10);
}

// x's shortest round-trip decimal rounded at the given number of significant figures, or of
// decimals, an exact half (and so any 5 in the next place) away from zero.
double ShortestRounded(double x, bool figures, int places)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific).ptr;
    const std::string scientific(buffer, end);
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);
    int exponent = std::atoi(scientific.c_str() + e + 1);
    const int keep = figures ? places : exponent + 1 + places;
    if (keep < 0 || (keep == 0 && digits[0] < '5')) return 0.0;
    std::string kept = keep == 0 ? "0" : digits.substr(0, static_cast<std::size_t>(keep));
    kept.resize(std::max<std::size_t>(kept.size(), static_cast<std::size_t>(std::max(keep, 1))), '0');
    int lastPlace = exponent - std::max(keep, 1) + 1;
    if (static_cast<std::size_t>(keep) < digits.size() && digits[static_cast<std::size_t>(keep)] >= '5') {
        if (keep == 0) kept = "1", lastPlace = exponent + 1;
        else {
            std::size_t i = kept.size();
            while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
            if (i == 0) kept.insert(0, "1");
            else ++kept[i - 1];
        }
    }
    const double magnitude = std::strtod((kept + "e" + std::to_string(lastPlace)).c_str(), nullptr);
    return x < 0 ? -magnitude : magnitude;
}

void CheckWritten(const std::string& written, const char* conversion, int places, double x, const std::string& writer,
                  const std::string& call)
{
    const QString cell = QString::fromStdString(written);
    const double expected = Rounded(conversion, places, x);
    if (std::isinf(expected)) {
        // Rounded past the largest double: the figures are cut instead, so that the text
        // still reads back as a number, never "INF" nor digits beyond the range: at most |x|
        // and within one unit of the last figure written below it.
        const std::optional<double> read = CellNumbers::LeadingNumber(cell);
        const bool readBack = CellNumbers::IsNumber(cell) && read && std::isfinite(*read) &&
                              std::signbit(*read) == std::signbit(x) && std::fabs(*read) <= std::fabs(x) &&
                              std::fabs(x) - std::fabs(*read) <= std::fabs(x) * std::pow(10.0, 1 - (places + 1));
        if (!readBack)
            Fuzz::Finding(writer + "-beyond-largest", DecadeBand(x), call + " writes " + Fuzz::Shown(cell));
        return;
    }
    const std::optional<double> read = CellNumbers::LeadingNumber(cell);
    if (!CellNumbers::IsNumber(cell) || !read)
        Fuzz::Finding(writer + "-unread", DecadeBand(x),
                      call + " writes " + Fuzz::Shown(cell) + ", which the cell reader does not read as a number");
    const bool figures = conversion[3] == 'e';
    if (*read == expected || *read == ShortestRounded(x, figures, figures ? places + 1 : places)) return;
    // The decade comes from ln|x| / ln 10, which falls just below a whole number at some
    // powers of ten: one more figure is then written (1000 to four figures is 1000.0).
    if (figures && *read == ShortestRounded(x, true, places + 2)) return;
    if (ExactHalf(conversion, places, x) &&
        *read == Rounded(conversion, places, std::nextafter(x, x > 0 ? INFINITY : -INFINITY)))
        return;
    Fuzz::Finding(writer + "-rounding", DecadeBand(x) + (places >= 15 ? " 16+ places" : ""),
                  call + " writes " + Fuzz::Shown(cell) + ", read as " + Number(*read) + "; correctly rounded: " + Number(expected));
}

void CheckWriters(double x, int figures)
{
    const std::string of = "(" + Number(x) + ", ";
    const std::string n = std::to_string(figures) + ")";
    CheckWritten(StringRoutines::SigFigs(x, figures), "%.*e", figures - 1, x, "SigFigs", "SigFigs" + of + n);
    CheckWritten(StringRoutines::SigFigsPM(x, figures), "%.*e", figures - 1, x, "SigFigsPM", "SigFigsPM" + of + n);
    const int decimals = figures % 7; // the masks "-0" to "-0.00000" and one beyond
    const std::string mask = Numerics::FormatString(decimals);
    CheckWritten(StringRoutines::Format(x, mask), "%.*f", std::min(decimals, 5), x, "Format",
                 "Format" + of + "\"" + mask + "\")");
}

// A plain decimal reads as the nearest double (zero below the smallest one, missing only
// beyond the largest).
void CheckReader(const QString& text)
{
    if (!CellNumbers::IsNumber(text)) return;
    const std::optional<double> read = CellNumbers::LeadingNumber(text);
    std::string plain = text.toStdString();
    if (plain.find_first_of("0123456789") == std::string::npos) return;
    if (const std::size_t second = plain.find('.', plain.find('.') + 1); second != std::string::npos) plain.resize(second);
    if (plain.find_first_of("0123456789") == std::string::npos) return; // "..6" begins with no number
    const double expected = std::strtod(plain.c_str(), nullptr);
    if (std::isinf(expected)) return;
    if (!read || *read != expected)
        Fuzz::Finding("reader", (read ? "misread " : "missing ") + DecadeBand(expected),
                      "the cell " + Fuzz::Shown(text) + " reads as " + (read ? Number(*read) : std::string("missing")) +
                      ", not " + Number(expected));
}

// A text cell when the input begins like a number, else a double's bits and a figure count.
void Check(const std::uint8_t* data, std::size_t size)
{
    if (size > 0 && data[0] != 0 && std::strchr("0123456789+-.", data[0])) {
        const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        CheckReader(text);
        if (const std::optional<double> x = CellNumbers::LeadingNumber(text); x && std::isfinite(*x))
            CheckWriters(*x, 1 + static_cast<int>(size % 17));
        return;
    }
    if (size < 9) return;
    double x;
    std::memcpy(&x, data, sizeof x);
    if (std::isfinite(x)) CheckWriters(x, 1 + data[8] % 17);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return Fuzz::Run(data, size, 400, Check); }
