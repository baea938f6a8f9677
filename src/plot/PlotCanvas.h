#pragma once
// A canvas that owns its plot and lets the user set the plot's point size from the keys:
// a digit sets it, "+" raises it (at most 12), "-" lowers it (at least 0); then the window
// that draws the plot (bound with BindParent) redraws it.
#include "plot/Canvas.h"

#include <memory>

class PlotClass;
class PlotParent;

class PlotCanvas : public Canvas {
    Q_OBJECT
public:
    explicit PlotCanvas(QWidget* parent = nullptr);
    ~PlotCanvas() override;

    // The plot the canvas shows, made with it and kept as long as it lives.
    PlotClass* Plot() { return plot_.get(); }
    const PlotClass* Plot() const { return plot_.get(); }
    // Names the window that draws the plot: the point-size keys ask it to redraw.
    void BindParent(PlotParent* window) { parent_ = window; }

    // Applies the point-size keys; returns false for every key, handled or not.
    bool Event_KeyDown(const QString& key);
    // Shows the plot's finished picture without rebuilding it.
    void DisplayPlot();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const std::unique_ptr<PlotClass> plot_;
    PlotParent* parent_ = nullptr;
};
