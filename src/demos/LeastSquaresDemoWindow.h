#pragma once
// Learn > Least-Squares: twenty random points and a line steered by two sliders, with the
// residual error or R-squared of that line shown as the length of a bar, and the
// least-squares line on request.
#include "demos/DemoWindow.h"

#include <vector>

class PlotCanvas;
class QCheckBox;
class QComboBox;
class QProgressBar;
class QSlider;

class LeastSquaresDemoWindow final : public DemoWindow {
    Q_OBJECT
public:
    LeastSquaresDemoWindow();

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    void DrawPlot() override { DrawDemo(); }
    // One complete drawing pass from the controls.
    void DrawDemo();

private:
    QComboBox* ObjectiveMenu;
    QProgressBar* ResidualBar;
    QCheckBox* LSCheck;
    PlotCanvas* ScatterPlot;
    QSlider* InterceptSlider;
    QSlider* SlopeSlider;
    // The points, used from index 1, made once at opening.
    std::vector<double> X;
    std::vector<double> Y;
    double XMean = 0, YMean = 0, SSQ = 0;
    // The objective of the last pass, before the bar limits it (below 0 when the line fits
    // worse than the mean line).
    int Objective = 0;
};
