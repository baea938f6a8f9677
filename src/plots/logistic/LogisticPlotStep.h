#pragma once
// One drawing of the logistic plot window as a pure step: the window's choices as one value
// (LogisticChoice, read on the window thread), a part of the data model holding the variables
// the fits read (LogisticPart), the fits (FitLogistic: one curve, or one per colour level) and
// their drawing (DrawLogisticCurves, which a resize repeats from the fits kept), together on a
// plot made off screen and rendered into its bitmap (DrawLogistic). The step touches no widget
// and nothing of the document, so it runs beside the window on a large table and at once on a
// small one, alike; the window shows what it hands back.
#include "model/DataModel.h"
#include "numerics/RegressionSolution.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class PlotClass;

namespace Logistic {

// Everything a drawing reads besides the data.
struct LogisticChoice {
    int Predictor = 0;  // the numeric id across; 0 for none
    int Response = 0;   // the categorical id; 0 for none
    int Success = 0;    // the code of the level shown; 0 for none
    bool Bands = false; // the confidence bands drawn
    double Z = 0;       // the bands' normal quantile at the data window's confidence level
    QString ResponseName, SuccessName, PredictorName; // as the popups show them
    QSize Size;         // of the canvas the plot is shown on, and its device pixel ratio
    double PixelRatio = 1.0;
    double Hue = 0.77;  // Graphs::HueOffset as the window read it
};

// One group's fitted line in log odds, a + b x, with the fit that gave it: the band's
// variance is its quadratic form in (1, x), which keeps its digits for x far from 0.
struct LogisticCurve {
    int Level = 0; // 0: the single uncoloured fit, else the colour level
    double A = 0, B = 0;
    RegressionSolution Fit{0};
};

// The fits of a choice: the predictor's range (Fitted false: nothing to draw) and the curves.
struct LogisticFits {
    bool Fitted = false;
    double XMin = 0, XMax = 0;
    std::vector<LogisticCurve> Curves;
    // Why the single fit drew no curve; for colour groups, that one took its last step
    // without converging. Empty when there is nothing to say.
    QString Refusal, Note;
    // The single fit's equation in log odds; empty without one.
    QString Equation;
};

// What a drawing hands back to the window.
struct LogisticDrawn {
    std::unique_ptr<PlotClass> Plot; // drawn and rendered; null when the step was stopped
    LogisticFits Fits;

    LogisticDrawn();
    LogisticDrawn(LogisticDrawn&&) noexcept;
    LogisticDrawn& operator=(LogisticDrawn&&) noexcept;
    ~LogisticDrawn();
};

// The part of model the fits read: the predictor, the response and the colouring variable.
// Taken on the window thread.
DataModel LogisticPart(const DataModel& model, const LogisticChoice& choice);

// Fits the choice from data (a part, or the whole model): under a categorical colouring one
// curve per colour level in which the response's first two levels both occur, else one. A
// group whose fit has no estimates gets no curve. stop, when set, ends the fits early.
LogisticFits FitLogistic(const DataModel& data, const LogisticChoice& choice, const std::atomic<bool>* stop = nullptr);

// Clears plot and draws the axes over the predictor's range and the curves in the hue of the
// choice, with their bands when chosen, and the reason or note the fits keep.
void DrawLogisticCurves(PlotClass& plot, const LogisticFits& fits, const LogisticChoice& choice);

// Fits and draws the choice; stop, when set, ends the drawing early with no plot.
LogisticDrawn DrawLogistic(const DataModel& data, const LogisticChoice& choice, const std::atomic<bool>* stop = nullptr);

} // namespace Logistic
