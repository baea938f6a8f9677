/*
 * Fits the logistic curves and draws them without touching the window, so the whole step can run
 * beside it. DrawLogistic calls FitLogistic, which extracts the cases, drops those counted 0 and
 * passes either all of them or each colour level's to FitCurve; DrawLogisticCurves then turns the
 * kept fits into axes, curves and messages. Fitting and drawing meet only in LogisticFits, which
 * lets a resize repeat the drawing alone. The stop flag is looked at between the stages, and a
 * stopped run hands back no plot.
 */
#include "plots/logistic/LogisticPlotStep.h"

#include "plots/common/Colouring.h"

#include "model/Extraction.h"
#include "model/LevelPairs.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/FitEstimates.h"
#include "numerics/Fits.h"
#include "numerics/LogisticFailure.h"
#include "numerics/LogisticSteps.h"
#include "numerics/Matrix.h"
#include "numerics/StopFlag.h"
#include "numerics/StringRoutines.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plot/ProbabilityCurves.h"
#include "plot/Refusal.h"


#include <cmath>

using Arrays::At;

namespace Logistic {

// Defaulted here, where PlotClass is a complete type, as destroying the plot held by a
// LogisticDrawn requires.
LogisticDrawn::LogisticDrawn() = default;
LogisticDrawn::LogisticDrawn(LogisticDrawn&&) noexcept = default;
LogisticDrawn& LogisticDrawn::operator=(LogisticDrawn&&) noexcept = default;
LogisticDrawn::~LogisticDrawn() = default;

DataModel LogisticPart(const DataModel& model, const LogisticChoice& choice)
{
    return model.ColouredPart({choice.Predictor}, {choice.Response}, false);
}

namespace {

using Numerics::Stopped;

// Fits one group: x and the response's level codes from index 1, each case standing for
// its row's count of alike cases when counts holds them (glm's prior weights); when the fit
// has no estimates, no curve but the reason (the single fit's) or the note (a group's work
// bound).
void FitCurve(const std::vector<double>& x, const std::vector<int>& codes, const std::vector<double>& counts,
              const LogisticChoice& choice, int level, const std::atomic<bool>* stop, LogisticFits& fits)
{
    const int n = UBound(x);
    Matrix design(2, n);
    std::vector<double> y{0.0};
    y.reserve(At(n) + 1);
    for (int i = 1; i <= n; ++i) {
        // The constant comes first and x second, which is why element 1 of the estimates is read
        // below as the intercept A and element 2 as the slope B.
        design.Cell(1, i) = 1;
        design.Cell(2, i) = x[At(i)];
        // Every level but the chosen one counts as a failure: with Success 2, the codes 1, 2, 3
        // become 0, 1, 0.
        y.push_back(codes[At(i)] == choice.Success ? 1.0 : 0.0);
    }
    Numerics::LogisticControl control;
    control.Stop = stop;
    // Counts are used only when there is one per case; a vector with just its unused element 0
    // means an unweighted fit. The control keeps a pointer, so counts must outlive the call.
    if (UBound(counts) == n && n >= 1) control.Counts = &counts;
    const RegressionSolution fit = Numerics::LogisticRegression(design, y, control);
    // A stopped fit leaves neither a curve nor a reason, since its lack of estimates would say
    // nothing about the data.
    if (Stopped(stop)) return;
    if (!Numerics::HasEstimates(fit)) {
        const QString why = QString::fromStdString(Numerics::LogisticNoEstimatesText(fit));
        // Level 0 is the single fit. Of the colour groups, only the first that reached the step
        // limit sets the note; one that fails otherwise is left out silently.
        if (level == 0) fits.Refusal = why;
        else if (fit.StepLimit && fits.Note.isEmpty()) fits.Note = why;
        return;
    }
    fits.Curves.push_back(LogisticCurve{level, fit.Estimate.Element[1], fit.Estimate.Element[2], fit});
    const LogisticCurve& curve = fits.Curves.back();
    if (level == 0)
        fits.Equation = QStringLiteral("Ln(odds) = ") + QString::fromStdString(StringRoutines::SigFigs(curve.A, 3)) +
                        QString::fromStdString(StringRoutines::SigFigsPM(curve.B, 3)) + u' ' + choice.PredictorName;
}

// The cases of rows counted above 0, with their counts, while the data set names counts;
// else the cases as they are, with no counts.
struct CountedCases {
    std::vector<double> X{0.0};
    std::vector<int> Codes{0};
    std::vector<double> Counts{0.0};
};

// Counts of 2, 0 and 3 for x values 4, 5 and 6 leave X as {0, 4, 6} and Counts as {0, 2, 3}, so
// the three vectors stay aligned.
CountedCases Counted(const DataModel& data, const std::vector<double>& x, const std::vector<int>& codes,
                     const std::vector<int>& rows)
{
    CountedCases cases;
    if (!data.Counted()) {
        cases.X = x;
        cases.Codes = codes;
        return cases;
    }
    for (int i = 1; i <= UBound(x); ++i) {
        const double count = data.CountOf(i <= UBound(rows) ? rows[At(i)] : 0);
        if (!(count > 0)) continue;
        cases.X.push_back(x[At(i)]);
        cases.Codes.push_back(codes[At(i)]);
        cases.Counts.push_back(count);
    }
    return cases;
}

} // namespace

LogisticFits FitLogistic(const DataModel& data, const LogisticChoice& choice, const std::atomic<bool>* stop)
{
    LogisticFits fits;
    const int xid = choice.Predictor;
    const int yid = choice.Response;
    const Extraction::CodedColumn extracted = Extraction::NumericalGroup(data, xid, yid, QString());
    const CountedCases cases = Counted(data, extracted.Values, extracted.Codes, extracted.Rows);
    const std::vector<double>& x = cases.X;
    // Returning before Fitted is set makes the drawing stop at a cleared plot, without axes.
    if (xid < 1 || yid < 1 || choice.Success < 1 || UBound(x) < 1 || Stopped(stop)) return fits;
    fits.Fitted = true;
    // The range comes from all the cases, before they are split by colour, so every group's curve
    // is drawn over the same axis.
    fits.XMin = Numerics::Minimum(x);
    fits.XMax = Numerics::Maximum(x);
    const Colouring::Choice colouring = Colouring::ColouringOf(data);
    if (colouring.Mode != Colouring::Mode::Categorical) {
        FitCurve(x, cases.Codes, cases.Counts, choice, 0, stop, fits);
        return fits;
    }
    // Every colour level's cases from one pass over the rows, however many levels.
    const std::vector<Extraction::CodedColumn> byLevel =
        Extraction::NumericalCutGroupByLevel(data, xid, colouring.Index, yid);
    // A stop here returns the curves fitted so far; DrawLogistic checks the flag again and
    // discards them.
    for (int i = 1; i < static_cast<int>(byLevel.size()) && !Stopped(stop); ++i) {
        const Extraction::CodedColumn& group = byLevel[At(i)];
        std::vector<double> keptX{0.0};
        std::vector<int> keptCodes{0};
        std::vector<int> keptRows{0};
        // A case of code 0 has no response level. Left in, it would count as a failure, because
        // FitCurve gives y = 0 to every code other than Success.
        for (int j = 1; j <= UBound(group.Values); ++j)
            if (group.Codes[At(j)] != 0) {
                keptX.push_back(group.Values[At(j)]);
                keptCodes.push_back(group.Codes[At(j)]);
                keptRows.push_back(j <= UBound(group.Rows) ? group.Rows[At(j)] : 0);
            }
        const CountedCases kept = Counted(data, keptX, keptCodes, keptRows);
        // As the colour groups are tested: the response's first two levels must both occur,
        // whichever level is shown.
        const std::vector<double>& counts = group.Counts;
        // A group holding only levels 1 and 3 therefore gets no curve, even when Success is 3.
        const bool bothLevels = UBound(counts) >= 2 && counts[2] > 0 && counts[1] > 0;
        if (UBound(kept.X) >= 1 && bothLevels) FitCurve(kept.X, kept.Codes, kept.Counts, choice, i, stop, fits);
    }
    return fits;
}

void DrawLogisticCurves(PlotClass& plot, const LogisticFits& fits, const LogisticChoice& choice)
{
    // Cleared before the test, so a plot that is drawn again with nothing fitted does not keep its
    // old curves.
    plot.Clear();
    if (!fits.Fitted) return;
    const Graphs::HueScope hue(choice.Hue);
    Graphs::ProbabilityAxes(plot, choice.ResponseName, choice.SuccessName, fits.XMin, fits.XMax, choice.PredictorName);
    // With the bands off, z = 0 makes both limits equal the fitted curve, and they are not drawn.
    const double z = choice.Bands ? choice.Z : 0.0;
    for (const LogisticCurve& curve : fits.Curves) {
        // The function gives the log odds at X and their standard error, the root of the quadratic
        // form in (1, X); the leading 0.0 is the unused element 0. With A = -2 and B = 0.5, X = 4
        // gives log odds 0, a probability of one half.
        const Graphs::ProbabilityCurves curves = Graphs::SampleProbability(plot, z, [&](double X) {
            return Graphs::LogOdds{curve.A + curve.B * X, std::sqrt(curve.Fit.QuadraticForm({0.0, 1.0, X}))};
        });
        plot.SetColour(Numerics::GroupColour(curve.Level));
        plot.DrawCurveTransform(curves.Fitted);
        if (choice.Bands) {
            plot.SetColour(Graphs::Lighten(Numerics::GroupColour(curve.Level)));
            plot.DrawCurveTransform(curves.Upper);
            plot.DrawCurveTransform(curves.Lower);
        }
    }
    // At most one of the two messages is set: the refusal comes from the single fit, the note from
    // colour groups.
    if (!fits.Refusal.isEmpty()) Graphs::DrawRefusal(plot, fits.Refusal);
    if (!fits.Note.isEmpty()) Graphs::DrawNote(plot, fits.Note);
}

LogisticDrawn DrawLogistic(const DataModel& data, const LogisticChoice& choice, const std::atomic<bool>* stop)
{
    LogisticDrawn drawn;
    LogisticFits fits = FitLogistic(data, choice, stop);
    // The empty Plot tells ShowDrawn that there is nothing to show.
    if (Stopped(stop)) return drawn;

    auto plot = std::make_unique<PlotClass>(choice.Size, choice.PixelRatio);
    DrawLogisticCurves(*plot, fits, choice);
    // Rendered within the step, so the window only has to show the finished buffer.
    plot->RenderBuffer();
    drawn.Plot = std::move(plot);
    drawn.Fits = std::move(fits);
    return drawn;
}

} // namespace Logistic
