#pragma once
#include "edit/SplitWindow.h"

// The split sheet's controls, values and grid, as its tests reach them.
struct SplitWindow::Access {
    SplitWindow& w;
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QSlider*& SplitSlider() { return w.SplitSlider; }
    QLabel*& SplitText() { return w.SplitText; }
    QLabel*& LowCountText() { return w.LowCountText; }
    QLabel*& HighCountText() { return w.HighCountText; }
    QLabel*& LowText() { return w.LowText; }
    QLabel*& HighText() { return w.HighText; }
    std::vector<double>& X() { return w.X; }
    std::optional<SplitGrid::Grid>& Grid() { return w.Grid; }
};
