// The data window's history: each named change recorded as it is made, Edit > Undo and
// Redo, and the modified mark that follows the saved state.
#include "data/DataWindow.h"
#include "data/SheetEdit.h"

#include <QUndoStack>

#include <utility>

SheetEdit& DataWindow::OpenEdit(int column)
{
    if (!edit_) edit_ = std::make_shared<SheetEdit>(*this, column);
    return *edit_;
}

void DataWindow::CloseEdit(const QString& name)
{
    if (!edit_) return;
    std::shared_ptr<SheetEdit> edit = std::exchange(edit_, nullptr);
    const QString shown = editName_.isEmpty() ? name : std::exchange(editName_, QString());
    doc_.Raise();
    if (!edit->Finish(shown)) return;
    doc_.Record(std::move(edit));
    dataHasChanged_ = true;
    UpdateMark();
    AppServices::Current().RefreshMenus();
}

void DataWindow::Undo()
{
    if (!FinishEdit() || edit_ || !doc_.History().canUndo()) return;
    doc_.History().undo();
}

void DataWindow::Redo()
{
    if (!FinishEdit() || edit_ || !doc_.History().canRedo()) return;
    doc_.History().redo();
}

void DataWindow::FollowHistory()
{
    doc_.Raise();
    dataHasChanged_ = true;
    RaiseUpdateFlags();
    // Repaints the sheet, colours the observations and updates every child.
    ColourObservations();
    UpdateMark();
    AppServices::Current().RefreshMenus();
}
