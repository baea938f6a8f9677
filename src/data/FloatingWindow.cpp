#include "data/FloatingWindow.h"

#include "data/AppServices.h"
#include "data/FloatingPlacement.h"

FloatingWindow::FloatingWindow(const QString& title, QSize designed)
    : QWidget(AppServices::Current().FloatingParent(), Qt::Tool), designed_(designed)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    resize(designed);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}

void FloatingWindow::ShowBeside(const QWidget& documentFrame)
{
    using namespace FloatingPlacement;
    const QRect document = ScreenRect(documentFrame);
    const QRect area = VisibleArea(documentFrame);
    move(Beside(document, frameGeometry().size(), area));
    show();
    // The window's frame has its real size once shown: placed again with it.
    move(Beside(document, frameGeometry().size(), area));
}
