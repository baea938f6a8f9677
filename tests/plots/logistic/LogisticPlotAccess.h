#pragma once
#include "plots/logistic/LogisticPlot.h"

// The logistic plot window's controls, as its tests reach them.
struct LogisticPlot::Access {
    LogisticPlot& w;
    QLabel*& AlphaText() { return w.AlphaText; }
    QCheckBox*& CIBox() { return w.CIBox; }
    PlotCanvas*& LogisticCanvas() { return w.LogisticCanvas; }
    QComboBox*& ShowMenu() { return w.ShowMenu; }
    QComboBox*& XVariableMenu() { return w.XVariableMenu; }
    QComboBox*& YVariableMenu() { return w.YVariableMenu; }
    BesideWork*& Drawing() { return w.drawing_; }
};
