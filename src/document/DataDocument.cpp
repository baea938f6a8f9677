#include "document/DataDocument.h"

#include "document/DocumentView.h"
#include "model/SheetModel.h"

#include <QUndoStack>

DataDocument::DataDocument() : sheet_(std::make_unique<SheetModel>()), history_(std::make_unique<QUndoStack>())
{
    model_.Sheet = sheet_.get();
    // The mark follows the history: an Undo back to the saved state clears it.
    const auto showMark = [this] {
        if (view_) view_->ShowMark(Unsaved());
    };
    QObject::connect(history_.get(), &QUndoStack::indexChanged, showMark);
    QObject::connect(history_.get(), &QUndoStack::cleanChanged, showMark);
}

DataDocument::~DataDocument()
{
    // The edits reach their view; none may run while the history is let go.
    view_ = nullptr;
    replaying_ = true;
    history_->clear();
}

void DataDocument::SetFile(const QString& file, const DiskStamp& stamp)
{
    file_ = file;
    stamp_ = stamp;
}
