/*
 * Runs four tests of one hypothesised centre on the same counted sample, then words their results.
 * CentreTestsOf extracts the column once and gives nothing when no observation is counted.
 * CentreTestsText must be given the mu0 and alternative the tests were run with, as the t text is
 * written from them.
 */
#include "analyses/CentreTests.h"

#include "model/CountedExtraction.h"

namespace Inference {

std::optional<CentreTests> CentreTestsOf(const DataModel& data, int v, double mu0, Alternative alternative,
                                         double alpha)
{
    const Extraction::CountedColumn column = Extraction::CountedNumerical(data, v, QString());
    const Numerics::CountedValues& x = column.Sample;
    // Written as a negation so that a total that is not a number would also end here, before a
    // test runs.
    if (!(Numerics::Total(x) >= 1)) return std::nullopt;
    CentreTests tests;
    tests.T = OneSampleT(x, mu0, alternative, alpha);
    tests.Sign = ExactSignTest(x, mu0, alternative);
    tests.SignedRank = WilcoxonSignedRank(x, mu0, alternative);
    tests.Flip = SignFlipTest(x, mu0, alternative);
    tests.RowsCountedZero = column.RowsCountedZero;
    return tests;
}

CentreTexts CentreTestsText(const CentreTests& tests, const std::string& variable, double mu0,
                            Alternative alternative, const std::string& percentage)
{
    const std::string zero = Extraction::CountedZeroSentence(tests.RowsCountedZero).toStdString();
    // Text ending in a newline gets the sentence as a further line with its own newline; other
    // text gets it after a newline, with none at the end.
    const auto leftOut = [&zero](const std::string& text) {
        if (zero.empty()) return text;
        if (!text.empty() && text.back() == '\n') return text + zero + '\n';
        return text + '\n' + zero;
    };
    CentreTexts texts;
    texts.T = TTestText(tests.T, variable, mu0, alternative, percentage);
    texts.Sign = leftOut(SignTestText(tests.Sign));
    texts.SignedRank = SignedRankText(tests.SignedRank);
    texts.Fisher = leftOut(SignFlipText(tests.Flip));
    texts.FisherTiming = SignFlipTiming(tests.Flip);
    return texts;
}

} // namespace Inference
