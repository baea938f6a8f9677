/*
 * Lets tests read and overwrite the residuals dialog's state in place: as a nested type it may
 * reach the dialog's members whatever their access level, and it hands them out by reference. It
 * owns nothing, so the dialog must outlive it.
 */
#pragma once
#include "edit/ResidualsWindow.h"
#include "beside/BesideWork.h"

// The residuals dialog's controls and hand-over, as its tests reach them.
struct ResidualsWindow::Access {
    ResidualsWindow& w;
    std::vector<double>& Residuals() { return w.values_.Residuals; }
    std::vector<bool>& Present() { return w.values_.Present; }
    std::vector<double>& Fits() { return w.values_.Fits; }
    std::vector<double>& Leverage() { return w.values_.Leverage; }
    double& ResidualStandardDeviation() { return w.values_.ResidualStandardDeviation; }
    DataLink<DataSource>& DataSet() { return w.DataSet; }
    QLineEdit*& NameField() { return w.NameField; }
    QComboBox*& TypeMenu() { return w.TypeMenu; }
    QPushButton*& CreateButton() { return w.CreateButton; }
    QPushButton*& PushButton1() { return w.PushButton1; }
    BesideWork*& Working() { return w.working_; }
};
