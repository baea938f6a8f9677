#include "data/FloatingWindow.h"

#include "data/AppServices.h"
#include "data/FloatingPlacement.h"

#include <vector>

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
    // Clear of the other documents of the frame (the analysis windows beside the data) and of
    // the other floating windows, where the area has room.
    std::vector<QRect> others;
    auto avoid = [&](const QWidget* parent, bool floatingOnes) {
        for (const QObject* child : parent ? parent->children() : QObjectList()) {
            const auto* window = qobject_cast<const QWidget*>(child);
            if (!window || window == &documentFrame || window == this || !window->isVisible()) continue;
            if (floatingOnes == window->isWindow()) others.push_back(ScreenRect(*window));
        }
    };
    avoid(documentFrame.parentWidget(), false);
    avoid(parentWidget(), true);
    // No larger than the area, so that its edges and title bar stay within reach.
    auto place = [&] {
        const QSize frame = frameGeometry().size();
        if (const QSize bounded = frame.boundedTo(area.size()); bounded != frame) resize(size() + (bounded - frame));
        move(Clear(document, frameGeometry().size(), area, others));
    };
    place();
    show();
    // The window's frame has its real size once shown: placed again with it.
    place();
}
