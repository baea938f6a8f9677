#pragma once
// An item of the Edit > Colour submenu: "None" (tag 0) or one variable of the front data
// window (tag = its column index). Choosing it colours the front data window's
// observations by that variable.
#include <QAction>

class EditColourMenuItem : public QAction {
    Q_OBJECT
public:
    EditColourMenuItem(const QString& text, int tag, QObject* parent);
    int Tag() const { return tag_; }
    // Acts on the application's front data window; always handled.
    bool Event_Action();

private:
    int tag_;
};

class QMenu;

namespace ColourMenu {
// Removes the first item as many times as the submenu has items.
void Empty(QMenu* menu);
// Moves the check mark to the item at the position (nothing when there is no such item).
void Check(QMenu* menu, int position, bool on);
} // namespace ColourMenu
