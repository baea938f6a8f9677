/*
 * Gives tests a way into LogisticWindow: as a nested struct the window itself declares, it may
 * name the window's members whatever their access level, going through terms_ for the terms list.
 */
#pragma once
#include "analyses/LogisticWindow.h"
#include "analyses/TermListBox.h"
#include "analyses/TermListPanel.h"
#include "beside/BesideWork.h"

// The logistic regression window's controls and state, as its tests reach them.
struct LogisticWindow::Access {
    // Borrowed, so the window must outlive this object. Accessors returning a reference to a
    // pointer expose the window's own member, and assigning through one would repoint it.
    LogisticWindow& w;
    QComboBox*& YVariableMenu() { return w.YVariableMenu; }
    QComboBox*& ShowMenu() { return w.ShowMenu; }
    QTabWidget*& TabPanel1() { return w.TabPanel1; }
    TermListBox* ModelBox() { return w.terms_->Box(); }
    const ModelTermList& Terms() { return w.terms_->Terms(); }
    QPushButton* AddTermButton() { return w.terms_->AddButton(); }
    ReportBox*& WaldBox() { return w.WaldBox; }
    QPlainTextEdit*& ResultsField() { return w.ResultsField; }
    ReportBox*& XBox() { return w.XBox; }
    ReportBox*& CIBox() { return w.CIBox; }
    PlotCanvas*& LogisticCanvas() { return w.LogisticCanvas; }
    QComboBox*& XVariableMenu() { return w.XVariableMenu; }
    BesideWork* Fitting() { return w.fitting_; }
};
