/*
 * Lets tests read and change the window's own members in place. Being nested in QQWindow, the
 * struct may reach them whatever their access, and each accessor returns a reference to the live
 * member, so an assignment through it alters the window itself. It holds a bare reference to the
 * window and must not be used after that window is gone.
 */
#pragma once
#include "plots/qq/QQWindow.h"

// The two-sample plots window's controls and state, as its tests reach them.
struct QQWindow::Access {
    QQWindow& w;
    double& Bandwidth() { return w.Bandwidth; }
    QLabel*& BandwidthText() { return w.BandwidthText; }
    double& BinSlider() { return w.BinSlider; }
    QLabel*& BinsText() { return w.BinsText; }
    Canvas*& DensityCanvas() { return w.DensityCanvas; }
    BesideWork*& Drawing() { return w.drawing_; }
    Canvas*& GlimmetCanvas() { return w.GlimmetCanvas; }
    QComboBox*& GroupMenu() { return w.GroupMenu; }
    Canvas*& HistogramCanvas() { return w.HistogramCanvas; }
    QComboBox*& KernelMenu() { return w.KernelMenu; }
    PlotCanvas*& Matrix() { return w.Matrix; }
    QLabel*& MsgText() { return w.MsgText; }
    QLabel*& MultiplierText() { return w.MultiplierText; }
    QTabWidget*& PlotPanel() { return w.PlotPanel; }
    Canvas*& RankCanvas() { return w.RankCanvas; }
    QComboBox*& ShapeMenu() { return w.ShapeMenu; }
    QComboBox*& SmirnovMenu() { return w.SmirnovMenu; }
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QComboBox*& XMenu() { return w.XMenu; }
    QComboBox*& YMenu() { return w.YMenu; }
};
