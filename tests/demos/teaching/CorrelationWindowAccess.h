#pragma once
#include "demos/CorrelationWindow.h"

// The correlation window's controls and state, as its tests reach them.
struct CorrelationWindow::Access {
    CorrelationWindow& w;
    QLabel*& CorrelationText() { return w.CorrelationText; }
    QSlider*& CorrelationSlider() { return w.CorrelationSlider; }
    std::vector<int>& X() { return w.X; }
    std::vector<int>& Y() { return w.Y; }
};
