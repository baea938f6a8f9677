#include "demos/FieldNumber.h"

#include "model/CellNumbers.h"

#include <cmath>
#include <limits>

namespace FieldNumber {

namespace {

// True when the text begins as a number does (sign, then a digit or a point and a digit).
bool BeginsWithNumber(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    if (i < text.size() && text[i] == u'.') ++i;
    return i < text.size() && text[i].isDigit() && text[i].unicode() < 128;
}

} // namespace

double Read(QStringView text)
{
    text = text.trimmed();
    if (const auto number = CellNumbers::LeadingNumber(text)) return *number;
    if (!BeginsWithNumber(text)) return 0.0;
    // A number whose magnitude no double holds.
    return text.startsWith(u'-') ? -std::numeric_limits<double>::infinity()
                                 : std::numeric_limits<double>::infinity();
}

int WholeNumber(double v)
{
    if (std::isnan(v)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (v <= lowest) return std::numeric_limits<int>::min();
    if (v >= highest) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

} // namespace FieldNumber
