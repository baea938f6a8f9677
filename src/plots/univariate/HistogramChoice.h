#pragma once
// What the Histogram tab draws, as its controls set it: the scale of the vertical axis, the
// density fitted over the bars, and the two check boxes.
#include <QStringList>

namespace Univariate {

enum class HistogramScale { Count, Proportion, Density };
enum class HistogramFit { None, Normal, StandardNormal, Exponential };

// The items of the Display and Fit popups, in the order of the enumerations. A scale's item
// also titles the vertical axis.
QStringList ScaleItems();
QString ScaleItem(HistogramScale scale);
QStringList FitItems();

struct HistogramChoice {
    HistogramScale Display = HistogramScale::Proportion;
    HistogramFit Fit = HistogramFit::None;
    bool IntegerBins = false;
    bool Cumulative = false; // the vertical range 0..1, no display scale
};

} // namespace Univariate
