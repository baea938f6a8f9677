#pragma once
// The bodies of seventeen printed statistical tables, as the inside of a LaTeX tabular
// environment. Every line ends with a carriage return.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace StatisticalTables {

// The tables, in the order in which their keys are matched.
enum class Table {
    T,                  // upper-tail quantiles of Student's t
    F1,                 // upper-tail quantiles of F(1, d)
    Z,                  // upper-tail probabilities of the standard normal
    UniformModel,       // tail probabilities of a uniform model on 150 .. 190
    TriangularModel,    // tail probabilities of a triangular model on 150 .. 190
    NormalModel,        // tail probabilities of a normal model of mean 167
    Tdf,                // cumulative t
    Fdf,                // cumulative F
    F,                  // upper-tail quantiles of F
    Q,                  // studentized range quantiles
    Binomial,           // binomial probabilities
    BinomialCumulative, // binomial cumulative probabilities
    Chidf,              // cumulative chi-square
    Chi,                // upper-tail quantiles of chi-square
    Rho,                // Spearman critical values
    SignedRank,         // signed-rank critical values
    Wilcoxon,           // rank-sum critical values
};

// The short text key that names each table (the reference files carry it as their name).
struct NamedTable {
    Table Kind;
    std::string_view Key;
};
inline constexpr std::array<NamedTable, 17> Keys{{
    {Table::T, "T"},
    {Table::F1, "F1"},
    {Table::Z, "Z"},
    {Table::UniformModel, "17-1"},
    {Table::TriangularModel, "17-2"},
    {Table::NormalModel, "18-1"},
    {Table::Tdf, "Tdf"},
    {Table::Fdf, "Fdf"},
    {Table::F, "F"},
    {Table::Q, "Q"},
    {Table::Binomial, "Binomial"},
    {Table::BinomialCumulative, "BinomialCumulative"},
    {Table::Chidf, "Chidf"},
    {Table::Chi, "Chi"},
    {Table::Rho, "Rho"},
    {Table::SignedRank, "SignedRank"},
    {Table::Wilcoxon, "Wilcoxon"},
}};

// The table the generator writes.
inline constexpr Table DefaultTable = Table::NormalModel;

// The table a key names, matched as a whole text; none for any other key.
std::optional<Table> TableNamed(std::string_view key);

std::string TableText(Table table);
// The text of the table the key names; the empty text for any other key.
std::string TableText(std::string_view key);

} // namespace StatisticalTables
