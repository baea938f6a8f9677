/*
 * Works out a fitted value and a residual for each usable observation when the model is one mean,
 * a mean per level or a mean per cell, and passes such results to the residuals dialog. Each of
 * the three models starts from blank arrays, returns them unfilled if a variable index is out of
 * range, and otherwise fills its rows through Set.
 */
#include "analyses/ResidualHandOver.h"

#include "analyses/TwoWayAnovaTable.h"
#include "data/DataSource.h"
#include "edit/ResidualsWindow.h"
#include "numerics/Arrays.h"

#include <cmath>

using Arrays::At;

namespace Residuals {

namespace {

// Leverage stays empty, as the mean models here supply none.
HandOver Sized(const DataModel& data)
{
    HandOver handOver;
    Redim(handOver.Fits, data.Observations());
    Redim(handOver.Residuals, data.Observations());
    Redim(handOver.Present, data.Observations());
    return handOver;
}

bool Numeric(const DataModel& data, int v)
{
    return v >= 1 && v <= UBound(data.Present()) && v <= UBound(data.Continuous());
}

bool Factor(const DataModel& data, int g)
{
    return g >= 1 && g <= UBound(data.Categorical()) && g <= UBound(data.Code()) && g <= UBound(data.Group());
}

// Fills row i about the fit, when the fit is a number.
void Set(HandOver& handOver, const DataModel& data, int v, int i, double fit)
{
    // A NaN or infinite mean leaves the row blank: zeros, and Present false.
    if (!std::isfinite(fit)) return;
    handOver.Fits[At(i)] = fit;
    handOver.Residuals[At(i)] = data.Continuous()[At(v)][At(i)] - fit;
    handOver.Present[At(i)] = true;
}

template <class T>
bool Has(const std::vector<T>& array, int i)
{
    // Rejects code 0 as well as codes past the end, since levels count from 1.
    return i >= 1 && i <= UBound(array);
}

} // namespace

HandOver AboutMean(const DataModel& data, int v, double mean)
{
    HandOver handOver = Sized(data);
    if (!Numeric(data, v)) return handOver;
    const auto& present = data.Present()[At(v)];
    for (int i = 1; i <= data.Observations() && i <= UBound(present); ++i)
        if (present[At(i)]) Set(handOver, data, v, i, mean);
    return handOver;
}

HandOver AboutLevelMeans(const DataModel& data, int v, int g, const std::vector<double>& means)
{
    HandOver handOver = Sized(data);
    if (!Numeric(data, v) || !Factor(data, g)) return handOver;
    const auto& present = data.Present()[At(v)];
    const auto& texts = data.Categorical()[At(g)];
    const auto& codes = data.Code()[At(g)];
    for (int i = 1; i <= data.Observations() && i <= UBound(present) && i <= UBound(texts) && i <= UBound(codes); ++i) {
        if (!present[At(i)] || texts[At(i)].isEmpty()) continue;
        int level = codes[At(i)];
        // Code 0 marks a row without a level code, so its label is looked up instead. With means
        // of 5 and 8 for levels 1 and 2, a value of 9.5 in level 2 gets the fit 8 and the residual
        // 1.5.
        if (level == 0) level = data.GroupID(g, texts[At(i)]);
        if (Has(means, level)) Set(handOver, data, v, i, means[At(level)]);
    }
    return handOver;
}

HandOver AboutCellMeans(const DataModel& data, int v, int r, int c, const Inference::CellSums& cells)
{
    HandOver handOver = Sized(data);
    if (!Numeric(data, v) || !Factor(data, r) || !Factor(data, c)) return handOver;
    const auto& present = data.Present()[At(v)];
    for (int i = 1; i <= data.Observations() && i <= UBound(present) && i <= UBound(data.Sliced()); ++i) {
        // Unlike the other two models, this one leaves out rows outside the slice.
        if (!present[At(i)] || !data.Sliced()[At(i)]) continue;
        if (data.Categorical()[At(r)][At(i)].isEmpty() || data.Categorical()[At(c)][At(i)].isEmpty()) continue;
        const int row = data.Code()[At(r)][At(i)];
        const int column = data.Code()[At(c)][At(i)];
        Set(handOver, data, v, i, cells.MeanAt(row, column));
    }
    return handOver;
}

void OpenDialog(QWidget& analysis, DataSource& data, HandOver handOver, double s)
{
    // The order here differs from HandOver's: Residuals come before Fits. Both are vectors of
    // double, so exchanging them would still compile.
    auto* dialog = new ResidualsWindow(analysis, data,
                                       {std::move(handOver.Residuals), std::move(handOver.Present),
                                        std::move(handOver.Fits), std::move(handOver.Leverage), s});
    dialog->open();
}

} // namespace Residuals
