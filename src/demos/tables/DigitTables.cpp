// Tables of upper-tail probabilities whose ten value columns are the next digit of the
// statistic: the standard normal, three models of a quantity between 150 and 190, and
// cumulative t, F and chi-square tables.
#include "demos/tables/TableBlocks.h"
#include "demos/tables/TableLayout.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/NormalDistribution.h"

#include <functional>

namespace StatisticalTables {

namespace {

// What sets one digit table apart. The row number and the column digit together make the
// statistic; both row bounds are inclusive.
struct DigitTableLayout {
    std::string_view Title;
    std::string_view Corner;
    int FirstRow;
    int LastRow;
    std::function<std::string(int row)> RowLabel;
    std::function<double(int row, int column)> Probability;
};

std::string TenthsLabel(int row) { return Fixed(row / 10.0, 1); }
std::string IntegerLabel(int row) { return std::to_string(row); }
std::string TensLabel(int row) { return std::to_string(10 * row); }

// Chooses the title, rows and formula; DigitTable does the printing. In the Z and Tdf tables row
// 12 is labelled "1.2" and its column 3 stands for 1.23; in the Fdf and Chidf tables row 12,
// column 3 stands for 12.3.
DigitTableLayout LayoutFor(Table table)
{
    switch (table) {
    case Table::Z:
        return {"& \\multicolumn{10}{c}{Second decimal place of $z$} \\\\", "$z$ ", 0, 39, TenthsLabel,
                [](int r, int c) { return Numerics::NormalCumulative(r / 10.0 + c / 100.0); }};
    case Table::Tdf:
        return {"& \\multicolumn{10}{c}{Second decimal place of $t$} \\\\", "$t$ ", 0, 39, TenthsLabel,
                [](int r, int c) { return Numerics::StudentsCumulative(r / 10.0 + c / 100.0, 4); }};
    case Table::Fdf:
        return {"& \\multicolumn{10}{c}{First decimal place of $f$} \\\\", "$f$ ", 0, 19, IntegerLabel,
                [](int r, int c) { return Numerics::FCumulative(r + c / 10.0, 1, 27); }};
    case Table::Chidf:
        return {"& \\multicolumn{10}{c}{First decimal place of $x$} \\\\", "$x$ ", 0, 16, IntegerLabel,
                [](int r, int c) { return Numerics::ChiSquareCumulative(r + c / 10.0, 2); }};
    default: break; // the three models below
    }

    // The three models of a quantity X between 150 and 190: P(X > x) for x = 150 to 189.
    std::function<double(double)> upperTail;
    if (table == Table::UniformModel) {
        // Falls in a straight line from 1 at 150 to 0 at 190; x = 160 gives 1 - 10/40 = .750.
        upperTail = [](double x) { return 1 - (x - 150) / 40; };
    } else if (table == Table::TriangularModel) {
        // The density peaks at .05 at 170. From there up the tail is the small triangle right of
        // x: 180 gives 0.5 * 10 * 0.05 * 10 / 20 = .125. Below 170 the left triangle is taken off
        // the whole: 160 gives .875. Both branches give .5 at 170.
        upperTail = [](double x) {
            if (x >= 170) return 0.5 * (190 - x) * 0.05 * (190 - x) / 20;
            return 0.5 + (0.5 - 0.5 * (x - 150) * 0.05 * (x - 150) / 20);
        };
    } else {
        // Standardizes x with mean 167 and divisor 6.6. A new Table value with neither a case
        // above nor a test here would also end up in this branch.
        upperTail = [](double x) { return Numerics::NormalCumulative((x - 167) / 6.6); };
    }
    // Rows 15 to 18 are labelled 150 to 180, so row 16, column 7 is x = 167. The formula is
    // captured by copy because the local upperTail ends with this call.
    return {"& \\multicolumn{10}{c}{Digits of $x$} \\\\", "$x$ ", 15, 18, TensLabel,
            [upperTail](int r, int c) { return upperTail(static_cast<double>(10 * r + c)); }};
}

} // namespace

std::string DigitTable(Table table)
{
    const DigitTableLayout layout = LayoutFor(table);
    TableWriter writer;
    writer << layout.Title;
    writer.EndLine();
    // The headings 0 to 9 must match the column loop below, whose digit goes straight into the
    // formula.
    WriteHeadings(writer, layout.Corner, IntegerHeadings(0, 9), false);
    for (int r = layout.FirstRow; r <= layout.LastRow; ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c <= 9; ++c) cells.push_back(ThreeDecimals(layout.Probability(r, c)));
        WriteRow(writer, layout.RowLabel(r), cells);
    }
    return writer.Text();
}

} // namespace StatisticalTables
