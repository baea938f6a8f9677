#pragma once
// Filling, showing and hiding a data window's floating colour legend. The legend window
// belongs to the data model; these builders need of it only the fields and operations
// below, so any legend type with them serves:
//   bool Colours, Shades;  std::vector<Label> Labels (from index 1);  std::vector<int> Counts;
//   double YMin, YMax;  QString Variable;  setWindowTitle(QString);  DrawLabels();
//   show();  hide();  and a constructor taking no arguments (made when none is given).
#include "numerics/Arrays.h"

#include <QString>

#include <cmath>
#include <vector>

class PlotGraphics;

namespace Graphs {

// The most levels of a colouring shown apart, the most frequent (levels come in order of
// frequency); the rest are shown together. Taken by the legend and the plots that draw a
// shape per level, so that a variable of thousands of levels gives what a reader can tell apart.
constexpr int MostListedLevels = 50;

// Of m levels, how many are shown apart: all when one more would only take the room of the
// line that gathers the rest.
constexpr int ListedLevels(int m) { return m <= MostListedLevels + 1 ? m : MostListedLevels; }

// The widest of labels 1 .. n in the surface's current font, each with its fraction dropped;
// 0 when there is no label.
int MaximumWidth(const PlotGraphics& g, const std::vector<QString>& labels);

// A count as a whole number, the fraction dropped.
inline int WholeCount(double count)
{
    if (!(count > 0)) return 0;
    return count >= 2147483647.0 ? 2147483647 : static_cast<int>(count);
}

// One legend line per level label with its count; returns the legend it filled (a new one
// when given none). The legend keeps the labels up to the last it lists apart and the number
// of levels with a label (Levels): an identifier's half a million labels are counted, not copied.
template <class Legend, class Label>
Legend* CreateColourLabels(const std::vector<Label>& labels, const std::vector<double>& counts, const QString& title,
                           Legend* legend)
{
    if (!legend) legend = new Legend();
    legend->Colours = true;
    legend->Shades = false;
    legend->setWindowTitle(title);
    legend->Variable = title;
    int levels = 0;
    for (int i = 1; i <= UBound(labels); ++i)
        if (!labels[static_cast<std::size_t>(i)].isEmpty()) ++levels;
    legend->Levels = levels;
    // The labels up to the last one listed apart.
    const int listed = ListedLevels(levels);
    int n = 0;
    for (int seen = 0; n < UBound(labels) && seen < listed;)
        if (!labels[static_cast<std::size_t>(++n)].isEmpty()) ++seen;
    Redim(legend->Labels, n);
    Redim(legend->Counts, n);
    for (int i = 1; i <= n; ++i) {
        legend->Labels[i] = labels[i];
        legend->Counts[i] = i <= UBound(counts) ? WholeCount(counts[i]) : 0;
    }
    legend->DrawLabels();
    return legend;
}

// A shade scale from minimum to maximum; the legend's Variable stays as it was.
template <class Legend>
Legend* CreateShadeLabels(double minimum, double maximum, const QString& title, Legend* legend)
{
    if (!legend) legend = new Legend();
    legend->Colours = true;
    legend->Shades = true;
    legend->setWindowTitle(title);
    legend->YMin = minimum;
    legend->YMax = maximum;
    legend->DrawLabels();
    return legend;
}

template <class Legend>
void ShowColourLabels(Legend* legend)
{
    if (legend) legend->show();
}

template <class Legend>
void HideColourLabels(Legend* legend)
{
    if (legend) legend->hide();
}

} // namespace Graphs
