/*
 * Lends tests references to the window's own controls and flags; as a nested type it can reach
 * them whatever their access level.
 */
#pragma once
#include "demos/ProbabilityWindow.h"

// The continuous distribution calculator's controls and state, as its tests reach them.
struct ProbabilityWindow::Access {
    // Not owned, so an Access must not outlive its window.
    ProbabilityWindow& w;
    bool& IgnoreChange() { return w.IgnoreChange; }
    bool& StatChange() { return w.StatChange; }
    // The reference is to the window's pointer member itself, so assigning through it would
    // repoint the window, not just the caller's copy.
    QLineEdit*& PField() { return w.PField; }
    QLineEdit*& StatField() { return w.StatField; }
    QTabWidget*& ProbabilityPanel() { return w.ProbabilityPanel; }
    QComboBox*& DirectionMenu() { return w.DirectionMenu; }
    QSlider*& DFSlider() { return w.DFSlider; }
    QSlider*& ChiDFSlider() { return w.ChiDFSlider; }
    QSlider*& NumDFSlider() { return w.NumDFSlider; }
    QSlider*& DenDFSlider() { return w.DenDFSlider; }
    QSlider*& QDFSlider() { return w.QDFSlider; }
    QSlider*& GroupsSlider() { return w.GroupsSlider; }
    QLabel*& DFText() { return w.DFText; }
    QLabel*& ChiDFText() { return w.ChiDFText; }
    Canvas*& NormalCanvas() { return w.NormalCanvas; }
    Canvas*& tCanvas() { return w.tCanvas; }
    Canvas*& QCanvas() { return w.QCanvas; }
};
