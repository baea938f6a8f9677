#pragma once
// The two tabs of the bivariate plots window, each drawn by the step (ScatterStep.h) on a plot
// made off screen, from a model (a part or the whole) and the choices alone.
#include "plots/scatter/ScatterStep.h"

#include <atomic>

class DataModel;
class PlotClass;

namespace ScatterCurves {

// The Scatter tab (ScatterDrawing.cpp): axes, bin guide lines, the points and one curve per
// colour group, with its band; what it reads out goes into drawn. stop, when set, ends the
// curves early.
void DrawScatterTab(PlotClass& plot, const DataModel& data, const ScatterChoice& choice, ScatterDrawn& drawn,
                    const std::atomic<bool>* stop);

// The Density tab (ScatterDensityTab.cpp): the kernel density of the pairs as shading,
// contours or both, tinted by a numeric colouring; the transforms it used go into drawn.
void DrawDensityTab(PlotClass& plot, const DataModel& data, const ScatterChoice& choice, ScatterDrawn& drawn);

} // namespace ScatterCurves
