/*
 * Nested in EffectsWindow, so it reaches members closed to other code; most come back as
 * references, letting a test set them as well as read them.
 */
#pragma once
#include "plots/effects/EffectsWindow.h"

// The factor plots window's controls and jitter state, as its tests reach them.
struct EffectsWindow::Access {
    // Not owned: the window must outlive this object.
    EffectsWindow& w;
    int& JitterSlider() { return w.JitterSlider; }
    int& SX() { return w.SX; }
    QTabWidget*& PlotPanel() { return w.PlotPanel; }
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QLabel*& MainText() { return w.MainText; }
    QComboBox*& GroupMenu() { return w.GroupMenu; }
    Canvas*& EffectsPlot() { return w.EffectsPlot; }
    Canvas*& FactorsCanvas() { return w.FactorsCanvas; }
    QCheckBox*& OrderBox() { return w.OrderBox; }
    QComboBox*& BarMenu() { return w.BarMenu; }
    // Read-only; tests index its Slot by level code, from 1.
    const Effects::SlotLayout& Slots() { return w.slots_; }
    BesideWork* Drawing() { return w.drawing_; }
};
