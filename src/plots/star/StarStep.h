#pragma once
// One drawing of the multivariate plots window as a pure step: the window's choices and the
// fields GetRanges left as one value (StarChoice, read on the window thread), the part of the
// data model the pages read (StarPart) and the drawing itself (DrawStar): the page in front,
// or the sentence that stands in its place, drawn on a plot made off screen and rendered (the
// matrix "Faster" into a bitmap of its own). The step touches no widget and nothing of the
// document, so it runs beside the window on a large table and at once on a small one, alike.
#include "model/DataModel.h"
#include "plots/star/ChiSquareDistances.h"
#include "plots/star/MatrixPlot.h"
#include "plots/star/PageNeeds.h"
#include "plots/star/StarFields.h"
#include "plots/star/StarGlyphs.h"

#include <QImage>
#include <QSize>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class PlotClass;

namespace Multivariate {

// The pages, in the window's order.
enum class StarPage { Matrix, Scatter, Star, Chi, Curve };
// The curves of the Curve page in the order of its popup, which offers the first two.
enum class CurveKind { Parallel, Andrews, Repeated };

// The Chi page's points for one state of the fields (none: nothing the page can plot).
using ChiPointsOf = std::optional<ChiSquarePoints>;

// Everything a drawing reads besides the data.
struct StarChoice {
    StarPage Page = StarPage::Matrix;
    StarFields Fields;              // as GetRanges and the radial plot's gestures left them
    MatrixOptions Matrix;           // the Matrix page's; its canvas size is every page's
    GlyphShape Shape = GlyphShape::Star;
    int Emphasised = 0;             // the continuous variable chosen in the list; 0 for none
    std::vector<int> SelectedRows;  // the glyphs' observations that are selected, ascending
    int Curve = 0;                  // the Curve popup's place (CurveKind); another draws nothing
    int PointSize = 3;
    bool Symbols = false;
    double Hue = 0.77;              // Graphs::HueOffset as the window read it
    // The Chi page's points for these fields, when a drawing before found them (null: none).
    std::shared_ptr<const ChiPointsOf> Chi;
};

// What a drawing hands back to the window.
struct StarDrawn {
    // Drawn and rendered (with "Faster", only the hit list of the matrix's points, which the
    // window's plot takes while it keeps its shapes); null when
    // stopped or when nothing was drawn (a curve the popup does not offer).
    std::unique_ptr<PlotClass> Plot;
    QImage Picture;                 // the matrix drawn "Faster"; null otherwise
    std::array<int, 3> N{};         // the grid of the glyphs drawn (the Star page's)
    std::shared_ptr<const ChiPointsOf> Chi; // the Chi page's points, found or handed in

    StarDrawn();
    StarDrawn(StarDrawn&&) noexcept;
    StarDrawn& operator=(StarDrawn&&) noexcept;
    ~StarDrawn();
};

// What the page needs of the ticked variables to draw.
PageNeeds NeedsOf(StarPage page, int curve);

// The part of model a drawing of that choice reads: the plotted variables and the colouring
// variable. Taken on the window thread.
DataModel StarPart(const DataModel& model, const StarChoice& choice);

// Draws the choice from data (a part, or the whole model); stop, when set, ends the drawing
// early with no plot.
StarDrawn DrawStar(const DataModel& data, const StarChoice& choice, const std::atomic<bool>* stop = nullptr);

} // namespace Multivariate
