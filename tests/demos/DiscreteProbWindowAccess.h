/*
 * Gives tests a way to the window's internals: a struct nested in the window's class, so it may
 * use private members, whose methods forward to the window it was built on. It holds no state of
 * its own.
 */
#pragma once
#include "demos/DiscreteProbWindow.h"

// The discrete distributions window's controls and state, as its tests reach them.
struct DiscreteProbWindow::Access {
    // A reference, so the window must outlive this object.
    DiscreteProbWindow& w;
    std::vector<bool>& BinomialSelect() { return w.BinomialSelect; }
    std::vector<bool>& PoissonSelect() { return w.PoissonSelect; }
    std::vector<bool>& SignedRankSelect() { return w.SignedRankSelect; }
    std::vector<bool>& WilcoxonSelect() { return w.WilcoxonSelect; }
    // Returns the window's own pointer by reference; assigning to it would change the window.
    QTabWidget*& ProbabilityPanel() { return w.ProbabilityPanel; }
    Canvas*& BinomialCanvas() { return w.BinomialCanvas; }
    Canvas*& PoissonCanvas() { return w.PoissonCanvas; }
    Canvas*& SRCanvas() { return w.SRCanvas; }
    Canvas*& RankSumCanvas() { return w.RankSumCanvas; }
    QSlider*& NSlider() { return w.NSlider; }
    QSlider*& PSlider() { return w.PSlider; }
    QSlider*& LambdaSlider() { return w.LambdaSlider; }
    QSlider*& SRNSlider() { return w.SRNSlider; }
    QSlider*& NaSlider() { return w.NaSlider; }
    QSlider*& NbSlider() { return w.NbSlider; }
    QLabel*& NText() { return w.NText; }
    QLabel*& PText() { return w.PText; }
    QLabel*& LambdaText() { return w.LambdaText; }
    QLabel*& SRNText() { return w.SRNText; }
    QLabel*& NaText() { return w.NaText; }
    QLabel*& NbText() { return w.NbText; }
    QCheckBox*& ApproxBox() { return w.ApproxBox; }
    QLabel*& ProbText() { return w.ProbText; }
    // Read anew at each call, so it follows the geometry of the latest drawing.
    double BarWidth() const { return w.geometry_.BarWidth; }
    int BinomialLeft() const { return w.geometry_.BarsLeft; }
    int BinomialRight() const { return w.geometry_.BarsRight; }
};
