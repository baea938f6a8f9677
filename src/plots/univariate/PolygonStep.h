#pragma once
// One drawing of the univariate plots window as a pure step: the window's choices as one
// value (PolygonChoice, read on the window thread), a part of the data model holding the
// variables the drawing reads (PolygonPart), and the drawing itself (DrawPolygon): the values
// extracted, the tab in front drawn on a plot made off screen and rendered into its bitmap.
// The step touches no widget and nothing of the document, so it runs beside the window on a
// large table and at once on a small one, alike; the window shows what it hands back.
#include "model/DataModel.h"
#include "plots/univariate/BoxPlot.h"
#include "plots/univariate/DotPlot.h"
#include "plots/univariate/Histogram.h"
#include "plots/univariate/HistogramChoice.h"
#include "plots/univariate/KernelPlot.h"
#include "plots/univariate/QuantilePlots.h"
#include "plots/univariate/TukeyLambdaPlot.h"
#include "plots/univariate/ValueCounts.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class PlotClass;

namespace Univariate {

// The tabs, in the panel's order.
enum class PolygonTab { Dot, Histogram, Density, Box, Quantile };
// What the Quantile tab shows, in the order of its Show popup.
enum class QuantileShow { Empirical, Normal, TukeyLambda };

// Every tab takes the data set's counts: the bars, densities, box figures, the dots'
// summaries and clusters, and the quantile plots' lines and positions are those of the table
// with each row repeated its count times. Whether the tab draws each row once as a point
// standing for its count (a row counted 0 too): the dots, the box's outliers, and the
// quantile plots' points, each where its row's observations stand among all of them.
bool DrawsRowsOnce(PolygonTab tab);

// Everything a drawing reads besides the data.
struct PolygonChoice {
    PolygonTab Tab = PolygonTab::Dot;
    int Variable = 0;       // the numeric id drawn; 0 for none
    int Split = 0;          // the categorical id split by; 0 for none (or a tab that hides it)
    QString Transform;      // the Transform popup's item
    QString Label;          // the horizontal caption
    QSize Size;             // of the canvas the plot is shown on, and its device pixel ratio
    double PixelRatio = 1.0;
    int PointSize = 3;
    bool Framed = false;    // Edit > Frame (the Box tab never frames)
    bool Gridded = false;   // Edit > Grid (the Quantile tab only)
    double Hue = 0.77;      // Graphs::HueOffset as the window read it
    DotPlotChoice Dots;
    HistogramChoice Histogram;
    double BinSetting = -1; // negative: the automatic count
    KernelChoice Kernel;
    BoxChoice Box;
    QuantileChoice Quantile;
    QuantileShow Show = QuantileShow::Empirical;
    double LambdaSlider = 43;
};

// What a drawing hands back to the window.
struct PolygonDrawn {
    std::unique_ptr<PlotClass> Plot;   // drawn and rendered; null when the step was stopped
    std::vector<double> X{0.0};        // the extracted values, transformed, in row order
    std::vector<int> G{0};             // each value's split level (a split extraction only)
    std::vector<int> Rows{0};          // the observation of each value
    std::vector<double> GCounts{0.0};  // values per split level, or one count unsplit
    // Each value's count while the data set's counts are in force and the tab weighs its
    // values by them (Histogram, Density, Box); element 0 alone otherwise. Rows counted 0
    // are then left out of X.
    ValueCounts W{0.0};
    int Groups = 0;                    // the split variable's number of levels
    std::optional<HistogramResult> Histogram;
    double BinSetting = -1;            // the bin setting, the automatic count once chosen
    std::optional<KernelResult> Kernel;
    std::optional<TukeyTexts> Tukey;
    // The observation objects the dots moved (drawing state the window's model takes back).
    ObservationList Observations;

    PolygonDrawn();
    PolygonDrawn(PolygonDrawn&&) noexcept;
    PolygonDrawn& operator=(PolygonDrawn&&) noexcept;
    ~PolygonDrawn();
};

// The part of model a drawing of that choice reads: the variable, the split and the
// colouring variable, with the observation objects when the dots move them (made beside the
// window from a seed drawn here when they are not yet). Taken on the window thread.
DataModel PolygonPart(const DataModel& model, const PolygonChoice& choice);

// Draws the choice from data (a part, or the whole model); stop, when set, ends the drawing
// early with no plot.
PolygonDrawn DrawPolygon(const DataModel& data, const PolygonChoice& choice, const std::atomic<bool>* stop = nullptr);

} // namespace Univariate
