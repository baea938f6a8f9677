#pragma once
#include "edit/TypeWindow.h"

// The type sheet's list and its note, as its tests reach them.
struct TypeWindow::Access {
    TypeWindow& w;
    QListWidget*& VariablesBox() { return w.VariablesBox; }
    QLabel*& LeftOut() { return w.LeftOut; }
};
