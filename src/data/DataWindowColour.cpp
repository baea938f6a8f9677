// Colouring the observations by one variable: shades over a numeric variable's range, or
// one colour per level; very light outside the slice.
#include "data/DataWindow.h"
#include "data/SheetEdit.h"
#include "model/GroupCounts.h"
#include "data/LabelWindow.h"
#include "model/SheetModel.h"

#include "numerics/Arrays.h"
#include "plot/Colours.h"

using Arrays::At;

void DataWindow::ColourObservations()
{
    doc_.Raise();
    const int observations = std::min(model_.Observations, UBound(model_.Observation));
    // A colouring variable that this window does not have colours nothing.
    if (model_.ColourVariable < 0 || model_.ColourVariable > UBound(model_.Variable)) model_.ColourVariable = 0;
    if (model_.ColourVariable == 0) {
        model_.Colour = false;
        Graphs::HideColourLabels(colourLabels_.data());
    } else {
        model_.Colour = true;
        const bool opening = !colourLabels_;
        const QString& name = model_.Variable[At(model_.ColourVariable)];
        const int d = model_.NumericOfColumn(model_.ColourVariable);
        if (d > 0 && d <= UBound(model_.TreatAsContinuous) && model_.TreatAsContinuous[At(d)]) {
            model_.Shading = true;
            // Read through a const column: reading never copies the values shared with the sheet.
            const NumberColumn& values = model_.Continuous[At(d)];
            double minimum = 0.0;
            double maximum = 0.0;
            bool first = true;
            for (int j = 1; j <= model_.Observations; ++j) {
                if (!model_.Present[At(d)][At(j)]) continue;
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
                double& level = model_.Observation[At(j)].Level;
                if (!model_.Present[At(d)][At(j)]) level = -1.0;
                else if (range > 0.0) level = (values[At(j)] - minimum) / range;
                else level = 0.5; // every present value equal: the middle shade
            }
            colourLabels_ = Graphs::CreateShadeLabels(minimum, maximum, name, colourLabels_.data());
        } else {
            model_.Shading = false;
            const int c = model_.CategoricalOfColumn(model_.ColourVariable);
            for (int j = 1; j <= observations; ++j)
                model_.Observation[At(j)].Level = c > 0 ? static_cast<double>(model_.Code[At(c)][At(j)]) : 0.0;
            std::vector<double> counts;
            Numerics::GroupCounts(model_, c, 0, counts);
            std::vector<QString> labels;
            model_.Names(c, labels);
            colourLabels_ = Graphs::CreateColourLabels(labels, counts, name, colourLabels_.data());
        }
        if (colourLabels_) {
            colourLabels_->AttachTo(*this);
            // A new legend opens beside this window, clear of the menu bar; later it keeps
            // its place and moves along with the window.
            if (opening) colourLabels_->ShowBeside(*Frame());
            else Graphs::ShowColourLabels(colourLabels_.data());
        }
    }
    sheet_->RepaintAll();
    update();
    UpdateChildren();
}

::Colour DataWindow::ObservationColour(int j) const
{
    if (j < 1 || j > model_.Observations || j > UBound(model_.Observation)) return Colours::Black;
    ::Colour base = Colours::Black;
    if (model_.Colour) {
        const double level = model_.Observation[At(j)].Level;
        base = model_.Shading ? Graphs::ShadeColour(level) : Numerics::GroupColour(static_cast<int>(level));
    }
    const bool inside = j <= UBound(model_.Sliced) && model_.Sliced[At(j)];
    return inside ? base : Graphs::VeryLight(base);
}

void DataWindow::ColoursOff()
{
    if (colourLabels_) colourLabels_->close();
}

void DataWindow::ColourBy(int variable)
{
    OpenEdit();
    model_.ColourVariable = variable >= 0 && variable <= UBound(model_.Variable) ? variable : 0;
    ColourObservations();
    CloseEdit(QStringLiteral("Colour"));
}
