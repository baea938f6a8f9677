#pragma once
// Learn > Power: the power curve of the one-sample t test over the standardised effect 0 to
// 2 for the n and alpha of two sliders; a click in the plot marks the power at its effect.
#include "data/AppServices.h"
#include "plot/PlotDataWindow.h"
#include "windowkit/AnchoredLayout.h"

#include <QWidget>

class PlotCanvas;
class PlotClass;
class QLabel;
class QSlider;

class PowerWindow final : public QWidget, public DocumentWindow, public PlotParent {
    Q_OBJECT
public:
    explicit PowerWindow(QWidget* parent = nullptr);

    void Event_Activate() override {}
    bool MenuAction(const QString& item) override;
    void EnableMenuItems(Enabler& enable) override;
    QSize sizeHint() const override { return layout_.Designed(); }

    // Redraws the whole plot from the sliders and the mark.
    void DrawPlot() override { DrawDemo(); }
    void DrawDemo();

    PlotCanvas* PowerPlot;
    PlotClass* Plot;
    QLabel* nText;
    QSlider* nSlider;
    QLabel* AlphaText;
    QSlider* AlphaSlider;
    // The effect marked by the last click; negative: no mark.
    double ShowX = -1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PowerPlot_MouseDown(int x, int y);
    void DrawMark(int n, double alpha);

    AnchoredLayout layout_;
};
