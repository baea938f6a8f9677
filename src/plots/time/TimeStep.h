#pragma once
// One drawing of the time plot window as a pure step: the window's choices as one value
// (TimeChoice, read on the window thread), the variables the drawing reads (TimeVariables,
// for the part of the model it is given), and the drawing itself (DrawTime): the series
// extracted, unless the window hands over the one it holds from the same data, the measures
// of the tab in front computed and drawn on a plot made off screen, and rendered into its
// bitmap. The step touches no widget and nothing of the document, so it runs beside the
// window on a large table and at once on a small one, alike; the window shows what it hands
// back and keeps the series for the next drawing.
#include "plots/time/Series.h"
#include "plots/time/TimeDrawings.h"
#include "windowkit/SnapshotWork.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class DataModel;
class PlotClass;

namespace TimeSeries {

// The tabs, in the panel's order.
enum class TimeTab { Time, Lag, Correlogram, Variance, Spectrum };

// Everything a drawing reads besides the data.
struct TimeChoice {
    TimeTab Tab = TimeTab::Time;
    int Time = 0;           // numeric variable ids; 0 for none
    int Response = 0;
    QString ResponseName;   // the response popup's text, captioned with the transform
    QString TimeName;       // the time popup's text: the Time Plot tab's horizontal caption
    QString Transform;      // the Transform popup's item
    int Lag = 1;            // the Lag tab's slider
    QSize Size;             // of the canvas the plot is shown on, and its device pixel ratio
    double PixelRatio = 1.0;
    int PointSize = 3;
    double Hue = 0.77;      // Graphs::HueOffset as the window read it
    // The series the window holds, extracted from the same data at the same revision with the
    // same variables and transform: drawn from without extracting again (null: extract).
    std::shared_ptr<const Series> Extracted;
};

// What a drawing hands back to the window.
struct TimeDrawn {
    std::unique_ptr<PlotClass> Plot;      // drawn and rendered; null when the step was stopped
    std::shared_ptr<const Series> Drawn;  // the series drawn, for the window to keep
    std::optional<LagTexts> Lag;          // the Lag tab's texts, drawn there
    std::optional<VarianceTexts> Variance; // the Variance Plot tab's texts, drawn there

    TimeDrawn();
    TimeDrawn(TimeDrawn&&) noexcept;
    TimeDrawn& operator=(TimeDrawn&&) noexcept;
    ~TimeDrawn();
};

// The variables a drawing of that choice reads from model: the time, the response and the
// colouring variable's categorical side, which groups the series. Read on the window thread.
SnapshotWork::Variables TimeVariables(const DataModel& model, const TimeChoice& choice);

// Draws the choice from data (a part holding TimeVariables, or the whole model); stop, when
// set, ends the drawing early with no plot. The correlogram reports its groups drawn.
TimeDrawn DrawTime(const DataModel& data, const TimeChoice& choice, const std::atomic<bool>* stop = nullptr,
                   const Numerics::Progress& progress = {});

} // namespace TimeSeries
