#include "app/MainFrame.h"

#include "app/Menu.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)), menu_(new Menu(this))
{
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(QStringLiteral("Tavrin"));
    setCentralWidget(area_);
    setMenuBar(menu_);
    area_->setActivationOrder(QMdiArea::StackingOrder);
}

QMdiSubWindow* MainFrame::AddDocument(QWidget* window)
{
    for (QMdiSubWindow* frame : area_->subWindowList())
        if (frame->widget() == window) {
            area_->setActiveSubWindow(frame);
            return frame;
        }
    const bool fixedSize = window->minimumSize() == window->maximumSize();
    Qt::WindowFlags flags = Qt::SubWindow;
    if (fixedSize)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    QMdiSubWindow* frame = area_->addSubWindow(window, flags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    if (fixedSize && frame->layout()) frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
    frame->show();
    area_->setActiveSubWindow(frame);
    return frame;
}

QList<QWidget*> MainFrame::DocumentsFrontToBack() const
{
    QList<QWidget*> documents;
    const QList<QMdiSubWindow*> frames = area_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = frames.crbegin(); it != frames.crend(); ++it)
        if ((*it)->widget()) documents.append((*it)->widget());
    return documents;
}

QWidget* MainFrame::FrontDocument() const
{
    QMdiSubWindow* frame = area_->currentSubWindow();
    return frame ? frame->widget() : nullptr;
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    // Quitting closes every window; none asks to save or refuses.
    area_->closeAllSubWindows();
    event->accept();
}
