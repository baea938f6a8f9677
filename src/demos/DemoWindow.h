#pragma once
// The base of the demonstration windows that belong to no data window: a document window
// of a designed size (the smallest it may be made) whose controls keep their anchored
// places, and whose File > Close, Edit > Copy and File > Save act on the plot it drew last.
#include "data/AppServices.h"
#include "windowkit/AnchoredLayout.h"

#include <QWidget>

#include <memory>

class Canvas;
class PlotClass;
class QSlider;

class DemoWindow : public QWidget, public DocumentWindow {
    Q_OBJECT
public:
    ~DemoWindow() override;

    // The plot drawn last, whichever canvas it was drawn for; none before the first drawing.
    std::unique_ptr<PlotClass> Plot;

    QSize sizeHint() const final { return layout_.Designed(); }

    // DocumentWindow: activation concerns no data window; Close, Copy and Save are served
    // here (Copy and Save only once a plot exists).
    void Event_Activate() override {}
    bool MenuAction(const QString& item) override;
    void EnableMenuItems(Enabler& enable) override;

protected:
    static constexpr int Left = AnchoredLayout::Left;
    static constexpr int Top = AnchoredLayout::Top;
    static constexpr int Right = AnchoredLayout::Right;
    static constexpr int Bottom = AnchoredLayout::Bottom;

    DemoWindow(const QString& title, QSize designed);

    void Place(QWidget* control, QRect designed, int anchors) { layout_.Place(control, designed, anchors); }
    // A horizontal slider placed at the top left, moving by 1 per arrow step and 20 per
    // page step, that reports every value while it is dragged.
    QSlider* MakeSlider(int low, int high, int initial, QRect designed);
    // Replaces Plot by a fresh plot on the canvas, the previous one released.
    PlotClass& NewPlot(Canvas* canvas);

    void resizeEvent(QResizeEvent* event) override;

private:
    AnchoredLayout layout_;
};
