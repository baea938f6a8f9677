#pragma once
// One function per family of printed tables; each returns the whole table text.
#include <string>
#include <string_view>

namespace StatisticalTables {

std::string QuantileTable(std::string_view key);      // "T", "F1", "Chi"
std::string DigitTable(std::string_view key);         // "Z", "17-1", "17-2", "18-1", "Tdf", "Fdf", "Chidf"
std::string FQuantileTable();                         // "F"
std::string StudentizedRangeTable();                  // "Q"
std::string BinomialTable(bool cumulative);           // "Binomial", "BinomialCumulative"
std::string SpearmanTable();                          // "Rho"
std::string SignedRankTable();                        // "SignedRank"
std::string RankSumTable();                           // "Wilcoxon"

} // namespace StatisticalTables
