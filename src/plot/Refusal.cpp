#include "plot/Refusal.h"

#include "plot/Colours.h"
#include "plot/PlotClass.h"

namespace Graphs {

void DrawRefusal(PlotClass& plot, const QString& sentence)
{
    plot.SetColour(Colours::Black);
    plot.DrawStringCenter(sentence, plot.CenterH(), plot.CenterV());
}

} // namespace Graphs
