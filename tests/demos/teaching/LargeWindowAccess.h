#pragma once
#include "demos/LargeWindow.h"

// The law of large numbers window's controls and state, as its tests reach them.
struct LargeWindow::Access {
    LargeWindow& w;
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QPushButton*& PlayButton() { return w.PlayButton; }
    QCheckBox*& MeanBox() { return w.MeanBox; }
    std::vector<double>& X() { return w.X; }
    double& MeanValue() { return w.MeanValue; }
    QTimer& Animation() { return w.Animation; }
    bool& Finished() { return w.Finished; }
    int& currentK() { return w.currentK; }
};
