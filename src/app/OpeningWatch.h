#pragma once
// Watches the creation of a window for the window closing itself while it opens (for want
// of a front data window, say), so that such a window is neither registered nor shown.
#include <QObject>
#include <QPointer>
#include <QSet>

class QWidget;

class OpeningWatch : public QObject {
public:
    OpeningWatch();
    ~OpeningWatch() override;
    // True when the window is gone or was closed since the watch began.
    bool Closed(QWidget* window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<QObject*> closed_;
};

// Creates a window through the factory under an opening watch and returns it (null when
// the factory made none). A window that closed itself while opening is scheduled for
// deletion, reported through closedWhileOpening and not returned.
template <class Window, class Factory>
Window* OpenWindow(const Factory& create, bool& closedWhileOpening)
{
    OpeningWatch watch;
    QPointer<Window> window = create();
    closedWhileOpening = window && watch.Closed(window);
    if (closedWhileOpening) {
        window->deleteLater();
        return nullptr;
    }
    return window;
}
