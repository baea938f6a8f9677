// Colouring the observations by one variable, as the document computes it (shades over a
// numeric variable's range, or one colour per level; very light outside the slice): the
// legend and the sheet show it.
#include "data/DataWindow.h"
#include "data/LabelWindow.h"
#include "model/SheetModel.h"



void DataWindow::ColourObservations()
{
    const std::optional<DataDocument::ColourKey> key = doc_.ColourObservations();
    if (!key) {
        Graphs::HideColourLabels(colourLabels_.data());
    } else {
        const bool opening = !colourLabels_;
        colourLabels_ = key->Shading ? Graphs::CreateShadeLabels(key->Minimum, key->Maximum, key->Name, colourLabels_.data())
                                     : Graphs::CreateColourLabels(key->Labels, key->Counts, key->Name, colourLabels_.data());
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

::Colour DataWindow::ObservationColour(int j) const { return doc_.ObservationColour(j); }

void DataWindow::ColoursOff()
{
    if (colourLabels_) colourLabels_->close();
}

void DataWindow::ColourBy(int variable)
{
    doc_.OpenEdit();
    doc_.ColourBy(variable);
    ColourObservations();
    doc_.CloseEdit(QStringLiteral("Colour"));
}
