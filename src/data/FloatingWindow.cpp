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
    // No larger than the area, so that its edges and title bar stay within reach.
    auto place = [&] {
        const QSize frame = frameGeometry().size();
        if (const QSize bounded = frame.boundedTo(area.size()); bounded != frame) resize(size() + (bounded - frame));
        move(Beside(document, frameGeometry().size(), area));
    };
    place();
    show();
    // The window's frame has its real size once shown: placed again with it.
    place();
}
