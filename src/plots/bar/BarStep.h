#pragma once
// One drawing of the categorical plots window as a pure step: the window's choices as one
// value (BarChoice, read on the window thread), a part of the data model holding what the
// drawing reads (BarPart), and the drawing itself (DrawBar): the levels counted and the tab
// in front drawn on a plot made off screen and rendered into its bitmap. The step touches no
// widget and nothing of the document, so it runs beside the window on a large table and at
// once on a small one, alike; the window shows what it hands back.
#include "model/DataModel.h"
#include "plots/bar/BarChoice.h"

#include <atomic>
#include <memory>

class PlotClass;

namespace BarPlots {

// What a drawing hands back to the window.
struct BarDrawn {
    std::unique_ptr<PlotClass> Plot;           // drawn and rendered; null when the step was stopped
    StackBoxState Stack = StackBoxState::Keep; // what the bar chart leaves to the "Stack" box
    Chosen Fields;                             // the choice's, with the levels drawn

    BarDrawn();
    BarDrawn(BarDrawn&&) noexcept;
    BarDrawn& operator=(BarDrawn&&) noexcept;
    ~BarDrawn();
};

// The state of the window's plot that the next chart draws on (read on the window thread).
CarriedState CarriedFrom(const PlotClass& plot);

// The part of model a drawing of that choice reads: the plotted variable, the split (the
// Area tab's) and the colouring variable, with the observation objects when a numeric
// colouring shades the shapes by them. Taken on the window thread.
DataModel BarPart(const DataModel& model, const BarChoice& choice);

// Draws the choice from data (a part, or the whole model); stop, when set, ends the drawing
// early with no plot.
BarDrawn DrawBar(const DataModel& data, const BarChoice& choice, const std::atomic<bool>* stop = nullptr);

} // namespace BarPlots
