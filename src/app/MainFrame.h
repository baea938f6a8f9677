#pragma once
// The application frame: the shared menu bar over an MDI area that holds every document
// window. It is maximised at start and opens nothing else.
#include <QMainWindow>

class QMdiArea;

class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(QWidget* parent = nullptr);
    QMdiArea* Area() const { return area_; }

private:
    QMdiArea* area_;
};
