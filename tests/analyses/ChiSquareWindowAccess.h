/*
 * Gives tests the window's own pointers by reference, which a nested struct may do even for
 * private members; it owns nothing, so the window must outlive it.
 */
#pragma once
#include "analyses/ChiSquareWindow.h"

// The two-way tables window's controls and state, as its tests reach them.
struct ChiSquareWindow::Access {
    ChiSquareWindow& w;
    QComboBox*& RowMenu() { return w.RowMenu; }
    QComboBox*& ColumnMenu() { return w.ColumnMenu; }
    QComboBox*& ShowMenu() { return w.ShowMenu; }
    QTabWidget*& MethodPanel() { return w.MethodPanel; }
    ReportBox*& StatsBox() { return w.StatsBox; }
    QLabel*& ZText() { return w.ZText; }
    QComboBox*& SEMenu() { return w.SEMenu; }
    QComboBox*& AlternativeMenu() { return w.AlternativeMenu; }
    QLabel*& ORText() { return w.ORText; }
    QComboBox*& RatioMenu() { return w.RatioMenu; }
    QComboBox*& NumeratorMenu() { return w.NumeratorMenu; }
    // Returned by value, so a caller cannot repoint the window's member.
    BesideWork* Working() { return w.working_; }
};
