// The colouring of the observations by one variable, as the document follows it after every
// change (shades over a numeric variable's range, or one colour per level; very light outside
// the slice): the legend, the sheet and the Edit > Colour submenu show it; a colouring chosen
// is the document's change "Colour".
#include "data/AppServices.h"
#include "data/DataWindow.h"
#include "data/EditColourMenuItem.h"
#include "data/LabelWindow.h"
#include "data/ModelColours.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"

#include <QMenu>

#include <utility>

using Arrays::At;

void DataWindow::ShowColouring()
{
    const std::optional<DataDocument::ColourKey>& key = doc_->Colouring();
    if (!key) {
        // With nothing coloured there is no legend: a hidden one would come back when the
        // window is next in front, and Copy Legend would copy it.
        if (LabelWindow* legend = std::exchange(colourLabels_, nullptr)) {
            legend->Detach();
            legend->close();
        }
    } else {
        const bool opening = !colourLabels_;
        colourLabels_ = key->Shading ? Graphs::CreateShadeLabels(key->Minimum, key->Maximum, key->Name, colourLabels_.data())
                                     : Graphs::CreateColourLabels(key->Labels.Values(), key->Counts, key->Name, colourLabels_.data());
        if (colourLabels_) {
            colourLabels_->AttachTo(*this);
            // A new legend opens beside this window, clear of the menu bar; later it keeps
            // its place and moves along with the window.
            if (opening) colourLabels_->ShowBeside(*Frame());
            else Graphs::ShowColourLabels(colourLabels_.data());
        }
    }
    dataBox_->RepaintCells();
    update();
    // The submenu lists the variables as they now stand (a column written, one undone) and
    // checks the colouring.
    ShowColourMenu();
    UpdateChildren();
}

void DataWindow::ShowColourMenu() const
{
    QMenu* menu = AppServices::Current().EditColour();
    if (!menu || AppServices::Current().FrontDataWindow() != this) return;
    // Item i colours by variable i (0: none); items that list the variables already stay.
    QList<QAction*> items = menu->actions();
    bool listed = items.size() == UBound(model_->Variable()) + 1;
    for (int i = 1; listed && i <= UBound(model_->Variable()); ++i) listed = items[i]->text() == model_->Variable()[At(i)];
    if (!listed) {
        ColourMenu::Empty(menu);
        menu->addAction(new EditColourMenuItem(QStringLiteral("None"), 0, menu));
        for (int i = 1; i <= UBound(model_->Variable()); ++i) menu->addAction(new EditColourMenuItem(model_->Variable()[At(i)], i, menu));
        items = menu->actions();
    }
    for (int i = 0; i < items.size(); ++i) items[i]->setChecked(i == model_->ColourVariable());
}

::Colour DataWindow::ObservationColour(int j) const { return ObservationColourOf(*model_, j); }

void DataWindow::ColoursOff()
{
    if (colourLabels_) colourLabels_->close();
}

void DataWindow::ColourBy(int variable) { doc_->ChangeColour(variable); }

ColourHost* FrontColourHost() { return AppServices::Current().FrontDataWindow(); }
