/*
 * Lets tests read and set a window's own members, private ones included, because a nested struct
 * has its class's access.
 */
#pragma once
#include "analyses/TwoWayAnovaWindow.h"

// The two-way ANOVA window's controls and state, as its tests reach them.
struct TwoWayAnovaWindow::Access {
    // Borrowed, so the window must outlive this object.
    TwoWayAnovaWindow& w;
    ReportBox*& ANOVABox() { return w.ANOVABox; }
    QLabel*& RowsText() { return w.RowsText; }
    QComboBox*& RowTypeMenu() { return w.RowTypeMenu; }
    QComboBox*& ColumnTypeMenu() { return w.ColumnTypeMenu; }
    QLabel*& ColumnsText() { return w.ColumnsText; }
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QComboBox*& RowsMenu() { return w.RowsMenu; }
    QComboBox*& ColumnsMenu() { return w.ColumnsMenu; }
    double& ResidualStandardDeviation() { return w.ResidualStandardDeviation; }
    // Returned by value, so unlike the references above it cannot reseat the member.
    BesideWork* Working() { return w.working_; }
};
