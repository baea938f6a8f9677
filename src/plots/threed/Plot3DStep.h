#pragma once
// One drawing of the trivariate plots window as a pure step: the window's choices as one
// value (Plot3DChoice, read on the window thread), the part of the data model it reads
// (Plot3DPart) and the drawing itself (DrawPlot3D): the cases extracted and mapped onto the
// cube, the surface fitted, the tab drawn on a plot made off screen and rendered. The step
// touches no widget and nothing of the document, so it runs beside the window on a large
// table and at once on a small one, alike.
//
// The cases and the surface come back apart from the plot, shared and never written again:
// the window hands them to its next drawing, which then only projects and draws (a turn of
// the cube, a resize, the other tab), extracting and fitting again only what its choice no
// longer matches.
#include "model/DataModel.h"
#include "numerics/Matrix.h"
#include "plot/ViewThreeD.h"
#include "plots/threed/BubblePlot.h"
#include "plots/threed/CubeAxis.h"
#include "plots/threed/Triples.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PlotClass;

namespace ThreeD {

enum class Plot3DTab { Scatter, Bubble };
// The Fit popup's items in order: no surface, then the least-squares models.
enum class SurfaceFit { None, Linear, Quadratic };

// The cases of one choice of variables and transforms at one revision of the data.
struct Plot3DCases {
    TripleChoice Variables;
    std::uint64_t Revision = 0;
    Triples Values;          // as extracted, with each case's row
    // Each case's count of observations, from index 1 (element 0 alone without counts): a
    // surface weighs each case by it, while each is drawn once.
    std::vector<double> Counts{0.0};
    Triples Cube;            // the same in cube coordinates
    CubeAxis X, Y, Z;
};

// The surface fitted to some cases: nothing for SurfaceFit::None or a fit they do not determine.
struct Plot3DSurface {
    SurfaceFit Fit = SurfaceFit::None;
    std::optional<Matrix> Grid;
};

// Everything a drawing reads besides the data.
struct Plot3DChoice {
    Plot3DTab Tab = Plot3DTab::Scatter;
    TripleChoice Variables;
    std::uint64_t Revision = 0;    // of the data the choice was read from
    QString XTitle, YTitle, ZTitle;
    bool ObservationPath = false;  // X is the observation number: the cases joined in row order
    SurfaceFit Fit = SurfaceFit::None;
    BubbleShape Shape = BubbleShape::Bubble;
    double BubbleSize = 0.5;
    ViewThreeD View;               // the turn shown, centred on the canvas
    QSize Size;                    // of the canvas the plot is shown on, and its pixel ratio
    double PixelRatio = 1.0;
    int PointSize = 3;
    double Hue = 0.77;             // Graphs::HueOffset as the window read it
    // What an earlier drawing left, reused when it matches the choice (null: none).
    std::shared_ptr<const Plot3DCases> Cases;
    std::shared_ptr<const Plot3DSurface> Surface;
};

// What a drawing hands back to the window.
struct Plot3DDrawn {
    std::unique_ptr<PlotClass> Plot;  // drawn and rendered; null when stopped or with no canvas
    std::shared_ptr<const Plot3DCases> Cases;
    std::shared_ptr<const Plot3DSurface> Surface; // the Scatter tab's with a fit, else null

    Plot3DDrawn();
    Plot3DDrawn(Plot3DDrawn&&) noexcept;
    Plot3DDrawn& operator=(Plot3DDrawn&&) noexcept;
    ~Plot3DDrawn();
};

// Whether cases hold the choice's variables at its revision.
bool Matches(const Plot3DCases* cases, const Plot3DChoice& choice);

// The part of model a drawing of that choice reads: the three variables (unless the cases
// it was given match it) and the colouring variable. Taken on the window thread.
DataModel Plot3DPart(const DataModel& model, const Plot3DChoice& choice);

// Draws the choice from data (a part, or the whole model); stop, when set, ends the drawing
// early with no plot.
Plot3DDrawn DrawPlot3D(const DataModel& data, const Plot3DChoice& choice, const std::atomic<bool>* stop = nullptr);

} // namespace ThreeD
