// The data window's history: each named change recorded as it is made, Edit > Undo and
// Redo, and the modified mark that follows the saved state.
#include "data/DataWindow.h"
#include "data/SampleEdit.h"
#include "data/SheetEdit.h"
#include "data/WindowTitle.h"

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
    TellChildren();
    if (!edit->Finish(shown)) return;
    doc_.Record(std::move(edit));
    dataHasChanged_ = true;
    UpdateMark();
    AppServices::Current().RefreshMenus();
}

int DataWindow::MadeAt() const
{
    // An edit or a save of its own makes the window the user's: the source's Undo keeps it.
    if (!source_ || doc_.History().count() > 0 || !doc_.File().isEmpty()) return -1;
    const DataDocument& source = source_->Doc();
    for (int i = source.History().index() - 1; i >= 0; --i)
        if (const auto* sample = dynamic_cast<const SampleEdit*>(source.Edit(i)); sample && sample->Opened(*this)) return i;
    return -1;
}

std::optional<QString> DataWindow::UndoName() const
{
    if (doc_.History().canUndo()) return doc_.History().undoText();
    if (const int made = MadeAt(); made >= 0 && made == source_->Doc().History().index() - 1)
        return source_->Doc().History().undoText();
    return std::nullopt;
}

QString DataWindow::UndoneElsewhere() const
{
    if (doc_.History().canUndo() || MadeAt() < 0 || UndoName()) return {};
    return QStringLiteral("The sample is undone in ") + TitleName(source_->windowTitle()) +
           QStringLiteral(", once the changes made there since are undone");
}

void DataWindow::Undo()
{
    if (!FinishEdit() || edit_) return;
    // The sample that made this window, undone in its source, closes it.
    if (!doc_.History().canUndo()) {
        if (UndoName()) source_->Undo();
        return;
    }
    applyingHistory_ = true;
    doc_.History().undo();
    applyingHistory_ = false;
    TellChildren();
}

void DataWindow::Redo()
{
    if (!FinishEdit() || edit_ || !doc_.History().canRedo()) return;
    applyingHistory_ = true;
    doc_.History().redo();
    applyingHistory_ = false;
    TellChildren();
}

void DataWindow::FollowHistory()
{
    doc_.Raise();
    dataHasChanged_ = true;
    // Repaints the sheet, colours the observations and updates every child.
    ColourObservations();
    UpdateMark();
    AppServices::Current().RefreshMenus();
}

void DataWindow::KeepEdit(std::shared_ptr<DataEdit> edit)
{
    doc_.Record(std::move(edit));
    UpdateMark();
    AppServices::Current().RefreshMenus();
}

void DataWindow::DrawSample(std::vector<int> rows)
{
    SampleEdit::Draw(*this, std::move(rows));
}
