#pragma once
// Principal components of the pairwise-complete correlation matrix of some numeric
// variables, the table that lists them, and the component scores stored from them.
#include "numerics/Matrix.h"
#include "windowkit/ReportTable.h"

#include <QString>

#include <optional>
#include <vector>

class DataModel;

namespace Multivariate {

struct Components {
    // d: the number of variables and of components.
    int Count = 0;
    // The eigenvalues of the correlation matrix, largest first, from index 1.
    std::vector<double> Eigenvalues{0.0};
    // Each component's share of the variability in percent, from index 1: the trace of a
    // correlation matrix is d.
    std::vector<double> Percent{0.0};
    // Loading(a, b): the loading of the b-th variable on component a.
    DoubleArray2D Loading;
};

// The components of the numeric variables vid(1..d) (indices in ContinuousVariable). Each
// correlation rests on the pairs present in both variables within the slice (with the data
// set's counts, each row as its count of observations, so that it is the expanded table's); a
// pair with fewer than two such observations, or with a constant variable, counts as
// uncorrelated.
// Nothing when no pair has two observations (d below 2 included).
std::optional<Components> PrincipalComponents(const DataModel& data, const std::vector<int>& vid);

// The list: "Component" and "Variability" rows, an empty row, then a row per variable with
// its check box (ticked(1..n)), the ticked ones carrying their loadings in the table's
// columns. Without components every value cell is empty, the column count is left as it
// was and the row above the variables says why (NoComponentsSentence).
ReportTable ComponentsTable(const std::vector<QString>& names, const std::vector<bool>& ticked,
                            const std::optional<Components>& components);
constexpr int FirstVariableRow = 3;

// What the list lacks to show components: two continuous variables, two ticks, or two
// observations shared by some pair of the ticked variables; and its sentence.
enum class NoComponents { FewVariables, FewTicked, NoSharedObservations };
NoComponents WhyNoComponents(const std::vector<QString>& names, const std::vector<bool>& ticked);
QString NoComponentsSentence(NoComponents why);

// The score columns PC1 .. PCd (from index 1), each one score per sheet row (from 0): the
// loadings times the variables standardised by the mean and standard deviation of their own
// values in the slice (each row its count of observations with counts). An observation
// missing any of the variables, and every observation when a variable has no spread (or under
// two values), gets NaN: no score.
std::vector<std::vector<double>> ComponentScores(const DataModel& data, const std::vector<int>& vid,
                                                 const Components& components);
// The scores as the cells Store writes, with the digits a double carries
// (ColumnWriter::CarriedText); an empty cell for no score.
std::vector<QString> ScoreTexts(const std::vector<double>& scores);

} // namespace Multivariate
