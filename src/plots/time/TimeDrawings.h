#pragma once
// The five tabs of the time plot window, each drawn on a cleared plot from the series of one
// redraw (n of at least 1). They set the ranges, draw the axes and the shapes, and return
// the read-out texts they write; showing the plot is the window's.
//
// On a table given as counts every tab draws what it draws on the table with each row
// repeated its count times, found from the runs (RunMeasures.h); the time plot draws each
// row once, the lag plot each stretch of equal pairs once. The correlogram and the spectrum
// draw a point for each of half the observations' lags or frequencies: where those would not
// fit in the memory available they count each row once instead, and say so
// (CountsTakenAlong).
#include "numerics/Progress.h"
#include "plot/Colour.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

class PlotClass;

namespace TimeSeries {

struct Series;

// The bytes the correlogram or the spectrum of a counted series takes at its peak: the
// expanded series' transform (16 bytes an observation) and the drawing's arrays over half the
// observations' lags or frequencies (2 of 8 bytes a point).
std::int64_t CountedMeasureBytes(const Series& series);
// Whether the correlogram and the spectrum of the series take its counts: it is counted and
// what they take fits in the memory available (or the system does not tell).
bool CountsTakenAlong(const Series& series);

// One series as a line in the lightened colour through its points in index order, the
// points on top in the full colour.
void DrawPoints(PlotClass& plot, const std::vector<double>& x, const std::vector<double>& y, Colour colour);

// The response over time, one line per colour group when grouped.
void DrawTimePlot(PlotClass& plot, const Series& series, const QString& timeCaption);

// The series against itself k steps later, each stretch of equal pairs drawn once.
// Ungrouped the correlation text "r = ..." (without
// a number when the correlation is undefined); grouped none.
struct LagTexts {
    QString Lag;
    std::optional<QString> Correlation;
};
LagTexts DrawLagPlot(PlotClass& plot, const Series& series, int k);

// The autocorrelations up to half the series (grouped: half the largest level count), a line
// per colour group; the groups drawn are reported as they are done. A stop raised ends the
// drawing before the next group (or within a group's sums), the plot unfinished.
void DrawCorrelogram(PlotClass& plot, const Series& series, const std::atomic<bool>* stop = nullptr,
                     const Numerics::Progress& progress = {});

// Log variance of block means against log block size with the least-squares line; the slope
// and Hurst texts of a whole series, both empty when grouped or when no line is fitted.
struct VarianceTexts {
    QString Slope;
    QString Hurst;
};
VarianceTexts DrawVariancePlot(PlotClass& plot, const Series& series);

// The periodogram of all responses together, against frequency 0 .. 1/2. A stop raised ends
// the sums of a counted series, the plot unfinished.
void DrawPeriodogram(PlotClass& plot, const Series& series, const std::atomic<bool>* stop = nullptr);

// The read-out at pixel column x over the periodogram: empty texts outside the frame; no
// period at frequency 0.
struct FrequencyTexts {
    QString Frequency;
    QString Period;
};
FrequencyTexts FrequencyAt(const PlotClass& plot, int x);

} // namespace TimeSeries
