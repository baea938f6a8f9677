/*
 * Hands out references to the window's own control pointers, which it may reach as a nested
 * struct; it owns nothing, so the window must outlive it.
 */
#pragma once
#include "demos/DiscreteWindow.h"

// The probability calculator's controls and state, as its tests reach them.
struct DiscreteWindow::Access {
    DiscreteWindow& w;
    QTabWidget*& DistributionPanel() { return w.DistributionPanel; }
    QLineEdit*& NField() { return w.NField; }
    QLineEdit*& PField() { return w.PField; }
    QLineEdit*& XField() { return w.XField; }
    QLineEdit*& LambdaField() { return w.LambdaField; }
    QLineEdit*& PoissonXField() { return w.PoissonXField; }
    QLabel*& ExactText() { return w.ExactText; }
    QLabel*& GText() { return w.GText; }
    QLabel*& LText() { return w.LText; }
};
