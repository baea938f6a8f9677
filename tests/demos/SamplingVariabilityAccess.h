#pragma once
#include "demos/SamplingVariability.h"

// The sampling variability sheet's controls and state, as its tests reach them.
struct SamplingVariability::Access {
    SamplingVariability& w;
    QComboBox*& VariableMenu() { return w.VariableMenu; }
    QComboBox*& PredictorMenu() { return w.PredictorMenu; }
    QComboBox*& SampleMenu() { return w.SampleMenu; }
    QPushButton*& GenerateButton() { return w.GenerateButton; }
};
