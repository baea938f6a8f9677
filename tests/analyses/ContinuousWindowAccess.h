/*
 * Hands tests direct references to a window's own members, which a nested struct may reach
 * whatever their access level, so a write through one changes the window itself.
 */
#pragma once
#include "analyses/ContinuousWindow.h"

// The continuous variable window's controls and state, as its tests reach them.
struct ContinuousWindow::Access {
    // Held by reference, so the window must outlive this object.
    ContinuousWindow& w;
    QTabWidget*& MethodPanel() { return w.MethodPanel; }
    QLabel*& SignText() { return w.SignText; }
    QLabel*& ResultsText() { return w.ResultsText; }
    QLabel*& SRText() { return w.SRText; }
    QLabel*& FisherText() { return w.FisherText; }
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QComboBox*& AlternativeMenu() { return w.AlternativeMenu; }
    QLineEdit*& NullField() { return w.NullField; }
    QLabel*& TimeText() { return w.TimeText; }
    double& SingleMean() { return w.SingleMean; }
    double& ResidualStandardDeviation() { return w.ResidualStandardDeviation; }
    BesideWork* Working() { return w.working_; }
};
