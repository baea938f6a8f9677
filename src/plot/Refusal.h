#pragma once
// The sentence a plot shows in place of a drawing that was refused (a table of too many
// levels to tabulate), written in black in the middle of the plot's frame.
#include <QString>

class PlotClass;

namespace Graphs {

void DrawRefusal(PlotClass& plot, const QString& sentence);

} // namespace Graphs
