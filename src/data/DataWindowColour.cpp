// Colouring the observations by one variable: shades over a numeric variable's range, or
// one colour per level; very light outside the slice.
#include "data/DataWindow.h"
#include "data/GroupCounts.h"
#include "data/LabelWindow.h"
#include "data/SheetModel.h"

#include "numerics/Arrays.h"
#include "plot/Colours.h"

using Arrays::At;

void DataWindow::ColourObservations()
{
    const int observations = std::min(Observations, UBound(Observation));
    // A colouring variable that this window does not have colours nothing.
    if (ColourVariable < 0 || ColourVariable > UBound(Variable)) ColourVariable = 0;
    if (ColourVariable == 0) {
        Colour = false;
        Graphs::HideColourLabels(ColourLabels.data());
    } else {
        Colour = true;
        const bool opening = !ColourLabels;
        const QString& name = Variable[At(ColourVariable)];
        const int d = NumericOfColumn(ColourVariable);
        if (d > 0 && d <= UBound(TreatAsContinuous) && TreatAsContinuous[At(d)]) {
            Shading = true;
            // Read through a const column: reading never copies the values shared with the sheet.
            const NumberColumn& values = Continuous[At(d)];
            double minimum = 0.0;
            double maximum = 0.0;
            bool first = true;
            for (int j = 1; j <= Observations; ++j) {
                if (!Present[At(d)][At(j)]) continue;
                const double x = values[At(j)];
                if (first) {
                    minimum = maximum = x;
                    first = false;
                } else if (x < minimum) {
                    minimum = x;
                } else if (x > maximum) {
                    maximum = x;
                }
            }
            const double range = maximum - minimum;
            for (int j = 1; j <= observations; ++j) {
                double& level = Observation[At(j)].Level;
                if (!Present[At(d)][At(j)]) level = -1.0;
                else if (range > 0.0) level = (values[At(j)] - minimum) / range;
                else level = 0.5; // every present value equal: the middle shade
            }
            ColourLabels = Graphs::CreateShadeLabels(minimum, maximum, name, ColourLabels.data());
        } else {
            Shading = false;
            const int c = CategoricalOfColumn(ColourVariable);
            for (int j = 1; j <= observations; ++j)
                Observation[At(j)].Level = c > 0 ? static_cast<double>(Code[At(c)][At(j)]) : 0.0;
            std::vector<double> counts;
            Numerics::GroupCounts(*this, c, 0, counts);
            std::vector<QString> labels;
            Names(c, labels);
            ColourLabels = Graphs::CreateColourLabels(labels, counts, name, ColourLabels.data());
        }
        if (ColourLabels) {
            ColourLabels->DataSet = this;
            // A new legend opens beside this window, clear of the menu bar; later it keeps
            // its place and moves along with the window.
            if (opening) ColourLabels->ShowBeside(*Frame());
            else Graphs::ShowColourLabels(ColourLabels.data());
            if (!Shading) {
                ColourLabels->dX = ColourLabels->frameGeometry().left() - Frame()->frameGeometry().left();
                ColourLabels->dY = ColourLabels->frameGeometry().top() - Frame()->frameGeometry().top();
            }
        }
    }
    Sheet->RepaintAll();
    update();
    UpdateChildren();
}

::Colour DataWindow::ObservationColour(int j) const
{
    if (j < 1 || j > Observations || j > UBound(Observation)) return Colours::Black;
    ::Colour base = Colours::Black;
    if (Colour) {
        const double level = Observation[At(j)].Level;
        base = Shading ? Graphs::ShadeColour(level) : Numerics::GroupColour(static_cast<int>(level));
    }
    const bool inside = j <= UBound(Sliced) && Sliced[At(j)];
    return inside ? base : Graphs::VeryLight(base);
}

void DataWindow::ColoursOff()
{
    if (ColourLabels) ColourLabels->close();
}
