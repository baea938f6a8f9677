/*
 * Lends tests a window's own members by reference through a nested struct, so an Access must not
 * outlive its window.
 */
#pragma once
#include "analyses/CategoricalWindow.h"

// The categorical variable window's controls and state, as its tests reach them.
struct CategoricalWindow::Access {
    CategoricalWindow& w;
    // Entry 0 belongs to no level, so PR()[r] goes with list row r, below the headings: three
    // equal levels give 0, 1/3, 1/3, 1/3.
    std::vector<double>& PR() { return w.PR; }
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QTabWidget*& MethodPanel() { return w.MethodPanel; }
    ProbabilityBox*& StatsBox() { return w.StatsBox; }
    QLabel*& ZText() { return w.ZText; }
    QComboBox*& ShowMenu() { return w.ShowMenu; }
    QLabel*& TestText() { return w.TestText; }
    QLineEdit*& TestField() { return w.TestField; }
    QComboBox*& SEMenu() { return w.SEMenu; }
    QComboBox*& AlternativeMenu() { return w.AlternativeMenu; }
    BesideWork* Working() { return w.working_; }
};
