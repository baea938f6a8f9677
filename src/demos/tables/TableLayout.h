#pragma once
// The pieces every printed table is made of: comma-separated lists, number patterns and
// the LaTeX lines.
#include <string>
#include <string_view>
#include <vector>

namespace StatisticalTables {

// The fields of a comma-separated list, in order.
std::vector<std::string> Fields(std::string_view list);

// The number a decimal field denotes (".25" is 0.25).
double FieldValue(std::string_view field);

// x rounded to the given number of decimals, at least one digit before the point
// (the patterns "0", "0.0", "0.00", "0.000"). A value that rounds to zero has no sign.
std::string Fixed(double x, int decimals);

// x rounded to three decimals with no digit before the point below 1 (the pattern
// ".000": one half is ".500", one is "1.000").
std::string ThreeDecimals(double x);

// x by the first of three strictly decreasing thresholds it exceeds: whole number, one,
// two or (exceeding none) three decimals.
std::string ByMagnitude(double x, double wholeAbove, double oneDecimalAbove, double twoDecimalsAbove);

// Builds a table text line by line.
class TableWriter {
public:
    // Appends text to the line under construction.
    TableWriter& operator<<(std::string_view piece);
    TableWriter& operator<<(int number);
    // Ends the line under construction with a carriage return.
    void EndLine();
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace StatisticalTables

namespace StatisticalTables {

// A heading line: the corner text, then "& " and each heading (followed by a blank when
// spaced), then the rule under the headings.
void WriteHeadings(TableWriter& table, std::string_view corner, const std::vector<std::string>& headings, bool spaced);

// A body line: its label, a blank, then "& ", each cell and a blank, then the row end.
void WriteRow(TableWriter& table, std::string_view label, const std::vector<std::string>& cells);

// The line "\hline" that closes a group of rows.
void WriteRule(TableWriter& table);

// A row of a grouped table: the group's label (and " & ") stands only on its first row.
std::string GroupedRowLabel(bool firstOfGroup, std::string_view groupLabel, std::string_view rowLabel);

// The headings 1, 2, ... as plain integers from first to last.
std::vector<std::string> IntegerHeadings(int first, int last);

} // namespace StatisticalTables
