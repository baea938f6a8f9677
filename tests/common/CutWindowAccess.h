#pragma once
#include "data/CutWindow.h"

// A slice window's controls, as tests choose a variable, tick values and make a slice copy.
struct CutWindow::Access {
    CutWindow& w;
    QComboBox*& GroupMenu() { return w.GroupMenu; }
    QListWidget*& ValuesBox() { return w.ValuesBox; }
    QPushButton*& PushButton1() { return w.PushButton1; }
};
