#pragma once
// One drawing of the circular plot window as a pure step: the window's choices as one value
// (CircularChoice, read on the window thread), a part of the data model holding what the
// drawing reads (CircularPart), and the drawing itself (DrawCircular): the values gathered
// onto the circle, the summary and the points drawn on a plot made off screen and rendered
// into its bitmap. The step touches no widget and nothing of the document, so it runs beside
// the window on a large table and at once on a small one, alike; the window shows what it
// hands back.
#include "model/DataModel.h"
#include "model/ObservationList.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class PlotClass;

namespace Circular {

// The summary drawn with the points, in the order of the Show popup.
enum class Summary { None, Direction, Density, Histogram };

// Everything a drawing reads besides the data.
struct CircularChoice {
    int Variable = 0;        // the numeric id drawn; 0 for none
    double Modulus = 0;      // as the field names it; 0 for none
    Summary Show = Summary::None;
    std::string Kernel;      // the Kernel popup's item
    double XSlider = 0;      // 0 to 1: sectors and bandwidth
    double YSlider = 0;      // 0 to 1: jitter
    QSize Size;              // of the canvas the plot is shown on, and its device pixel ratio
    double PixelRatio = 1.0;
    int PointSize = 3;
    double Hue = 0.77;       // Graphs::HueOffset as the window read it
    std::uint64_t Seed = 0;  // of the points' steps along their trajectories
};

// What a drawing hands back to the window.
struct CircularDrawn {
    std::unique_ptr<PlotClass> Plot; // drawn and rendered; null when the step was stopped
    QString Setting;                 // "Bins = k" or "Bandwidth = h"; empty for other summaries
    QString Message;                 // a note under the plot; empty for none
    // The observation objects the points moved (drawing state the window's model takes back).
    ObservationList Observations;

    CircularDrawn();
    CircularDrawn(CircularDrawn&&) noexcept;
    CircularDrawn& operator=(CircularDrawn&&) noexcept;
    ~CircularDrawn();
};

// The part of model a drawing reads: the variable and the colouring variable, with the
// observation objects, which the points move. Taken on the window thread.
DataModel CircularPart(const DataModel& model, const CircularChoice& choice);

// Draws the choice from data (a part, or the whole model); stop, when set, ends the drawing
// early with no plot.
CircularDrawn DrawCircular(const DataModel& data, const CircularChoice& choice, const std::atomic<bool>* stop = nullptr);

} // namespace Circular
