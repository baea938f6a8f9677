#pragma once
// The plot of an analysis or graph window as tests change it: a test clears it or forces a
// margin, then checks what the window's next drawing makes of it.
#include "plot/PlotClass.h"
#include "windowkit/ChildWindow.h"

struct ChildWindow::Access {
    ChildWindow& w;
    PlotClass& Plot() { return *w.Plot; }
    // Null for a window without a plot of its own.
    PlotClass* PlotIfAny() { return w.Plot; }
};
