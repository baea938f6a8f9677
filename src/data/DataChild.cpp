/*
 * Ties a window to its data's roster from Register until it closes or is destroyed. Registration
 * goes through Roster(), which gives null once DataSet is cleared, so later calls do nothing.
 * Column moves are passed to the combo boxes inside the window.
 */
#include "data/DataChild.h"

#include "data/PopupColumns.h"

#include <QComboBox>

#include <QCloseEvent>
#include <QMdiSubWindow>

DataChild::DataChild(DataSource& data, QWidget* parent) : QWidget(parent), DataSet(&data), roster_(&data) {}

DataChild::~DataChild()
{
    Unregister();
}

bool CloseWithFrame(QWidget& window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) return frame->close();
    return window.close();
}

void DataChild::closeEvent(QCloseEvent* event)
{
    Unregister();
    QWidget::closeEvent(event);
}

const DataSource* DataChild::Data() const
{
    return DataSet;
}

ChildRoster* DataChild::Roster() const
{
    // roster_ is a plain pointer to the object DataSet links to, so DataSet decides whether it may
    // still be used.
    return DataSet ? roster_ : nullptr;
}

void DataChild::Register()
{
    ChildRoster* roster = Roster();
    if (!roster) return;
    childID_ = roster->RegisterChild(*this);
}

void DataChild::Unregister()
{
    if (ChildRoster* roster = Roster()) roster->UnregisterChild(childID_, *this);
}

void DataChild::ColumnsMoved(const ColumnMove& move)
{
    if (!DataSet) return;
    for (QComboBox* popup : findChildren<QComboBox*>()) FollowColumns(*popup, DataSet->Model(), move);
}
