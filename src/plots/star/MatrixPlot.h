#pragma once
// The Matrix page of the multivariate plots window: a scatterplot matrix of the plotted
// variables on a canvas, names on the diagonal, each other cell plotting the in-slice pairs
// of its two variables scaled to the cell, optionally shaded by the size of their
// correlation or showing that correlation in place of the points. Drawn either on the plot
// (blended points, a picture Copy and Save can take) or, "Faster", straight into a bitmap;
// in both ways the plot's hit list holds one entry per drawn point. A cell draws only the last
// of the pairs that fall on one pixel, which covers the others: its work and its shapes are
// bounded by its pixels, not by the rows.
#include <QSize>

class DataModel;
class PlotClass;
class QImage;
struct StarFields;

namespace Multivariate {

enum class CorrelationKind { None, Pearson, Spearman };

struct MatrixOptions {
    CorrelationKind Correlation = CorrelationKind::None;
    bool Plotless = false; // the correlation value in place of the points
    bool Faster = false;   // into the bitmap, opaque, with no retained shapes
    QSize Canvas;
    double PixelRatio = 1.0; // the canvas's device pixel ratio, for the fast bitmap
};

// The cells for `count` variables on a canvas: whole-pixel width and height, and the
// offsets that centre the grid.
struct MatrixGeometry {
    MatrixGeometry(QSize canvas, int count);
    int CellWidth = 0;
    int CellHeight = 0;
    int OffsetX = 0;
    int OffsetY = 0;
};

// The correlation of the cell of continuous variables a (across) and b (up): of their
// pairs inside the slice, Pearson's or Spearman's on average ranks, each pair counted its
// row's count while the data set's counts are in force (that of the pairs repeated so); NaN
// for None and where it is not defined (fewer than two observations, an axis without spread).
double CellCorrelation(const DataModel& data, int a, int b, CorrelationKind kind);

// Grey level (0 black .. 255 white) that shades a cell of correlation r: darker for a
// larger |r|.
int CorrelationGrey(double r);

// Draws the matrix. The vector way clears and redraws the plot; the fast way renews
// `picture` (made anew at the canvas's size and pixel ratio when it has others) and only
// the plot's hit list.
void DrawMatrixPlot(PlotClass& plot, const DataModel& data, const StarFields& star, const MatrixOptions& options,
                    QImage& picture);

} // namespace Multivariate
