#pragma once
// Learn > Least-Squares Outliers: twenty points near a line with their least-squares line;
// dragging anywhere on the canvas moves the red point 20 to the pointer and refits.
#include "demos/DemoWindow.h"

#include <vector>

class PlotCanvas;

class OutlierWindow final : public DemoWindow {
    Q_OBJECT
public:
    OutlierWindow();

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    void DrawPlot() override { DrawDemo(); }
    void DrawDemo();

    // Where the user dragged the red point, in the plot's units (null before a drag); the
    // other points are made afresh by every window.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PlotCanvas* ScatterPlot;
    // The points, used from index 1; point 20 is the one that moves.
    std::vector<double> PX;
    std::vector<double> PY;
    // The vertical range of the points as made, fixed for the life of the window.
    double Ymax = 0, YMin = 0;

    void ScatterPlot_MouseDrag(int x, int y);

    bool drawn_ = false; // a pass has set the plot rectangle that drags map with
    bool dragged_ = false; // the red point stands where the user put it
};
