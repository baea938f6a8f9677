#pragma once
// Learn > Correlation: eighty points made once, their heights mixed with their horizontal
// offsets by the slider's weight rho, and the sample correlation of what is drawn.
#include "data/AppServices.h"
#include "plot/PlotDataWindow.h"

#include <QWidget>

#include <vector>

class PlotCanvas;
class PlotClass;
class QLabel;
class QSlider;

class CorrelationWindow final : public QWidget, public DocumentWindow, public PlotParent {
    Q_OBJECT
public:
    explicit CorrelationWindow(QWidget* parent = nullptr);

    void Event_Activate() override {}
    bool MenuAction(const QString& item) override;
    void EnableMenuItems(Enabler& enable) override;

    // One drawing pass for the slider's value.
    void DrawPlot() override { GeneratePoints(); }
    void GeneratePoints();

    QLabel* CorrelationText;
    QSlider* CorrelationSlider;
    PlotCanvas* CorrelationCanvas;
    PlotClass* Plot;
    // Horizontal offsets and vertical noise of the points, used from index 1 (80 points).
    std::vector<int> X;
    std::vector<int> Y;
};
