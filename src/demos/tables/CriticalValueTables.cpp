// Critical values of Spearman's rho and of the signed-rank statistic, one row per sample size.
#include "demos/tables/TableBlocks.h"
#include "demos/tables/TableLayout.h"
#include "numerics/RankDistributions.h"
#include "numerics/Ranks.h"

#include <functional>
#include <utility>

namespace StatisticalTables {

namespace {

// Each field serves twice: it is printed as a heading exactly as written and parsed into the
// probability of its column. The count must stay nine to fit the title's \multicolumn{9}.
constexpr std::string_view Probabilities = ".25,.10,.05,.025,.01,.005,.001,.0005,.0001";

// The rows of sample sizes, each cell the critical value at the column's probability.
std::string CriticalValueTable(const std::vector<int>& sizes,
                               const std::function<std::function<std::string(double p)>(int n)>& rowCells)
{
    const std::vector<std::string> probabilities = Fields(Probabilities);
    TableWriter table;
    table << "& \\multicolumn{9}{c}{Probability $p$} \\\\";
    table.EndLine();
    WriteHeadings(table, "$n$ ", probabilities, true);
    for (int n : sizes) {
        // Called once per sample size, so work that depends on n alone is done before the nine
        // probabilities are looked up.
        const std::function<std::string(double)> cell = rowCells(n);
        std::vector<std::string> cells;
        for (const std::string& field : probabilities) cells.push_back(cell(FieldValue(field)));
        WriteRow(table, std::to_string(n), cells);
    }
    return table.Text();
}

} // namespace

std::string SpearmanTable()
{
    std::vector<int> sizes;
    for (int n = 2; n <= 30; ++n) sizes.push_back(n);
    // Steps of one up to 30, then of ten from 40 to 100: 29 + 7 = 36 rows.
    for (int n = 40; n <= 100; n += 10) sizes.push_back(n);
    return CriticalValueTable(sizes, [](int n) {
        return [n](double p) { return Numerics::SpearmanRhoCritical(n, p); };
    });
}

std::string SignedRankTable()
{
    std::vector<int> sizes;
    for (int n = 2; n <= 25; ++n) sizes.push_back(n);
    return CriticalValueTable(sizes, [](int n) {
        std::vector<double> dist;
        Numerics::SignedRankDistribution(n, dist);
        // The closure takes ownership of the distribution, which must outlive this call to serve
        // the row's nine cells.
        return [dist = std::move(dist)](double p) {
            const int k = Numerics::SignedRankInverse(p, dist);
            // A negative inverse prints as a blank cell, while 0 is a critical value and prints as
            // "0".
            return k < 0 ? std::string() : std::to_string(k);
        };
    });
}

} // namespace StatisticalTables
