#pragma once
// The labels of the points of a scatter (a correspondence map's levels, the ends of a
// projection's variable axes), written so that no two run into each other. A label goes to
// the first of eight places around its point (under, over, beside, at the corners) whose box
// meets no label written before and lies inside the picture; failing those, to the same
// places a line's height further out, joined to its point by a thin grey leader; failing
// those too, it is left out. The search is bounded: sixteen places a label, each checked
// against the labels already in the cells of a coarse grid that its box covers.
#include <QRectF>
#include <QString>

#include <vector>

class PlotClass;

class PointLabels {
public:
    // Where a label is tried first: centred under its point, or beside it on the right or
    // on the left (vertically centred on it); the other places follow in a fixed order.
    enum class First { Below, Right, Left };

    // Labels written into the plot's picture as it now stands (its size).
    explicit PointLabels(PlotClass& plot);

    // Writes text (shortened visibly when wider than the picture) near the point at pixel
    // (x, y) in the plot's label size and current colour; false when it was left out.
    bool Write(const QString& text, double x, double y, First first = First::Below);

    int LeftOut() const { return leftOut_; }

private:
    bool Clear(const QRectF& box) const;
    void Take(const QRectF& box);
    // The grid cells a box covers, clamped to the grid.
    void CellsOf(const QRectF& box, int& left, int& top, int& right, int& bottom) const;

    PlotClass& plot_;
    double width_, height_;   // the picture's size; 0 when it has none yet
    double ascent_, descent_; // of the label font
    int columns_ = 1, rows_ = 1;
    std::vector<QRectF> placed_;
    std::vector<std::vector<int>> cells_; // the placed boxes in each cell, row by row
    int leftOut_ = 0;
};
