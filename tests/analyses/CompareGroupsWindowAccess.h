/*
 * Holds a reference to one window and passes out its members, so reads show the current controls
 * and results, and the window must outlive it.
 */
#pragma once
#include "analyses/CompareGroupsWindow.h"

// The compare groups window's controls and state, as its tests reach them.
struct CompareGroupsWindow::Access {
    CompareGroupsWindow& w;
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QComboBox*& GroupMenu() { return w.GroupMenu; }
    QTabWidget*& MethodPanel() { return w.MethodPanel; }
    ReportBox*& ANOVABox() { return w.ANOVABox; }
    QComboBox*& DFMenu() { return w.DFMenu; }
    QComboBox*& AlternativeMenu() { return w.AlternativeMenu; }
    QComboBox*& SumMenu() { return w.SumMenu; }
    QComboBox*& TiesMenu() { return w.TiesMenu; }
    QLabel*& RSText() { return w.RSText; }
    ReportBox*& CIBox() { return w.CIBox; }
    QComboBox*& MultipleMenu() { return w.MultipleMenu; }
    QComboBox*& WAlternativeMenu() { return w.WAlternativeMenu; }
    QLabel*& ResultsText() { return w.ResultsText; }
    QLabel*& WilcoxonText() { return w.WilcoxonText; }
    QLabel*& KWText() { return w.KWText; }
    // Indexed by level code from 1: sleep's two levels give size 3, with b's mean 2.33 at [1] and
    // a's 0.75 at [2].
    std::vector<double>& Means() { return w.Means; }
    double& ResidualStandardDeviation() { return w.ResidualStandardDeviation; }
    // A copy of the pointer, unlike the references above.
    BesideWork* Working() { return w.working_; }
};
