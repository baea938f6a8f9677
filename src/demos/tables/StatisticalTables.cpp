/*
 * Leads from a key to a table and from a table to its text. The key overload looks the key up in
 * Keys and passes the value on to the overload that picks the builder. Builders that serve several
 * tables receive the value, or a flag, to tell them apart.
 */
#include "demos/tables/StatisticalTables.h"

#include "demos/tables/TableBlocks.h"

namespace StatisticalTables {

std::optional<Table> TableNamed(std::string_view key)
{
    // Whole, case-sensitive comparison, so "F" cannot be taken for "F1" or "Fdf".
    for (const NamedTable& named : Keys)
        if (named.Key == key) return named.Kind;
    return std::nullopt;
}

std::string TableText(Table table)
{
    switch (table) {
    case Table::T:
    case Table::F1:
    case Table::Chi: return QuantileTable(table);
    case Table::Z:
    case Table::UniformModel:
    case Table::TriangularModel:
    case Table::NormalModel:
    case Table::Tdf:
    case Table::Fdf:
    case Table::Chidf: return DigitTable(table);
    case Table::F: return FQuantileTable();
    case Table::Q: return StudentizedRangeTable();
    case Table::Binomial: return BinomialTable(false);
    case Table::BinomialCumulative: return BinomialTable(true);
    case Table::Rho: return SpearmanTable();
    case Table::SignedRank: return SignedRankTable();
    case Table::Wilcoxon: return RankSumTable();
    }
    // Reached only by a value that is none of the seventeen enumerators.
    return {};
}

std::string TableText(std::string_view key)
{
    const std::optional<Table> table = TableNamed(key);
    return table ? TableText(*table) : std::string();
}

} // namespace StatisticalTables
