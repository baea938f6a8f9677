#pragma once
#include "analyses/PCAWindow.h"
#include "beside/BesideWork.h"

// The principal components window's controls and state, as its tests reach them.
struct PCAWindow::Access {
    PCAWindow& w;
    ReportBox*& PCABox() { return w.PCABox; }
    QPushButton*& PushButton1() { return w.PushButton1; }
    std::optional<Multivariate::Components>& Last() { return w.Last; }
    BesideWork* Working() { return w.working_; }
};
