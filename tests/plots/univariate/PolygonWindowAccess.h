/*
 * Opens the window's own members to tests through a nested struct, which may read what is private
 * to the class enclosing it. Apart from the tab caption, the accessors return references to the
 * members themselves, so a test sees the present state and can also overwrite it. Setting a number
 * or flag this way runs no code of the window, whereas changing a widget sends its usual signals.
 */
#pragma once
#include "plots/univariate/PolygonWindow.h"

#include <QTabWidget>

// The univariate plots window's controls and state, as its tests reach them.
struct PolygonWindow::Access {
    // Bound to one window and not owning it: after that window is closed or replaced, a new Access
    // must be made.
    PolygonWindow& w;
    // The caption of the tab in front.
    QString CurrentTab() { return w.PlotPanel->tabText(w.PlotPanel->currentIndex()); }
    double& Bandwidth() { return w.Bandwidth; }
    QLabel*& BandwidthText() { return w.BandwidthText; }
    double& BinSlider() { return w.BinSlider; }
    double& Bins() { return w.Bins; }
    QLabel*& BinsText() { return w.BinsText; }
    Canvas*& BoxCanvas() { return w.BoxCanvas; }
    QComboBox*& ClusterMenu() { return w.ClusterMenu; }
    QCheckBox*& CumulativeBox() { return w.CumulativeBox; }
    BesideWork*& Drawing() { return w.drawing_; }
    Canvas*& DensityCanvas() { return w.DensityCanvas; }
    QComboBox*& DensityMenu() { return w.DensityMenu; }
    QComboBox*& DisplayMenu() { return w.DisplayMenu; }
    PlotCanvas*& DotCanvas() { return w.DotCanvas; }
    QComboBox*& ErrorMenu() { return w.ErrorMenu; }
    QComboBox*& FitMenu() { return w.FitMenu; }
    bool& Framed() { return w.Framed; }
    std::vector<double>& GCounts() { return w.GCounts; }
    int& GID() { return w.GID; }
    bool& Gridded() { return w.Gridded; }
    QComboBox*& GroupMenu() { return w.GroupMenu; }
    int& Groups() { return w.Groups; }
    Canvas*& HistogramCanvas() { return w.HistogramCanvas; }
    QCheckBox*& IntegerBox() { return w.IntegerBox; }
    int& JitterSlider() { return w.JitterSlider; }
    QComboBox*& KernelMenu() { return w.KernelMenu; }
    QString& Label() { return w.Label; }
    double& LambdaSlider() { return w.LambdaSlider; }
    QLabel*& LambdaText() { return w.LambdaText; }
    Canvas*& NormalCanvas() { return w.NormalCanvas; }
    QCheckBox*& NotchBox() { return w.NotchBox; }
    QCheckBox*& OrderBox() { return w.OrderBox; }
    bool& PlotHorizontal() { return w.PlotHorizontal; }
    QTabWidget*& PlotPanel() { return w.PlotPanel; }
    QComboBox*& QuantileMenu() { return w.QuantileMenu; }
    bool& ReverseOrder() { return w.ReverseOrder; }
    int& SX() { return w.SX; }
    QLabel*& SplitText() { return w.SplitText; }
    QCheckBox*& StackBox() { return w.StackBox; }
    QComboBox*& TransformMenu() { return w.TransformMenu; }
    QLabel*& TukeyRText() { return w.TukeyRText; }
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QCheckBox*& WidthBox() { return w.WidthBox; }
    // The window keeps ownership; tests dereference this, and moving from it would take the plot
    // away from the window.
    std::unique_ptr<PlotClass>& WindowPlot() { return w.WindowPlot; }
    // The values left after the transform: nine rows with -3 and -100 among them give an upper
    // bound of 7 under "Ln". Copy the vector to compare it across a redraw, as the reference
    // follows the change.
    std::vector<double>& X() { return w.X; }
};
