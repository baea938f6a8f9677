#pragma once
// Learn > Power: the power curve of the one-sample t test over the standardised effect 0 to
// 2 for the n and alpha of two sliders; a click in the plot marks the power at its effect.
#include "demos/DemoWindow.h"

class PlotCanvas;
class QLabel;
class QSlider;

class PowerWindow final : public DemoWindow {
    Q_OBJECT
public:
    PowerWindow();

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // Redraws the whole plot from the sliders and the mark.
    void DrawPlot() override { DrawDemo(); }
    void DrawDemo();

    // n, alpha and the effect marked by a click (null for none).
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

private:
    PlotCanvas* PowerPlot;
    QLabel* nText;
    QSlider* nSlider;
    QLabel* AlphaText;
    QSlider* AlphaSlider;
    // The effect marked by the last click; negative: no mark.
    double ShowX = -1;

    void PowerPlot_MouseDown(int x, int y);
    void DrawMark(int n, double alpha);
};
