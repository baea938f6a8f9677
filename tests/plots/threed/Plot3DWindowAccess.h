/*
 * Opens a window's members to code outside the class: a nested type has its enclosing class's
 * access rights, and each accessor returns a reference, so tests read and change live state.
 */
#pragma once
#include "plots/threed/Plot3DWindow.h"

#include <optional>

// The trivariate plots window's controls and state, as its tests reach them.
struct Plot3DWindow::Access {
    // Not owned: the window must outlive this object.
    Plot3DWindow& w;
    ViewThreeD& View() { return w.View; }
    int& SX() { return w.SX; }
    int& SY() { return w.SY; }
    // Empty while no density is held, so check has_value() before reading the matrix.
    std::optional<Matrix>& ScatterDensity() { return w.ScatterDensity; }
    double& XSlider() { return w.XSlider; }
    // Refers to the pointer itself: assigning here repoints the window's member and leaves the
    // widget unchanged.
    QTabWidget*& PlotPanel() { return w.PlotPanel; }
    PlotCanvas*& Plot3DCanvas() { return w.Plot3DCanvas; }
    QLabel*& StaticText10() { return w.StaticText10; }
    QComboBox*& ScatterFitMenu() { return w.ScatterFitMenu; }
    Canvas*& BubbleCanvas() { return w.BubbleCanvas; }
    QLabel*& StaticText13() { return w.StaticText13; }
    QComboBox*& BubbleMenu() { return w.BubbleMenu; }
    QComboBox*& YVariableMenu() { return w.YVariableMenu; }
    QLabel*& StaticText2() { return w.StaticText2; }
    QLabel*& StaticText1() { return w.StaticText1; }
    QComboBox*& XVariableMenu() { return w.XVariableMenu; }
    QComboBox*& ZVariableMenu() { return w.ZVariableMenu; }
    QLabel*& StaticText3() { return w.StaticText3; }
    QComboBox*& YTransformMenu() { return w.YTransformMenu; }
    QComboBox*& XTransformMenu() { return w.XTransformMenu; }
    QComboBox*& ZTransformMenu() { return w.ZTransformMenu; }
};
