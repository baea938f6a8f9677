/*
 * Gives tests live references to the correspondence window's menus, plots and analysis results;
 * being nested, the struct may use even private members of the window.
 */
#pragma once
#include "analyses/CorrespondenceWindow.h"

// The correspondence window's controls and state, as its tests reach them.
struct CorrespondenceWindow::Access {
    // Not owned: the window must stay open while this is used.
    CorrespondenceWindow& w;
    QComboBox*& RowMenu() { return w.RowMenu; }
    QComboBox*& ColumnMenu() { return w.ColumnMenu; }
    QTabWidget*& PlotPanel() { return w.PlotPanel; }
    Canvas*& PlotCanvas() { return w.PlotCanvas; }
    std::vector<double>& eigen() { return w.eigen; }
    bool& Decomposed() { return w.Decomposed; }
    QString& Refusal() { return w.Refusal; }
    int& Analyses() { return w.Analyses; }
    TwoWayTable& table() { return w.table; }
    // Optional, so check that it holds a matrix before reading cells.
    std::optional<Matrix>& CCTEigen() { return w.CCTEigen; }
    std::optional<Matrix>& CTCEigen() { return w.CTCEigen; }
    std::unique_ptr<PlotClass>& MapPlot() { return w.MapPlot; }
    std::unique_ptr<PlotClass>& ScreePlot() { return w.ScreePlot; }
    BesideWork*& Decomposing() { return w.decomposing_; }
};
