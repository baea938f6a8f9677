#include "document/DataDocument.h"

#include "document/DocumentView.h"
#include "model/SheetModel.h"

#include <QUndoStack>

#include <algorithm>

DataDocument::DataDocument(int confidencePercent)
    : sheet_(std::make_unique<SheetModel>()), history_(std::make_unique<QUndoStack>()), confidencePercent_(confidencePercent)
{
    model_.f_Sheet = sheet_.get();
    for (int c = 0; c < sheet_->ColumnCount(); ++c) sheet_->SetEditable(c, true);
    // The mark follows the history: an Undo back to the saved state clears it.
    const auto showMark = [this] {
        for (DocumentView* view : views_) view->ShowMark(Unsaved());
    };
    QObject::connect(history_.get(), &QUndoStack::indexChanged, showMark);
    QObject::connect(history_.get(), &QUndoStack::cleanChanged, showMark);
}

DataDocument::~DataDocument()
{
    // The edits reach their view; none may run while the history is let go.
    views_.clear();
    replaying_ = true;
    history_->clear();
}

void DataDocument::AddView(DocumentView& view)
{
    if (std::find(views_.begin(), views_.end(), &view) != views_.end()) return;
    views_.push_back(&view);
    view.ShowSheet(*sheet_);
}

void DataDocument::RemoveView(const DocumentView& view)
{
    // The view counting beside goes: its count will not land, so it is done here for the
    // views that stay (with none, the document goes).
    if (!views_.empty() && views_.front() == &view) {
        if (views_.size() > 1) {
            SettleCount();
            SettleSort();
        } else {
            StopCount();
            StopSort();
        }
    }
    std::erase(views_, &view);
}

void DataDocument::SetFile(const QString& file, const DiskStamp& stamp)
{
    file_ = file;
    stamp_ = stamp;
}
