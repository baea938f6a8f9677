#pragma once
// One function per family of printed tables; each returns the whole table text.
#include "demos/tables/StatisticalTables.h"

#include <string>

namespace StatisticalTables {

std::string QuantileTable(Table table);     // T, F1, Chi
std::string DigitTable(Table table);        // Z, the three models, Tdf, Fdf, Chidf
std::string FQuantileTable();               // F
std::string StudentizedRangeTable();        // Q
std::string BinomialTable(bool cumulative); // Binomial, BinomialCumulative
std::string SpearmanTable();                // Rho
std::string SignedRankTable();              // SignedRank
std::string RankSumTable();                 // Wilcoxon

} // namespace StatisticalTables
