#pragma once
// The goodness-of-fit table of one categorical variable: its level counts against the
// level probabilities the user typed, with the expected counts, the chi-square statistic,
// its degrees of freedom and its upper-tail P value. Row 0 carries the headings and row i
// level i, so that an edited probability cell names its level by its row. The level rows
// and the result rows below them are the table's grid, made from the counts and the
// probabilities when read, so that a variable of many levels costs a few numbers a level.
#include "windowkit/ReportTable.h"

#include <QString>

#include <optional>
#include <vector>

namespace Categorical {

struct GoodnessOfFit {
    ReportTable Table;
    // Rows 1 .. ProbabilityRows are the levels; their probability cells (column 2) are the
    // cells the user may edit. 0 when the table has no probability column.
    int ProbabilityRows = 0;
};

constexpr int ProbabilityColumn = 2;

// The test in numbers, no text: what the table's result rows write.
struct GoodnessTest {
    // Why there is no test, when there is none.
    enum class Refusal { None, NotANumber, Negative, AllZero, TooLarge };
    Refusal Refused = Refusal::None;
    double N = 0;       // the observations counted
    double Sum = 0;     // the probabilities' sum
    double Divisor = 1; // what each probability is divided by: its sum, unless within sqrt(epsilon) of 1
    std::vector<double> Expected; // each level's expected count (from index 1); empty when refused
    double Statistic = 0;
    int Df = 0;                   // the contributing levels less one
    std::optional<double> P;      // none below one degree of freedom
};
// counts(1 .. k) against probabilities(1 .. k), k >= 2, as GoodnessOfFitTable describes.
GoodnessTest GoodnessOfFitTest(const std::vector<double>& counts, const std::vector<double>& probabilities);

// labels(1 .. k) and counts(1 .. k) from index 1, k = UBound(counts). With no counted
// observation the table is empty; with one level it shows the observed count alone. From
// two levels on, probabilities (from index 1) is first reset to 1/k on every level when its
// upper bound is not k; it is kept as it stands otherwise, and its column shows it so. The
// test takes the probabilities divided by their sum where that is not 1 (as R's chisq.test
// with rescale.p), and two lines under the table say so; a negative probability, or none
// above 0, gives no test but a line that says why, and no expected counts. A level whose
// expected count is not positive is listed but left out of the statistic and of the
// degrees of freedom; with fewer than two contributing levels the "P" cell is empty.
GoodnessOfFit GoodnessOfFitTable(const std::vector<QString>& labels, const std::vector<double>& counts,
                                 std::vector<double>& probabilities);

} // namespace Categorical
