/*
 * Being nested in BarWindow, the struct may name its non-public members, and hands them out by
 * reference.
 */
#pragma once
#include "plots/bar/BarWindow.h"

// The categorical plots window's controls and state, as its tests reach them.
struct BarWindow::Access {
    // Not owned: the window must outlive this object.
    BarWindow& w;
    Canvas*& AreaCanvas() { return w.AreaCanvas; }
    QComboBox*& AreaMenu() { return w.AreaMenu; }
    PlotCanvas*& BarChart() { return w.BarChart; }
    BesideWork*& Drawing() { return w.drawing_; }
    QComboBox*& GroupMenu() { return w.GroupMenu; }
    // The flag itself, so assigning through it runs no window code and redraws nothing.
    bool& PlotHorizontal() { return w.PlotHorizontal; }
    QTabWidget*& PlotPanel() { return w.PlotPanel; }
    QCheckBox*& ProportionBox() { return w.ProportionBox; }
    QCheckBox*& StackBox() { return w.StackBox; }
    QComboBox*& VariableMenu() { return w.VariableMenu; }
};
