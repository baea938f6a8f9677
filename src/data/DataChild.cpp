#include "data/DataChild.h"

#include "data/DataWindow.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

DataChild::DataChild(DataWindow& data, QWidget* parent) : QWidget(parent), DataSet(&data) {}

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

DataWindow* DataChild::Data() const
{
    return DataSet;
}

void DataChild::Register()
{
    if (DataSet) childID_ = DataSet->RegisterChild(*this);
}

void DataChild::Unregister()
{
    if (DataSet) DataSet->UnregisterChild(childID_, *this);
}
