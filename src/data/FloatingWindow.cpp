#include "data/FloatingWindow.h"

#include "data/AppServices.h"

FloatingWindow::FloatingWindow(const QString& title, QSize designed)
    : QWidget(AppServices::Current().FloatingParent(), Qt::Tool), designed_(designed)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    resize(designed);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}
