// Upper-tail quantiles of t, F(1, d) and chi-square, one row per number of degrees of freedom.
#include "demos/tables/TableBlocks.h"
#include "demos/tables/TableLayout.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/NormalDistribution.h"

#include <functional>

namespace StatisticalTables {

namespace {

constexpr std::string_view SmallProbabilities = ".25,.10,.05,.025,.01,.005,.001,.0005,.0001";
// Unlike the list above, this one starts with .975 and .95, since chi-square is not symmetric and
// its low quantiles cannot be had from the high ones by a change of sign.
constexpr std::string_view ChiSquareProbabilities = ".975,.95,.25,.10,.05,.025,.01,.005,.001";

std::vector<int> DegreesOfFreedomRows()
{
    std::vector<int> rows;
    for (int df = 1; df <= 30; ++df) rows.push_back(df);
    // 30 single steps and then 40 to 100 by tens make 37 rows.
    for (int df = 40; df <= 100; df += 10) rows.push_back(df);
    return rows;
}

std::string CellText(double x) { return ByMagnitude(x, 1000, 100, 10); }

} // namespace

// Expects T, F1 or Chi. Another value would get chi-square quantiles under the headings of the t
// table.
std::string QuantileTable(Table table)
{
    const bool chiSquare = table == Table::Chi;
    const std::vector<std::string> probabilities = Fields(chiSquare ? ChiSquareProbabilities : SmallProbabilities);
    std::function<double(double, int)> quantile;
    if (table == Table::T) quantile = [](double p, int df) { return Numerics::StudentsInverse(p, df); };
    else if (table == Table::F1) quantile = [](double p, int d) { return Numerics::FInverse(p, 1, d); };
    else quantile = [](double p, int df) { return Numerics::ChiSquareInverse(p, df); };

    TableWriter writer;
    writer << "& \\multicolumn{9}{c}{Probability $p$} \\\\";
    writer.EndLine();
    WriteHeadings(writer, table == Table::F1 ? "$d$ " : "df ", probabilities, true);
    for (int df : DegreesOfFreedomRows()) {
        std::vector<std::string> cells;
        for (const std::string& field : probabilities) cells.push_back(CellText(quantile(FieldValue(field), df)));
        WriteRow(writer, std::to_string(df), cells);
    }
    // The t table closes with its limit for infinite degrees of freedom, the standard normal. The
    // sign is turned because the upper-tail quantile mirrors the lower one: -1.960 at .025 prints
    // as 1.960.
    if (table == Table::T) {
        std::vector<std::string> cells;
        for (const std::string& field : probabilities) cells.push_back(Fixed(-Numerics::InverseNormal(FieldValue(field)), 3));
        WriteRow(writer, "$\\infty$", cells);
    }
    return writer.Text();
}

} // namespace StatisticalTables
