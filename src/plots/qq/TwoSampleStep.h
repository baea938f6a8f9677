#pragma once
// One drawing of the two-sample plots window as a pure step: the window's choices as one
// value (Drawing, read on the window thread), a part of the data model holding what the
// drawing reads (TwoSamplePart: the variable, the group and the colouring), and the drawing
// (DrawTwoSample): the samples extracted, the tab in front drawn on a plot made off screen
// and rendered into its bitmap. The step touches no widget and nothing of the document, so
// it runs beside the window on a large table and at once on a small one, alike.
#include "model/DataModel.h"
#include "plots/qq/BackToBackDensity.h"
#include "plots/qq/GlimmetPlot.h"
#include "plots/qq/SampleChoice.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

class PlotClass;

namespace TwoSample {

// The tabs, in the window's order.
enum class Tab { QuantileQuantile, Histogram, Density, Rank, Glimmet };

// Everything a drawing reads besides the data.
struct Drawing {
    Tab Page = Tab::QuantileQuantile;
    Choice Samples;
    QSize Size; // of the canvas the plot is shown on, and its device pixel ratio
    double PixelRatio = 1.0;
    int PointSize = 3;
    double Hue = 0.77;                // Graphs::HueOffset as the window read it
    std::optional<double> Alpha;      // the rank plot's band level; none for no band
    double BinSlider = -1;            // the histogram's bin count before rounding
    bool BinsChosen = false;          // false: the default count replaces BinSlider
    QString Kernel;                   // the density's kernel
    double Divisor = 10;              // the density's bandwidth divisor
    Symbol Shape = Symbol::Circle;    // the Glimmet's symbols
    std::uint64_t Seed = 0;           // of the Glimmet's random placing
};

// What a drawing hands back to the window.
struct Drawn {
    std::unique_ptr<PlotClass> Plot; // drawn and rendered; null when the step was stopped
    std::optional<int> Bins;         // the histogram's bin count drawn
    double BinSlider = -1;           // the histogram's setting, the default once chosen
    std::optional<DensityDrawing> Density;
    std::optional<GlimmetSearch> Glimmet;

    Drawn();
    Drawn(Drawn&&) noexcept;
    Drawn& operator=(Drawn&&) noexcept;
    ~Drawn();
};

// The part of the model a drawing reads, taken on the window thread.
DataModel TwoSamplePart(const DataModel& model, const Choice& samples);

// Draws the tab chosen from data (a part, or the whole model); stop, when set, ends the
// drawing early with no plot.
Drawn DrawTwoSample(const DataModel& data, const Drawing& drawing, const std::atomic<bool>* stop = nullptr);

} // namespace TwoSample
