#pragma once
#include "demos/PowerWindow.h"

// The power window's controls and state, as its tests reach them.
struct PowerWindow::Access {
    PowerWindow& w;
    PlotCanvas*& PowerPlot() { return w.PowerPlot; }
    QLabel*& nText() { return w.nText; }
    QSlider*& nSlider() { return w.nSlider; }
    QLabel*& AlphaText() { return w.AlphaText; }
    QSlider*& AlphaSlider() { return w.AlphaSlider; }
    double& ShowX() { return w.ShowX; }
};
