#pragma once
#include "edit/OrderWindow.h"

// The order sheet's controls, as its tests reach them.
struct OrderWindow::Access {
    OrderWindow& w;
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QListWidget*& ValuesBox() { return w.ValuesBox; }
};
