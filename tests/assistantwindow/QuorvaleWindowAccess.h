/*
 * Lets tests read and drive the assistant window from inside: a nested type may use the window's
 * members whatever their access.
 */
#pragma once
#include "assistant/window/QuorvaleWindow.h"

// The assistant window's controls and belief set, as its tests reach them.
struct QuorvaleWindow::Access {
    // Not owned, so the window must outlive this object. The accessors return the members
    // themselves, not copies.
    QuorvaleWindow& w;
    std::unique_ptr<Assistant::Equations>& BasicBeliefs() { return w.BasicBeliefs; }
    QTabWidget*& TabPanel1() { return w.TabPanel1; }
    QLineEdit*& InputField() { return w.InputField; }
    QPlainTextEdit*& OutputField() { return w.OutputField; }
    QPlainTextEdit*& BasicBeliefsField() { return w.BasicBeliefsField; }
    QPlainTextEdit*& ConjectureField() { return w.ConjectureField; }
    QComboBox*& SupportMenu() { return w.SupportMenu; }
    QPlainTextEdit*& LexiconField() { return w.LexiconField; }
    QPlainTextEdit*& LogField() { return w.LogField; }
    QPlainTextEdit*& TemplatesField() { return w.TemplatesField; }
};
