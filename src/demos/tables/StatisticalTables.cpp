#include "demos/tables/StatisticalTables.h"

#include "demos/tables/TableBlocks.h"

namespace StatisticalTables {

std::string TableText(std::string_view key)
{
    if (key == "T" || key == "F1" || key == "Chi") return QuantileTable(key);
    if (key == "Z" || key == "17-1" || key == "17-2" || key == "18-1" || key == "Tdf" || key == "Fdf" || key == "Chidf")
        return DigitTable(key);
    if (key == "F") return FQuantileTable();
    if (key == "Q") return StudentizedRangeTable();
    if (key == "Binomial") return BinomialTable(false);
    if (key == "BinomialCumulative") return BinomialTable(true);
    if (key == "Rho") return SpearmanTable();
    if (key == "SignedRank") return SignedRankTable();
    if (key == "Wilcoxon") return RankSumTable();
    return {};
}

} // namespace StatisticalTables
