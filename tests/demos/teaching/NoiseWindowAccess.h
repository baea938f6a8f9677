#pragma once
#include "demos/NoiseWindow.h"

// The noise window's controls and state, as its tests reach them.
struct NoiseWindow::Access {
    NoiseWindow& w;
    QComboBox*& SampleMenu() { return w.SampleMenu; }
    QComboBox*& ColourMenu() { return w.ColourMenu; }
    QComboBox*& MethodMenu() { return w.MethodMenu; }
    QCheckBox*& DiceCheck() { return w.DiceCheck; }
    QPushButton*& GenerateButton() { return w.GenerateButton; }
};
