// Tables whose rows come in groups with two label columns: F quantiles, studentized range
// quantiles, binomial probabilities and rank-sum critical values.
#include "demos/tables/TableBlocks.h"
#include "demos/tables/TableLayout.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/DiscreteDistributions.h"
#include "numerics/RankDistributions.h"
#include "numerics/StudentizedRange.h"
#include "numerics/WilcoxonClass.h"

#include <functional>

namespace StatisticalTables {

namespace {

constexpr std::string_view TwoToThirty = "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30";

void WriteTitle(TableWriter& table, std::string_view caption)
{
    table << "& & \\multicolumn{9}{c}{" << caption << "} \\\\";
    table.EndLine();
}

// One group: its label on the first row, one row per row label, then the rule.
void WriteGroup(TableWriter& table, std::string_view groupLabel, const std::vector<std::string>& rowLabels,
                const std::function<std::vector<std::string>(std::size_t row)>& cells)
{
    for (std::size_t row = 0; row < rowLabels.size(); ++row)
        WriteRow(table, GroupedRowLabel(row == 0, groupLabel, rowLabels[row]), cells(row));
    WriteRule(table);
}

// A quantile as these tables print it: three figures or so, fewer decimals as it grows.
std::string QuantileCell(double x) { return ByMagnitude(x, 100, 10, 1); }

// Quantile tables with groups of degrees of freedom and rows of probabilities.
std::string GroupedQuantileTable(std::string_view probabilityList, int firstColumn,
                                 const std::function<double(double p, int column, int d)>& quantile)
{
    const std::vector<std::string> probabilities = Fields(probabilityList);
    TableWriter table;
    WriteTitle(table, "$n$");
    WriteHeadings(table, "$d$ & $p$ ", IntegerHeadings(firstColumn, firstColumn + 8), true);
    for (const std::string& group : Fields(TwoToThirty)) {
        const int d = static_cast<int>(FieldValue(group));
        WriteGroup(table, group, probabilities, [&](std::size_t row) {
            std::vector<std::string> cells;
            for (int column = firstColumn; column <= firstColumn + 8; ++column)
                cells.push_back(QuantileCell(quantile(FieldValue(probabilities[row]), column, d)));
            return cells;
        });
    }
    return table.Text();
}

std::string BlankIfZero(std::string text) { return text == ".000" ? std::string() : text; }

// A studentized range quantile sought only as far as its printed cell needs: the probability
// to 1e-7 and the quantile to 1e-5 (its error then below 1.1e-7 of it over the whole table,
// four figures beyond the three shown), and again to full precision only when that leaves the
// cell in doubt (a value within a hundred times that error of a rounding boundary, as
// 4.885001 is; six of the 522).
double PrintedRangeQuantile(double p, int k, int d)
{
    constexpr Numerics::RangeAccuracy printed{1e-7, 1e-5};
    constexpr double doubt = 1e-5; // relative
    const double q = Numerics::StudentizedRangeInverse(p, d, k, printed);
    if (QuantileCell(q * (1 - doubt)) == QuantileCell(q * (1 + doubt))) return q;
    return Numerics::StudentizedRangeInverse(p, d, k);
}

} // namespace

std::string FQuantileTable()
{
    return GroupedQuantileTable(".100,.050,.010,.001", 1,
                                [](double p, int n, int d) { return Numerics::FInverse(p, n, d); });
}

std::string StudentizedRangeTable()
{
    return GroupedQuantileTable(".05,.01", 2, PrintedRangeQuantile);
}

std::string BinomialTable(bool cumulative)
{
    const std::vector<std::string> probabilities = Fields(".01,.05,.10,.15,.20,.25,.30,.40,.50");
    const std::string_view sampleSizes = "2,3,4,5,6,7,8,9,10,11,12,15,20";
    const std::string_view cumulativeSampleSizes = "1,2,3,4,5,6,7,8,9,10,11,12,15,20";
    const int firstX = cumulative ? 1 : 0;

    TableWriter table;
    WriteTitle(table, "$p$");
    WriteHeadings(table, "$n$ & $x$ ", probabilities, true);
    for (const std::string& group : Fields(cumulative ? cumulativeSampleSizes : sampleSizes)) {
        const int n = static_cast<int>(FieldValue(group));
        std::vector<std::string> xs;
        for (int x = firstX; x <= n; ++x) xs.push_back(std::to_string(x));
        WriteGroup(table, group, xs, [&](std::size_t row) {
            const int x = firstX + static_cast<int>(row);
            std::vector<std::string> cells;
            for (const std::string& field : probabilities) {
                const double p = FieldValue(field);
                const double value = cumulative
                    ? (1 - Numerics::BinomialCumulative(x, n, p)) + Numerics::Binomial(x, n, p)
                    : Numerics::Binomial(x, n, p);
                cells.push_back(BlankIfZero(ThreeDecimals(value)));
            }
            return cells;
        });
    }
    return table.Text();
}

std::string RankSumTable()
{
    const std::vector<std::string> probabilities = Fields(".100,.050,.010,.001");
    TableWriter table;
    WriteTitle(table, "$n_1$");
    WriteHeadings(table, "$n_2$ & $p$ ", IntegerHeadings(2, 10), true);
    for (int n2 = 2; n2 <= 10; ++n2) {
        WriteGroup(table, std::to_string(n2), probabilities, [&](std::size_t row) {
            std::vector<std::string> cells;
            for (int n1 = 2; n1 <= 10; ++n1) {
                WilcoxonClass counter;
                counter.Constructor(n1, n2);
                std::vector<double> dist;
                counter.Distribution(dist);
                const int k = Numerics::WilcoxonInverse(FieldValue(probabilities[row]), dist);
                cells.push_back(k < 0 ? std::string() : std::to_string(k));
            }
            return cells;
        });
    }
    return table.Text();
}

} // namespace StatisticalTables
