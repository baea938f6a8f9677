// The data window's side of the child-window contract, kept by the document: the list of
// children, their updates and the confidence level.
#include "data/DataChild.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"

#include "numerics/Arrays.h"

void DataWindow::UpdateChildren() const
{
    doc_->TellFollowers(doc_->Changing());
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

std::vector<QPointer<DataChild>> DataWindow::Children() const
{
    std::vector<QPointer<DataChild>> children{nullptr};
    for (int i = 1; i <= doc_->FollowerCount(); ++i) children.emplace_back(qobject_cast<DataChild*>(doc_->FollowerObject(i)));
    return children;
}

int DataWindow::RegisterChild(DataChild& child) { return doc_->RegisterFollower(child, child); }

void DataWindow::UnregisterChild(int id, const DataChild& child) { doc_->UnregisterFollower(id, child); }

void DataWindow::ChildActivated() { AppServices::Current().CheckFrontDataWindow(this); }
