/*
 * Gives tests direct references to a ScatterWindow's own members, so they can read its state and
 * change it in place. Being nested in the window, it has the access rights of the window's own
 * methods.
 */
#pragma once
#include "plots/scatter/ScatterWindow.h"
#include "beside/BesideWork.h"

// The bivariate plots window's controls and state, as its tests reach them.
struct ScatterWindow::Access {
    // Borrowed, not owned: an Access must not be used after its window is destroyed.
    ScatterWindow& w;
    QLabel*& AlphaText() { return w.AlphaText; }
    QLabel*& BandwidthText() { return w.BandwidthText; }
    ScatterCurves::BootstrapCurves& BootstrapCurves() { return w.BootstrapCurves; }
    QComboBox*& Curve() { return w.Curve; }
    BesideWork*& Drawing() { return w.drawing_; }
    Canvas*& DensityCanvas() { return w.DensityCanvas; }
    PlotCanvas*& ScatterCanvas() { return w.ScatterCanvas; }
    QComboBox*& DensityMenu() { return w.DensityMenu; }
    QComboBox*& IntervalsMenu() { return w.IntervalsMenu; }
    QLabel*& IntervalsText() { return w.IntervalsText; }
    QLabel*& MsgText() { return w.MsgText; }
    QTabWidget*& PlotPanel() { return w.PlotPanel; }
    bool& UpdateDensity() { return w.UpdateDensity; }
    // Assigning through this reference only stores the number; the assignment itself redraws
    // nothing.
    double& XSlider() { return w.XSlider; }
    QComboBox*& XTransformMenu() { return w.XTransformMenu; }
    QComboBox*& XVariableMenu() { return w.XVariableMenu; }
    double& YSlider() { return w.YSlider; }
    QComboBox*& YTransformMenu() { return w.YTransformMenu; }
    QComboBox*& YVariableMenu() { return w.YVariableMenu; }
    bool& ZeroXVariability() { return w.ZeroXVariability; }
    // The reference shows later rebuilds of the grid too, so copy it to compare before and after.
    KernelDensityEstimation::Grid& kTransformColourDensity() { return w.kTransformColourDensity; }
    KernelDensityEstimation::Grid& kTransformDensity() { return w.kTransformDensity; }
};
