/*
 * Wraps a reference to a regression window and, being nested in its class, reaches members other
 * code cannot. Controls and the solution come back by reference, so each call shows what the
 * window holds at that moment; the wrapper owns nothing and must not outlive the window.
 */
#pragma once
#include "analyses/RegressionWindow.h"

// The regression window's controls and state, as its tests reach them.
struct RegressionWindow::Access {
    RegressionWindow& w;
    QTabWidget*& MethodPanel() { return w.MethodPanel; }
    ReportBox*& ANOVABox() { return w.ANOVABox; }
    QLabel*& RSText() { return w.RSText; }
    QLabel*& PredictText() { return w.PredictText; }
    QLineEdit*& PredictField() { return w.PredictField; }
    ReportBox*& FitBox() { return w.FitBox; }
    QLabel*& SText() { return w.SText; }
    QPlainTextEdit*& PredictionField() { return w.PredictionField; }
    QLabel*& FitText() { return w.FitText; }
    QComboBox*& ResponseMenu() { return w.ResponseMenu; }
    QComboBox*& PredictorMenu() { return w.PredictorMenu; }
    QComboBox*& FitMenu() { return w.FitMenu; }
    std::optional<RegressionSolution>& Solution() { return w.Solution; }
    BesideWork* Working() { return w.working_; }
};
