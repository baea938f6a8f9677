/*
 * Hands out the window's controls and numbers by reference, so a test can move a slider or
 * overwrite the points in place; it holds a reference to the window, which must therefore outlive
 * it.
 */
#pragma once
#include "demos/LeastSquaresDemoWindow.h"

// The least-squares window's controls and state, as its tests reach them.
struct LeastSquaresDemoWindow::Access {
    LeastSquaresDemoWindow& w;
    QComboBox*& ObjectiveMenu() { return w.ObjectiveMenu; }
    QProgressBar*& ResidualBar() { return w.ResidualBar; }
    QCheckBox*& LSCheck() { return w.LSCheck; }
    QSlider*& InterceptSlider() { return w.InterceptSlider; }
    QSlider*& SlopeSlider() { return w.SlopeSlider; }
    std::vector<double>& X() { return w.X; }
    std::vector<double>& Y() { return w.Y; }
    double& XMean() { return w.XMean; }
    int& Objective() { return w.Objective; }
    double& YMean() { return w.YMean; }
    double& SSQ() { return w.SSQ; }
};
