/*
 * Splits the lists of column values, turns numbers into printed cells and joins cells into LaTeX
 * lines. ThreeDecimals and ByMagnitude both go through Fixed, which settles rounding and the sign
 * of zero. The line functions append to the caller's TableWriter, so the table's lines stand in
 * the order of the calls.
 */
#include "demos/tables/TableLayout.h"

#include <charconv>
#include <cmath>

namespace StatisticalTables {

std::vector<std::string> Fields(std::string_view list)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        // The rest of the list is added before the loop can end, so an empty list yields one empty
        // field and a trailing comma a last empty one.
        fields.emplace_back(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

double FieldValue(std::string_view field)
{
    std::string text(field);
    if (!text.empty() && text.front() == '.') text.insert(text.begin(), '0');
    double value = 0.0;
    // from_chars ignores the locale, so the point is always the decimal sign. Text that is not a
    // number leaves the value at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

namespace {

// True when x lies exactly halfway between two roundings to the given decimals. Such a
// value has exactly decimals + 1 decimal places, so its longer expansion ends in a 5 and zeros.
bool IsExactHalf(double x, int decimals)
{
    // The largest double has 309 digits before the point; with a sign, the point and 28 decimals
    // that is 339 characters.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals + 25);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // Needs a finite x: "inf" is shorter than 25 characters, so the subtraction would wrap and
    // substr would throw. For 2.675 at two decimals the tail starts 4999, as the stored number
    // lies just below the half.
    const std::string_view tail = text.substr(text.size() - 25);
    return tail.front() == '5' && tail.find_first_not_of('0', 1) == std::string_view::npos;
}

} // namespace

// to_chars rounds an exact half to the even digit, which would make .0625 print as .062, so such a
// value first moves one representable step away from zero.
std::string Fixed(double x, int decimals)
{
    // A printed table rounds an exact half away from zero (.0625 is .063).
    if (std::isfinite(x) && IsExactHalf(x, decimals)) x = std::nextafter(x, x > 0 ? HUGE_VAL : -HUGE_VAL);
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    // Cancellation noise such as -1e-17 must not print as a negative zero.
    if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(text.begin());
    return text;
}

std::string ThreeDecimals(double x)
{
    std::string text = Fixed(x, 3);
    // Tests for "0." at the very start, so 10.000 keeps its zero; -0.250 becomes -.250.
    if (text.rfind("0.", 0) == 0) text.erase(text.begin());
    else if (text.rfind("-0.", 0) == 0) text.erase(text.begin() + 1);
    return text;
}

// The thresholds are compared with x before rounding: with 10 as the last one, 9.9996 does not
// exceed it and prints as 10.000.
std::string ByMagnitude(double x, double wholeAbove, double oneDecimalAbove, double twoDecimalsAbove)
{
    if (x > wholeAbove) return Fixed(x, 0);
    if (x > oneDecimalAbove) return Fixed(x, 1);
    if (x > twoDecimalsAbove) return Fixed(x, 2);
    return Fixed(x, 3);
}

TableWriter& TableWriter::operator<<(std::string_view piece)
{
    text_.append(piece);
    return *this;
}

TableWriter& TableWriter::operator<<(int number)
{
    text_.append(std::to_string(number));
    return *this;
}

void TableWriter::EndLine() { text_.push_back('\r'); }

} // namespace StatisticalTables

namespace StatisticalTables {

void WriteHeadings(TableWriter& table, std::string_view corner, const std::vector<std::string>& headings, bool spaced)
{
    table << corner;
    for (const std::string& heading : headings) {
        table << "& " << heading;
        if (spaced) table << " ";
    }
    table << "\\\\ \\hline";
    table.EndLine();
}

void WriteRow(TableWriter& table, std::string_view label, const std::vector<std::string>& cells)
{
    table << label << " ";
    // An empty cell still writes its "& ", which keeps the later cells in their own columns.
    for (const std::string& cell : cells) table << "& " << cell << " ";
    table << "\\\\";
    table.EndLine();
}

void WriteRule(TableWriter& table)
{
    table << "\\hline";
    table.EndLine();
}

std::string GroupedRowLabel(bool firstOfGroup, std::string_view groupLabel, std::string_view rowLabel)
{
    // Later rows start with a bare "& ", leaving the group column empty: "5 & .01" on the first
    // row, "& .01" after it.
    std::string label = firstOfGroup ? std::string(groupLabel) + " & " : std::string("& ");
    label += rowLabel;
    return label;
}

std::vector<std::string> IntegerHeadings(int first, int last)
{
    std::vector<std::string> headings;
    for (int i = first; i <= last; ++i) headings.push_back(std::to_string(i));
    return headings;
}

} // namespace StatisticalTables
