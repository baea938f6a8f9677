#pragma once
#include "edit/TransformWindow.h"

// The transform sheet's controls, as its tests reach them.
struct TransformWindow::Access {
    TransformWindow& w;
    QComboBox*& XMenu() { return w.XMenu; }
    QComboBox*& TMenu() { return w.TMenu; }
    QLabel*& CensoringText() { return w.CensoringText; }
    QComboBox*& CensoringMenu() { return w.CensoringMenu; }
};
