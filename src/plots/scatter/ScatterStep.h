#pragma once
// One drawing of the bivariate plots window as a pure step: the window's choices as one value
// (ScatterChoice, read on the window thread), a part of the data model holding the variables
// the drawing reads (ScatterPart), and the drawing itself (DrawScatter): the pairs extracted,
// the curves fitted (bands and bootstrap resamples with them) or the density estimated, the
// tab in front drawn on a plot made off screen and rendered into its bitmap. The step touches
// no widget and nothing of the document, so it runs beside the window on a large table and
// at once on a small one, alike; the window shows what it hands back.
#include "model/DataModel.h"
#include "plots/scatter/Bootstrap.h"
#include "plots/scatter/FitCurve.h"

#include "density/Grid.h"
#include "model/Extraction.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

class PlotClass;

namespace ScatterCurves {

// The tabs, in the panel's order.
enum class ScatterTab { Scatter, Density };
// What the Density tab draws, in its popup's order.
enum class DensityShow { Density, Contours, Both };
// The Intervals popup's items, in its order.
enum class Intervals { None, Confidence, Prediction, Bootstrap };

// Everything a drawing reads besides the data.
struct ScatterChoice {
    ScatterTab Tab = ScatterTab::Scatter;
    int X = 0;                 // the numeric ids drawn; 0 for none
    int Y = 0;
    QString XTransform;        // the transforms' names as the extraction takes them ("" for none)
    QString YTransform;
    QString XName;             // the variables' names, and with their transforms
    QString YName;
    QString XLabel;
    QString YLabel;
    FitCurve Curve = FitCurve::None;
    Intervals Bands = Intervals::None;
    DensityShow Show = DensityShow::Density;
    double XSlider = 0.5;      // the two drag sliders, 0 to 1
    double YSlider = 0.5;
    double Alpha = 0.05;       // of the confidence level, as the window read it
    QSize Size;                // of the canvas the plot is shown on, and its device pixel ratio
    double PixelRatio = 1.0;
    int PointSize = 3;
    double Hue = 0.77;         // Graphs::HueOffset as the window read it
    std::uint64_t Seed = 0;    // of the bootstrap's resamples
    // The Density tab's transforms of the pairs and of the colouring's averages, reused while
    // square (empty: made afresh).
    KernelDensityEstimation::Grid Density;
    KernelDensityEstimation::Grid ColourDensity;
};

// What a drawing hands back to the window.
struct ScatterDrawn {
    std::unique_ptr<PlotClass> Plot;   // drawn and rendered; null when the step was stopped
    QString Alpha;                     // the read-out under the scatter: equation, span or bins
    std::optional<QString> Bandwidth;  // the Density curve's bandwidth, when one was estimated
    // Whether every plotted x is the same, once there were pairs to tell.
    std::optional<bool> ZeroXVariability;
    std::optional<BootstrapCurves> Bootstrap; // the last resamples drawn
    std::optional<QString> Message;    // the Density tab's note on the colouring, once there were pairs
    KernelDensityEstimation::Grid Density;       // the transforms used (for the next drawing)
    KernelDensityEstimation::Grid ColourDensity;

    ScatterDrawn();
    ScatterDrawn(ScatterDrawn&&) noexcept;
    ScatterDrawn& operator=(ScatterDrawn&&) noexcept;
    ~ScatterDrawn();
};

// The part of model a drawing of that choice reads: both variables and the colouring
// variable. Taken on the window thread.
DataModel ScatterPart(const DataModel& model, const ScatterChoice& choice);

// The pairs of the chosen variables (of level `level` of categorical variable `group` when it
// is positive), transformed as chosen or not at all, with the row of each pair.
Extraction::Pairs ChosenPairs(const DataModel& data, const ScatterChoice& choice, bool transformed, int group = 0,
                              int level = 0);

// Draws the choice from data (a part, or the whole model); stop, when set, ends the drawing
// early with no plot.
ScatterDrawn DrawScatter(const DataModel& data, const ScatterChoice& choice, const std::atomic<bool>* stop = nullptr);

} // namespace ScatterCurves
