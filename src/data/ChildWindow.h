#pragma once
// The base of every analysis and graph window (and of some editing and demonstration
// windows): a window bound to one data window. A registered child's ChildID is its index in
// its data window's Children; its close clears that entry, so the data window neither
// updates nor closes it again.
#include "data/AppServices.h"
#include "plot/PlotDataWindow.h"

#include <QPointer>
#include <QWidget>

class DataWindow;
class PlotClass;

// A child window is the PlotParent of its plot canvas: the canvas asks it to redraw after a
// change of point size.
class ChildWindow : public QWidget, public DocumentWindow, public PlotParent {
    Q_OBJECT
public:
    explicit ChildWindow(QWidget* parent = nullptr);
    ~ChildWindow() override;

    int ChildID = 0;
    QPointer<DataWindow> DataSet;
    // The plot of a window that draws; owned by the derived window through its canvas.
    PlotClass* Plot = nullptr;
    // While false, the window's computing and drawing routines return at once.
    bool AllowPlot = false;

    // Recompute and redraw from the data window's current state. Nothing in the base.
    virtual void UpdateWindow() {}
    // Redraw the plot. Nothing in the base.
    void DrawPlot() override {}

    // Takes the front data window as DataSet; with none, shows "Could not get front data
    // window." and returns false (the caller then closes the window).
    bool TakeFrontDataWindow();
    // The UpdateChild flag of this child, lowered when it was raised: true when the window
    // must refresh (flag children call it on activation).
    bool TakeUpdateFlag();

    // DocumentWindow: activation hands the front data-window role to DataSet; the base has
    // no menu handlers of its own.
    void Event_Activate() override;
    bool MenuAction(const QString& item) override;
    void EnableMenuItems(Enabler& enable) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Clears this child's entry in its data window's Children.
    void Unregister();
};
