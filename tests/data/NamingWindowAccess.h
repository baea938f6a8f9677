#pragma once
#include "data/NamingWindow.h"

// The naming window's data window and prefix field, as its tests reach them.
struct NamingWindow::Access {
    NamingWindow& w;
    QPointer<DataWindow>& DataSet() { return w.DataSet; }
    QLineEdit*& PrefixField() { return w.PrefixField; }
};
