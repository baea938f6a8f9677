#pragma once
// What an analysis window hands to the residuals dialog: per observation of its data
// window a fitted value, the residual about it and whether the row has one, by the model of
// the window (one mean, the mean of the observation's level, the mean of its cell).
#include <vector>

class DataModel;
namespace Inference {
struct CellSums;
}
class DataSource;
class QWidget;

namespace Residuals {

// Arrays used from index 1, one entry per observation; Fits and Residuals 0 where Present
// is false.
struct HandOver {
    std::vector<double> Fits{0.0};
    std::vector<double> Residuals{0.0};
    std::vector<bool> Present{false};
    // The leverage of each row's design point, from a model that has them (multiple
    // regression, element 0 at least); empty from one that has none.
    std::vector<double> Leverage;
};

// Every row where numeric variable v is present, inside the slice or not, about the mean.
HandOver AboutMean(const DataModel& data, int v, double mean);
// Rows where v is present and the group cell of categorical variable g is filled, about
// the mean of the row's level (means by level code from 1). A row outside the slice takes
// the mean of the level of its label; one whose label is no level has no value.
HandOver AboutLevelMeans(const DataModel& data, int v, int g, const std::vector<double>& means);
// Rows inside the slice where v is present and both factor cells (r, c) are filled, about
// the mean of their cell (by level codes; a cell without observations has none).
HandOver AboutCellMeans(const DataModel& data, int v, int r, int c, const Inference::CellSums& cells);

// Opens the residuals dialog over the analysis window with the hand-over and the residual
// standard deviation s; with leverages the dialog also offers "Studentized".
void OpenDialog(QWidget& analysis, DataSource& data, HandOver handOver, double s);

} // namespace Residuals
