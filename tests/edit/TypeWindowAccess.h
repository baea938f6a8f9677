#pragma once
#include "edit/TypeWindow.h"

// The type sheet's list, as its tests reach it.
struct TypeWindow::Access {
    TypeWindow& w;
    QListWidget*& VariablesBox() { return w.VariablesBox; }
};
