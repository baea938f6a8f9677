/*
 * Turns a snapshot of data columns into a fitted regression model with its values laid out by
 * observation. FitTerms builds the design of the cases, takes their responses and counts in the
 * same case order, and hands them to FitMultiple. The case order of the design ties these vectors
 * together, and its Cases lead back from a case to its observation. When a full model is given, a
 * second design with its own cases yields that model's mean square.
 */
#include "analyses/MultipleFitStep.h"

#include "model/DesignData.h"
#include "numerics/Arrays.h"
#include "numerics/Fits.h"
#include "numerics/Matrix.h"
#include "numerics/RegressionSolution.h"
#include "numerics/StopFlag.h"

using Arrays::At;

namespace Regression {

namespace {

// The response of each case of design, from 1.
std::vector<double> CaseResponses(const ModelTerms::Design& design, const ModelTerms::DesignData& columns, int response)
{
    // The unused 0.0 at index 0 makes the vector count from 1 like Cases, so UBound and the fit
    // see the first case at 1.
    std::vector<double> y{0.0};
    y.reserve(design.Cases.size());
    for (int i = 1; i <= UBound(design.Cases); ++i) y.push_back(columns.Number(response, design.Cases[At(i)]));
    return y;
}

// Whether observation j is a case: it has the response, and a count above 0 when counted.
bool CountedAbove0(const FitInput& input, int j)
{
    // An observation past the end of the counts is no case. This test also keeps the read of
    // Values inside its range.
    return input.Counts.empty() || (static_cast<std::size_t>(j) < input.Counts.size() && input.Counts.Values()[At(j)] > 0);
}

// The count of each case of design, from 1; empty without counts.
std::vector<double> CaseCounts(const ModelTerms::Design& design, const FitInput& input)
{
    // The empty vector is the sign for no counts: callers choose the uncounted fit by it.
    if (input.Counts.empty()) return {};
    std::vector<double> counts{0.0};
    counts.reserve(design.Cases.size());
    for (int i = 1; i <= UBound(design.Cases); ++i) counts.push_back(input.Counts.Values()[At(design.Cases[At(i)])]);
    return counts;
}

// The residual mean square of the model of every row of the list, with its terms; none when
// no case has them all.
std::optional<FullModelSquare> FullMeanSquare(const FitInput& input, const std::atomic<bool>* stop)
{
    const ModelTerms::DesignData& columns = *input.Columns;
    const auto design = ModelTerms::DesignMatrix(
        *input.Full, columns, [&](int j) { return columns.HasNumber(input.Response, j) && CountedAbove0(input, j); }, stop);
    if (!design) return std::nullopt;
    // The full design may drop cases that lack one of its further terms, so the responses and
    // counts are gathered again for its own Cases.
    const std::vector<double> y = CaseResponses(design, columns, input.Response);
    const std::vector<double> counts = CaseCounts(design, input);
    const RegressionSolution fit = counts.empty() ? Numerics::MultipleRegression(*design, y, nullptr, true, stop)
                                                  : Numerics::CountedRegression(*design, y, counts, true, stop);
    // ResidualError is a root, so its square gives the mean square back.
    return FullModelSquare{fit.ResidualError * fit.ResidualError, design->Rows};
}

} // namespace

FitOutcome FitTerms(const FitInput& input, const std::atomic<bool>* stop)
{
    FitOutcome outcome;
    const ModelTerms::DesignData& columns = *input.Columns;
    const auto design = ModelTerms::DesignMatrix(
        *input.Model, columns, [&](int j) { return columns.HasNumber(input.Response, j) && CountedAbove0(input, j); }, stop);
    if (!design) return outcome; // no case, or stopped
    outcome.Design = true;
    outcome.Y = CaseResponses(design, columns, input.Response);
    outcome.Counts = CaseCounts(design, input);
    outcome.Cases = design.Cases;
    // Cases, Y and Counts are already set here, so a model of no term still hands over what a
    // table of totals needs.
    if (input.Model->Variables == 0 || Numerics::Stopped(stop)) return outcome;
    MultipleFit fit = FitMultiple(*design, outcome.Y, input.Constant, true, stop,
                                  outcome.Counts.empty() ? nullptr : &outcome.Counts);
    // After a stop FitMultiple may return before it sizes Fitted, Residuals and Leverages, so the
    // loop below must not be reached.
    if (Numerics::Stopped(stop)) return outcome;

    // Indexed by observation with place 0 unused. An observation that is no case keeps 0 in all
    // three vectors, so Present is what tells it from a true 0.
    const std::size_t observations = At(columns.Observations() + 1);
    outcome.Fits.assign(observations, 0.0);
    outcome.Residuals.assign(observations, 0.0);
    outcome.Leverages.assign(observations, 0.0);
    outcome.Present.assign(observations, false);
    for (int i = 1; i <= fit.n; ++i) {
        const std::size_t o = At(design.Cases[At(i)]);
        outcome.Fits[o] = fit.Fitted[At(i)];
        outcome.Residuals[o] = fit.Residuals[At(i)];
        outcome.Leverages[o] = fit.Leverages[At(i)];
        outcome.Present[o] = true;
    }
    // Moved only after the loop above has read its vectors.
    outcome.Fit = std::move(fit);
    if (input.Full) outcome.Full = FullMeanSquare(input, stop);
    return outcome;
}

} // namespace Regression
