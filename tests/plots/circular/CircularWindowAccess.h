/*
 * Hands out references into the window it was built on, so a write through one changes that
 * window, which must outlive this object.
 */
#pragma once
#include "plots/circular/CircularWindow.h"

// The circular plot window's controls and drag state, as its tests reach them.
struct CircularWindow::Access {
    CircularWindow& w;
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QLineEdit*& ModulusField() { return w.ModulusField; }
    QLabel*& BinsText() { return w.BinsText; }
    QComboBox*& ShowMenu() { return w.ShowMenu; }
    QLabel*& MsgText() { return w.MsgText; }
    QLabel*& KernelText() { return w.KernelText; }
    QComboBox*& KernelMenu() { return w.KernelMenu; }
    ::PlotCanvas*& PlotCanvas() { return w.PlotCanvas; }
    BesideWork*& Drawing() { return w.drawing_; }
    // Assigning this plain double stores the value without redrawing; call DrawPlot afterwards to
    // see its effect.
    double& XSlider() { return w.XSlider; }
    double& YSlider() { return w.YSlider; }
};
