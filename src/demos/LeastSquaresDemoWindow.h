#pragma once
// Learn > Least-Squares: twenty random points and a line steered by two sliders, with the
// residual error or R-squared of that line shown as the length of a bar, and the
// least-squares line on request.
#include "data/AppServices.h"
#include "plot/PlotDataWindow.h"
#include "windowkit/AnchoredLayout.h"

#include <QWidget>

#include <vector>

class PlotCanvas;
class PlotClass;
class QCheckBox;
class QComboBox;
class QProgressBar;
class QSlider;

class LeastSquaresDemoWindow final : public QWidget, public DocumentWindow, public PlotParent {
    Q_OBJECT
public:
    explicit LeastSquaresDemoWindow(QWidget* parent = nullptr);

    void Event_Activate() override {}
    bool MenuAction(const QString& item) override;
    void EnableMenuItems(Enabler& enable) override;
    QSize sizeHint() const override { return layout_.Designed(); }

    void DrawPlot() override { DrawDemo(); }
    // One complete drawing pass from the controls.
    void DrawDemo();

    QComboBox* ObjectiveMenu;
    QProgressBar* ResidualBar;
    QCheckBox* LSCheck;
    PlotCanvas* ScatterPlot;
    QSlider* InterceptSlider;
    QSlider* SlopeSlider;
    PlotClass* Plot;
    // The points, used from index 1, made once at opening.
    std::vector<double> X;
    std::vector<double> Y;
    double XMean = 0, YMean = 0, SSQ = 0;
    // The objective of the last pass, before the bar limits it (below 0 when the line fits
    // worse than the mean line).
    int Objective = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AnchoredLayout layout_;
};
