#pragma once
#include "data/LabelWindow.h"
#include "plot/Canvas.h"

// The colour legend's contents, as its tests read them.
struct LabelWindow::Access {
    LabelWindow& w;
    bool& Shades() { return w.Shades; }
    int ContentHeight() const { return w.LabelCanvas->height(); }
};
