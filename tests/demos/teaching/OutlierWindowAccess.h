#pragma once
#include "demos/OutlierWindow.h"

// The least-squares outliers window's controls and state, as its tests reach them.
struct OutlierWindow::Access {
    OutlierWindow& w;
    PlotCanvas*& ScatterPlot() { return w.ScatterPlot; }
    std::vector<double>& PX() { return w.PX; }
    std::vector<double>& PY() { return w.PY; }
    double& Ymax() { return w.Ymax; }
    double& YMin() { return w.YMin; }
};
