#pragma once
// A canvas that owns its plot and lets the user set the plot's point size from the keys:
// a digit sets it, "+" raises it (at most 12), "-" lowers it (at least 0); then the window
// that draws the plot (Parent) redraws it.
#include "plot/Canvas.h"

#include <memory>

class PlotClass;
class PlotParent;

class PlotCanvas : public Canvas {
    Q_OBJECT
public:
    explicit PlotCanvas(QWidget* parent = nullptr);
    ~PlotCanvas() override;

    std::unique_ptr<PlotClass> Plot;
    PlotParent* Parent = nullptr; // set by the window that draws the plot

    // Applies the point-size keys; returns false for every key, handled or not.
    bool Event_KeyDown(const QString& key);
    // Shows the plot's finished picture without rebuilding it.
    void DisplayPlot();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
