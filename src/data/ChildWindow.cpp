/*
 * Ties a window to one data window and to its numbered slot there. Activation hands that data
 * window the front role, and a raised update flag is lowered as it is read, so one raising causes
 * one refresh. Closing or destruction empties the slot.
 */
#include "data/ChildWindow.h"

#include "data/DataWindow.h"
#include "platform/Platform.h"

#include "numerics/Arrays.h"

#include <QCloseEvent>

ChildWindow::ChildWindow(QWidget* parent) : QWidget(parent) {}

ChildWindow::~ChildWindow()
{
    // Covers a window destroyed without a close event.
    Unregister();
}

bool ChildWindow::TakeFrontDataWindow()
{
    DataSet = AppServices::Current().FrontDataWindow();
    if (!DataSet) {
        Platform::ShowMessage("Could not get front data window.");
        return false;
    }
    return true;
}

bool ChildWindow::TakeUpdateFlag()
{
    if (!DataSet || ChildID < 1 || ChildID > UBound(DataSet->UpdateChild)) return false;
    const std::size_t i = static_cast<std::size_t>(ChildID);
    if (!DataSet->UpdateChild[i]) return false;
    DataSet->UpdateChild[i] = false;
    return true;
}

void ChildWindow::Event_Activate()
{
    if (DataSet) AppServices::Current().CheckFrontDataWindow(DataSet);
}

bool ChildWindow::MenuAction(const QString&)
{
    return false;
}

void ChildWindow::EnableMenuItems(Enabler&) {}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    Unregister();
    QWidget::closeEvent(event);
}

void ChildWindow::Unregister()
{
    // The slot is cleared only while it still holds this window, so a repeated call leaves alone
    // another child that has since taken the number.
    if (DataSet && ChildID >= 1 && ChildID <= UBound(DataSet->Children) &&
        DataSet->Children[static_cast<std::size_t>(ChildID)] == this)
        DataSet->Children[static_cast<std::size_t>(ChildID)] = nullptr;
}
