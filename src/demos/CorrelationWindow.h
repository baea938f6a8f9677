#pragma once
// Learn > Correlation: eighty points made once, their heights mixed with their horizontal
// offsets by the slider's weight rho, and the sample correlation of what is drawn.
#include "demos/DemoWindow.h"

#include <vector>

class PlotCanvas;
class QLabel;
class QSlider;

class CorrelationWindow final : public DemoWindow {
    Q_OBJECT
public:
    CorrelationWindow();

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // One drawing pass for the slider's value.
    void DrawPlot() override { GeneratePoints(); }

    // The slider's rho; the points are made afresh by every window.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;
    void GeneratePoints();

private:
    QLabel* CorrelationText;
    QSlider* CorrelationSlider;
    PlotCanvas* CorrelationCanvas;
    // Horizontal offsets and vertical noise of the points, used from index 1 (80 points).
    std::vector<int> X;
    std::vector<int> Y;
};
