#pragma once
#include "plots/star/ChernoffControlWindow.h"

// The face feature window's controls, as its tests reach them.
struct ChernoffControlWindow::Access {
    ChernoffControlWindow& w;
    QTableWidget*& MapBox() { return w.MapBox; }
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QPushButton*& UpdateButton() { return w.UpdateButton; }
};
