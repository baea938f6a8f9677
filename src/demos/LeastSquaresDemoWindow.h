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
    // Draws the points, the residuals and the lines from the controls; nothing else changes.
    void DrawDemo();

    // What the bar measures, the least-squares line's box and the two sliders' positions;
    // the points are made afresh by every window.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

private:
    // The line the sliders steer: its slope and its height at the mean of x.
    struct Line {
        double Slope, Height, XMean;
        double At(double x) const { return Slope * (x - XMean) + Height; }
    };
    Line SteeredLine() const;
    bool ShowsResiduals() const;
    // Sets the objective of the steered line and the bar that shows it.
    void ShowObjective();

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
