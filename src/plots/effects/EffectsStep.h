#pragma once
// One drawing of the factor plots window as a pure step: the window's choices as one value
// (EffectsDrawing, read on the window thread), the part of the data model the drawing reads
// (EffectsPart) and the drawing itself (DrawEffects): the tab in front drawn on a plot made
// off screen and rendered into its bitmap. The step touches no widget and nothing of the
// document, so it runs beside the window on a large table and at once on a small one, alike.
#include "model/DataModel.h"
#include "plots/effects/EffectsPlot.h"
#include "plots/effects/SlotLayout.h"

#include <QSize>

#include <atomic>
#include <memory>

class PlotClass;

namespace Effects {

// Everything a drawing reads besides the data.
struct EffectsDrawing {
    bool EffectsTab = false; // else the Factors tab
    EffectsChoice Effects;   // the Factors tab reads its response and name alone
    QSize Size;              // of the canvas the plot is shown on, and its device pixel ratio
    double PixelRatio = 1.0;
    int PointSize = 3;
    double Hue = 0.77;       // Graphs::HueOffset as the window read it
};

// What a drawing hands back to the window.
struct EffectsDrawn {
    std::unique_ptr<PlotClass> Plot; // drawn and rendered; null when the step was stopped
    SlotLayout Slots;                // of the Effects tab; none for the Factors tab
    // The observation objects the dots moved (drawing state the window's model takes back).
    ObservationList Observations;

    EffectsDrawn();
    EffectsDrawn(EffectsDrawn&&) noexcept;
    EffectsDrawn& operator=(EffectsDrawn&&) noexcept;
    ~EffectsDrawn();
};

// The part of model a drawing of that choice reads: the response with, on the Effects tab,
// the main factor, the colouring variable and the observation objects the dots move, or on
// the Factors tab every factor. Taken on the window thread.
DataModel EffectsPart(const DataModel& model, const EffectsDrawing& choice);

// Draws the choice from data (a part, or the whole model); stop, when set, ends the drawing
// early with no plot.
EffectsDrawn DrawEffects(const DataModel& data, const EffectsDrawing& choice, const std::atomic<bool>* stop = nullptr);

} // namespace Effects
