/*
 * Lets tests read and drive the window's own members: a nested struct has its enclosing class's
 * access rights, and each accessor forwards to the live window, copying no state.
 */
#pragma once
#include "analyses/MultipleRegressionWindow.h"
#include "analyses/TermListBox.h"
#include "analyses/TermListPanel.h"
#include "beside/BesideWork.h"

// The multiple regression window's controls and state, as its tests reach them.
struct MultipleRegressionWindow::Access {
    // Held by reference, so an Access must not be used after its window is destroyed.
    MultipleRegressionWindow& w;
    QComboBox*& YVariableMenu() { return w.YVariableMenu; }
    QTabWidget*& OutputPanel() { return w.OutputPanel; }
    ReportBox*& ANOVABox() { return w.ANOVABox; }
    TermListBox* ModelBox() { return w.Terms->Box(); }
    QPushButton* AddTermButton() { return w.Terms->AddButton(); }
    TermListBox*& TBox() { return w.TBox; }
    TermListBox*& XBox() { return w.XBox; }
    TermListBox*& CIBox() { return w.CIBox; }
    QLabel*& RegressionText() { return w.RegressionText; }
    QCheckBox*& TypeSSQ() { return w.TypeSSQ; }
    const ModelTermList& Terms() { return w.Terms->Terms(); }
    ModelClass& model() { return w.model; }
    std::optional<Regression::MultipleFit>& Fit() { return w.Fit; }
    // Cases count from 1 and entry 0 stays false: six complete cases give seven entries.
    std::vector<bool>& Present() { return w.Present; }
    BesideWork* Fitting() { return w.fitting_; }
};
