/*
 * Colours the front data window by the chosen item's tag and keeps the submenu's check mark on the
 * item whose position is the document's colour variable.
 */
#include "data/EditColourMenuItem.h"

#include "data/AppServices.h"
#include "data/ColourHost.h"
#include "document/DataDocument.h"

#include "numerics/Arrays.h"

#include <QMenu>

EditColourMenuItem::EditColourMenuItem(const QString& text, int tag, QObject* parent)
    : QAction(text, parent), tag_(tag)
{
    setCheckable(true);
    connect(this, &QAction::triggered, this, [this] { Event_Action(); });
}

bool EditColourMenuItem::Event_Action()
{
    ColourHost* data = FrontColourHost();
    if (!data) return true;
    AppServices& services = AppServices::Current();
    QMenu* menu = services.EditColour();
    // The old mark is cleared first, while the document still tells its position.
    ColourMenu::Check(menu, data->Doc().ColourVariable(), false);
    // The tag must name a variable of the window it acts on; any other colours nothing.
    data->ColourBy(tag_);
    // The variable is read again because ColourBy may have refused the tag. Setting the mark also
    // undoes the toggle Qt makes when a checkable item is clicked.
    ColourMenu::Check(menu, data->Doc().ColourVariable(), true);
    return true;
}

namespace ColourMenu {

void Empty(QMenu* menu)
{
    if (!menu) return;
    while (!menu->actions().isEmpty()) {
        QAction* first = menu->actions().first();
        menu->removeAction(first);
        // Deletion waits for the event loop, so an item whose handler is still running is not
        // destroyed under it.
        first->deleteLater();
    }
}

void Check(QMenu* menu, int position, bool on)
{
    if (!menu || position < 0 || position >= menu->actions().size()) return;
    menu->actions().at(position)->setChecked(on);
}

} // namespace ColourMenu
