#include "app/OpeningWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

OpeningWatch::OpeningWatch() { QCoreApplication::instance()->installEventFilter(this); }

OpeningWatch::~OpeningWatch() { QCoreApplication::instance()->removeEventFilter(this); }

bool OpeningWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close) closed_.insert(watched);
    return false;
}

bool OpeningWatch::Closed(QWidget* window) const
{
    // A close event that the window refused leaves it open; no window here refuses, but a
    // window still on screen is taken to be open.
    return !window || (closed_.contains(window) && !window->isVisible());
}
