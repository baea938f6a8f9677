#pragma once
// The contextual click on a graph window's canvas: it pops up the shared menu bar's
// Edit > Colour submenu at the mouse, and never starts a press, a drag or a selection (the
// canvas does not see its button). The entry chosen acts as from the menu bar: it recolours
// the data window, whose broadcast redraws the window.
#include <QObject>

#include <initializer_list>

class QWidget;

class ContextualColourMenu final : public QObject {
    Q_OBJECT
public:
    // Watches the canvases; owned by the given parent.
    ContextualColourMenu(QObject* parent, std::initializer_list<QWidget*> canvases);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
