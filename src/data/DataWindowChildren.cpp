// The data window's side of the child-window contract: the immediate and the deferred
// update paths, and the confidence level.
#include "data/DataChild.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"

#include "numerics/Arrays.h"

#include <QStringView>

#include <utility>

using Arrays::At;

void DataWindow::UpdateChildren() const
{
    if (edit_ || applyingHistory_) {
        childrenPending_ = true;
        return;
    }
    // The bound is read again before every pass: a child's update may register another.
    for (int i = 1; i <= UBound(children_); ++i) {
        DataChild* child = children_[At(i)];
        if (child) child->DocumentChanged();
    }
}

void DataWindow::TellChildren()
{
    if (std::exchange(childrenPending_, false)) UpdateChildren();
}

void DataWindow::RedrawColours() const
{
    if (dataBox_) {
        QFont font = dataBox_->font();
        font.setBold(false);
        dataBox_->setFont(font);
        dataBox_->viewport()->update();
    }
    UpdateChildren();
}

int DataWindow::RegisterChild(DataChild& child)
{
    children_.emplace_back(&child);
    updateChild_.resize(children_.size(), false);
    updateChild_.back() = true;
    return UBound(children_);
}

void DataWindow::UnregisterChild(int id, const DataChild& child)
{
    if (id >= 1 && id <= UBound(children_) && children_[At(id)] == &child) children_[At(id)] = nullptr;
}

bool DataWindow::TakeUpdateFlag(int id)
{
    if (id < 1 || id > UBound(updateChild_) || !updateChild_[At(id)]) return false;
    updateChild_[At(id)] = false;
    return true;
}

void DataWindow::ChildActivated() { AppServices::Current().CheckFrontDataWindow(this); }

void DataWindow::RaiseUpdateFlags()
{
    updateChild_.assign(children_.size(), true);
    updateChild_[0] = false;
}

void DataWindow::SetConfidenceLevel(int percent)
{
    confidencePercent_ = percent;
    UpdateChildren();
}
