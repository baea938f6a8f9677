#pragma once
// The base of the demonstration windows that belong to no data window: a document window
// of a designed size, fixed or the smallest it may be made, in the one small window font,
// whose controls keep their anchored places (made as much wider as their texts need, the
// window with them), which goes away when closed, and whose File > Close, Edit > Copy and
// File > Save act on the plot it drew last.
#include "data/AppServices.h"
#include "plot/PlotDataWindow.h"
#include "windowkit/AnchoredLayout.h"

#include <QWidget>

#include <memory>

class Canvas;
class PlotCanvas;
class PlotClass;
class QSlider;

class DemoWindow : public QWidget, public DocumentWindow, public PlotParent {
    Q_OBJECT
public:
    ~DemoWindow() override;

    // The plot Edit > Copy and File > Save act on; none: the window offers Close alone.
    PlotClass* Plot() const { return plot_; }

    QSize sizeHint() const final { return layout_.Needed(); }

    // DocumentWindow: activation concerns no data window; Close, Copy and Save are served
    // here (Copy and Save only once a plot exists).
    void Event_Activate() override {}
    bool MenuAction(Command command) override;
    void EnableMenuItems(Enabler& enable) override;
    // PlotParent: the redraw a plot canvas asks for after a point-size key; none here.
    void DrawPlot() override {}

protected:
    static constexpr int Left = AnchoredLayout::Left;
    static constexpr int Top = AnchoredLayout::Top;
    static constexpr int Right = AnchoredLayout::Right;
    static constexpr int Bottom = AnchoredLayout::Bottom;

    enum class Sizing { Fixed, Resizable };
    DemoWindow(const QString& title, QSize designed, Sizing sizing = Sizing::Resizable);

    void Place(QWidget* control, QRect designed, int anchors) { layout_.Place(control, designed, anchors); }
    // A horizontal slider at its designed place, moving by 1 per arrow step and 20 per page
    // step, that reports every value while it is dragged.
    QSlider* MakeSlider(int low, int high, int initial, QRect designed, int anchors = Left | Top);
    // A plot canvas that redraws through this window; its plot becomes Plot().
    PlotCanvas* MakePlotCanvas();
    // Replaces the window's own plot by a fresh one on the canvas, which becomes Plot().
    PlotClass& NewPlot(Canvas* canvas);

    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    AnchoredLayout layout_;
    PlotClass* plot_ = nullptr;
    std::unique_ptr<PlotClass> ownPlot_;
};
