#pragma once
// The bodies of seventeen printed statistical tables, as the inside of a LaTeX tabular
// environment. Every line ends with a carriage return.
#include <string>
#include <string_view>

namespace StatisticalTables {

// The key of the table the generator writes.
inline constexpr std::string_view DefaultKey = "18-1";

// The text of the table that key names: "T", "F1", "Z", "17-1", "17-2", "18-1", "Tdf",
// "Fdf", "F", "Q", "Binomial", "BinomialCumulative", "Chidf", "Chi", "Rho",
// "SignedRank" or "Wilcoxon". Any other key gives the empty text.
std::string TableText(std::string_view key);

} // namespace StatisticalTables
