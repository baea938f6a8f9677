#pragma once
#include "edit/SampleWindow.h"

// The sample sheet's controls, as its tests reach them.
struct SampleWindow::Access {
    SampleWindow& w;
    QComboBox*& SizeMenu() { return w.SizeMenu; }
    QCheckBox*& ReplacementBox() { return w.ReplacementBox; }
};
