/*
 * Opens the time plot window's non-public members to its tests: as a struct nested in the window's
 * class, it may name them where a test could not. The accessors hand back references to the member
 * pointers themselves, not copies, so a test sees whatever object the window holds at that moment.
 * It keeps a bare reference to the window, so it must not outlive it; the fixture's A() builds a
 * fresh one per call.
 */
#pragma once
#include "plots/time/TimeWindow.h"

#include <memory>

// The time plot window's controls and note player, as its tests reach them.
struct TimeWindow::Access {
    TimeWindow& w;
    std::unique_ptr<MusicThread>& Music() { return w.Music; }
    QComboBox*& ResponseMenu() { return w.ResponseMenu; }
    QComboBox*& TimeMenu() { return w.TimeMenu; }
    QComboBox*& YTransformMenu() { return w.YTransformMenu; }
    QTabWidget*& ShowPanel() { return w.ShowPanel; }
    BesideWork*& Drawing() { return w.drawing_; }
    PlotCanvas*& TimePlot() { return w.TimePlot; }
    Canvas*& LagCanvas() { return w.LagCanvas; }
    Canvas*& Correlogram() { return w.Correlogram; }
    QPushButton*& PlayButton() { return w.PlayButton; }
    QComboBox*& TempoMenu() { return w.TempoMenu; }
    QComboBox*& DurationMenu() { return w.DurationMenu; }
    QCheckBox*& ScaleBox() { return w.ScaleBox; }
    QCheckBox*& CumulativeBox() { return w.CumulativeBox; }
    QSlider*& LagSlider() { return w.LagSlider; }
    QLabel*& LagText() { return w.LagText; }
    QLabel*& CorrelationText() { return w.CorrelationText; }
    QLabel*& VarianceSlopeText() { return w.VarianceSlopeText; }
    QLabel*& HurstText() { return w.HurstText; }
    Canvas*& SpectrumCanvas() { return w.SpectrumCanvas; }
    QLabel*& FrequencyText() { return w.FrequencyText; }
    QLabel*& PeriodText() { return w.PeriodText; }
};
