#include "data/DataChild.h"

#include "data/DataWindow.h"
#include "numerics/Arrays.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

using Arrays::At;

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

void DataChild::Unregister()
{
    if (DataSet && ChildID >= 1 && ChildID <= UBound(DataSet->Children) &&
        DataSet->Children[At(ChildID)] == this)
        DataSet->Children[At(ChildID)] = nullptr;
}
