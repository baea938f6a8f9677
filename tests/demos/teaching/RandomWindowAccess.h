/*
 * Hands tests references to a RandomWindow's own control pointers, so they can read and drive its
 * fields, menus and button without going through the frame.
 */
#pragma once
#include "demos/RandomWindow.h"

// The random numbers window's controls and state, as its tests reach them.
struct RandomWindow::Access {
    // Held by reference: the window must outlive this object, since each accessor reads through
    // it.
    RandomWindow& w;
    QLineEdit*& VariableField() { return w.VariableField; }
    QTabWidget*& DistributionPanel() { return w.DistributionPanel; }
    QLineEdit*& NormalMean() { return w.NormalMean; }
    QLineEdit*& NormalStandardDeviation() { return w.NormalStandardDeviation; }
    QLineEdit*& LowerField() { return w.LowerField; }
    QLineEdit*& UpperField() { return w.UpperField; }
    QCheckBox*& IntegerBox() { return w.IntegerBox; }
    QComboBox*& SumMenu() { return w.SumMenu; }
    QLineEdit*& ExponentialMeanField() { return w.ExponentialMeanField; }
    QComboBox*& SampleMenu() { return w.SampleMenu; }
    QPushButton*& GenerateButton() { return w.GenerateButton; }
};
