#pragma once
// The four tests of a hypothesised centre mu0 of one continuous variable that the continuous
// variable window shows: the one-sample t test with its interval, the exact sign test, the
// signed-rank test and the exact sign-flip test (OneSampleTests.h, SignFlipTest.h). They are
// computed as numbers in one step, each value in the slice standing for its row's count of
// observations (1 each without counts), and written as the texts of the window's four tabs
// in another.
#include "analyses/OneSampleTests.h"
#include "analyses/SignFlipTest.h"

#include <optional>
#include <string>

class DataModel;

namespace Inference {

struct CentreTests {
    TTest T;
    SignTest Sign;
    SignedRankTest SignedRank;
    SignFlip Flip;
    // The rows with a value that were left out for their count of 0.
    int RowsCountedZero = 0;
};
// The tests of continuous variable v; none when no observation is counted (a variable out of
// range included).
std::optional<CentreTests> CentreTestsOf(const DataModel& data, int v, double mu0, Alternative alternative,
                                         double alpha);

// The tabs' texts. The sign and sign-flip tabs, which list n, say on a line of their own which
// rows were left out for their count of 0; the timing is the sign-flip grid's, never shown.
struct CentreTexts {
    std::string T, Sign, SignedRank, Fisher, FisherTiming;
};
CentreTexts CentreTestsText(const CentreTests& tests, const std::string& variable, double mu0,
                            Alternative alternative, const std::string& percentage);

} // namespace Inference
