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
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this](QObject* gone) { closing_.remove(gone); });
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

bool MainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // An accepted close event is followed at once by the window hiding itself; a hiding
    // with no close before it (the frame being minimised) leaves the frame alone.
    // Closes nest (a data window closes its children while it closes), hence a set.
    if (event->type() == QEvent::Close) {
        closing_.insert(watched);
    } else if (event->type() == QEvent::Show) {
        closing_.remove(watched);
    } else if (event->type() == QEvent::Hide && closing_.remove(watched)) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(static_cast<QWidget*>(watched)->parentWidget())) frame->close();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    // Quitting closes every window; none asks to save or refuses.
    area_->closeAllSubWindows();
    event->accept();
}
