/*
 * Wraps a live statistics window and hands out its own control pointers by reference, so nothing
 * here holds a copy that could go stale.
 */
#pragma once
#include "analyses/StatsWindow.h"

// The statistics window's controls and state, as its tests reach them.
struct StatsWindow::Access {
    // Borrowed, not owned: the window must outlive this object and the references taken through
    // it.
    StatsWindow& w;
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QComboBox*& GroupMenu() { return w.GroupMenu; }
    ReportBox*& StatsBox() { return w.StatsBox; }
    QComboBox*& ProportionsMenu() { return w.ProportionsMenu; }
    QLabel*& ProportionsText() { return w.ProportionsText; }
    QLabel*& ShowText() { return w.ShowText; }
    QComboBox*& ShowMenu() { return w.ShowMenu; }
    QComboBox*& MethodMenu() { return w.MethodMenu; }
    BesideWork* Working() { return w.working_; }
    void Refresh() { w.Refresh(); }
};
