#include "plots/common/ContextualColourMenu.h"

#include "data/AppServices.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

ContextualColourMenu::ContextualColourMenu(QObject* parent, std::initializer_list<QWidget*> canvases) : QObject(parent)
{
    for (QWidget* canvas : canvases) canvas->installEventFilter(this);
}

bool ContextualColourMenu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        if (QMenu* menu = AppServices::Current().EditColour())
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The button of the contextual click is not a press of the canvas, and moving with
        // it held is no drag.
        return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    case QEvent::MouseMove:
        return static_cast<QMouseEvent*>(event)->buttons().testFlag(Qt::RightButton);
    default:
        return QObject::eventFilter(watched, event);
    }
}
