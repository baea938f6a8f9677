#pragma once
#include "data/LevelList.h"
#include "edit/OrderWindow.h"

#include <QListView>

// The order sheet's controls, as its tests reach them.
struct OrderWindow::Access {
    OrderWindow& w;
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QListView*& ValuesBox() { return w.ValuesBox; }
    LevelList& Levels() { return *w.Levels; }
    // Moves the last row to the top, as a drop of it there does (the view moves the row
    // through its model).
    bool LastToTop() { return Levels().moveRow(QModelIndex(), Levels().Count() - 1, QModelIndex(), 0); }
};
