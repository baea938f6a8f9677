#include "app/MainFrame.h"

#include <QMdiArea>

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral("Tavrin"));
    setCentralWidget(area_);
}
