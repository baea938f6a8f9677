#pragma once
#include "edit/CalculateWindow.h"

// The combine sheet's popups, as its tests reach them.
struct CalculateWindow::Access {
    CalculateWindow& w;
    QComboBox*& XMenu() { return w.XMenu; }
    QComboBox*& YMenu() { return w.YMenu; }
    QComboBox*& CombineMenu() { return w.CombineMenu; }
};
