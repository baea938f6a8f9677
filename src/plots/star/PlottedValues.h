#pragma once
// What the Chi and Curve pages share: the cleared plot with a page's frame, whether the
// window's plotted state fits the data it is read from, and the value of one plotted
// variable at one plotted observation.
class DataModel;
class PlotClass;
struct StarFields;

namespace Multivariate {

// Clears the plot and sets the frame of a page: Top 10, Right 10 pixels and Bottom
// `bottomMargin` pixels inside the picture's edges.
void ClearPage(PlotClass& plot, int bottomMargin);

// The number of plotted observations (entries of P after entry 0).
int PlottedObservations(const StarFields& star);

// Whether positions 1 .. Cts of Include, VariableName, Mins and Maxs exist, every Include
// entry is a continuous variable of the data, and every entry of P an observation of it
// with a value of every plotted variable. A state left over from other data fails, and the
// pages then show the cleared plot instead of reading past the data.
bool PlottedStateFits(const DataModel& data, const StarFields& star);

// The value of plotted variable k (1 .. Cts) at plotted observation r (1 .. n), that is at
// sheet row P(r).
double PlottedValue(const DataModel& data, const StarFields& star, int k, int r);

} // namespace Multivariate
