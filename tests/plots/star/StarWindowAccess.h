/*
 * Gives tests direct references to a window's own members: as a nested type of StarWindow it may
 * name even non-public ones, and since nothing is copied, a write through an accessor changes the
 * live window without any redraw or signal.
 */
#pragma once
#include "plots/star/StarWindow.h"

#include <array>
#include <vector>

// The multivariate plots window's controls and state, as its tests reach them.
struct StarWindow::Access {
    // Held by reference, not owned, so the window must outlive whatever is read through it;
    // references already handed out stay good after a temporary Access ends, as they refer to the
    // window's members.
    StarWindow& w;
    ChernoffControlWindow*& ChernoffMapWindow() { return w.ChernoffMapWindow; }
    QImage& MatrixPicture() { return w.MatrixPicture; }
    QTabWidget*& PlotPanel() { return w.PlotPanel; }
    Canvas*& VectorCanvas() { return w.VectorCanvas; }
    PlotCanvas*& StarCanvas() { return w.StarCanvas; }
    Canvas*& MatrixCanvas() { return w.MatrixCanvas; }
    Canvas*& ChiSquareCanvas() { return w.ChiSquareCanvas; }
    QComboBox*& ShapeMenu() { return w.ShapeMenu; }
    QComboBox*& CurveMenu() { return w.CurveMenu; }
    QComboBox*& CorrelationMenu() { return w.CorrelationMenu; }
    QCheckBox*& FastBox() { return w.FastBox; }
    QCheckBox*& PlotlessBox() { return w.PlotlessBox; }
    VariableCheckList*& SelectBox() { return w.SelectBox; }
    std::vector<int>& Order() { return w.Order; }
    std::vector<QString>& VariableName() { return w.VariableName; }
    std::vector<double>& Maxs() { return w.Maxs; }
    int& Cts() { return w.Cts; }
    std::vector<int>& P() { return w.P; }
    std::vector<double>& Rotation() { return w.Rotation; }
    std::array<int, 3>& N() { return w.N; }
    double& Zoom() { return w.Zoom; }
    double& Rotate() { return w.Rotate; }
};
