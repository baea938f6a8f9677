#pragma once
#include "demos/KochWindow.h"

// The snowflake window's controls and state, as its tests reach them.
struct KochWindow::Access {
    KochWindow& w;
    Canvas*& KochCanvas() { return w.KochCanvas; }
    QSlider*& KochSlider() { return w.KochSlider; }
};
