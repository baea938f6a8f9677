// The data window as its document's view: what the history shows in it (the data after an
// Undo or a Redo, the modified mark; the slice, in DataWindowSlices.cpp), the sample
// windows its history opens and closes, and Edit > Undo and Redo as the window offers them.
#include "data/AppServices.h"
#include "data/CutWindow.h"
#include "data/DataChild.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "document/SampleEdit.h"
#include "data/WindowTitle.h"
#include "model/SheetModel.h"

#include <QUndoStack>

#include <algorithm>
#include <utility>

void DataWindow::ShowDocument()
{
    // Columns added or taken away: the sheet keeps its widths (a column back again takes
    // the width it had) and the window fits them.
    if (sheet_->ColumnCount() != shownColumns_) {
        dataBox_->SetColumnWidths(dataBox_->ColumnWidths());
        UpdateWidth();
    }
    // Repaints the sheet, shows the colouring and updates every child.
    ShowColouring();
    ShowCounts();
}

void DataWindow::ShowMark(bool unsaved) { SetModified(unsaved); }

void DataWindow::ShowChanged(bool dataChanged)
{
    // What every open window offers follows every change at once.
    if (dataChanged) {
        for (const QPointer<DataChild>& child : Children())
            if (child) child->FollowLists();
        for (const QPointer<CutWindow>& slice : slices_)
            if (slice) slice->FollowLists();
    }
    KeepHeldSorts();
    ShowCounts();
    AppServices::Current().RefreshMenus();
}

DocumentView* DataWindow::OpenCopy(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows,
                                   const QString& title)
{
    const int count = static_cast<int>(headings.size());
    // A title no other open data window carries: a sample done again (Redo) while the one
    // its Undo left open (edited since) stands beside it is another window.
    QString distinct = title;
    const std::vector<DataWindow*> open = AppServices::Current().OpenDataWindows();
    const auto taken = [&](const QString& name) {
        return std::any_of(open.begin(), open.end(), [&](const DataWindow* w) { return w->windowTitle() == name; });
    };
    for (int n = 2; taken(distinct) && n <= static_cast<int>(open.size()) + 1; ++n) distinct = title + QStringLiteral(" (%1)").arg(n);
    DataWindow* copy = Open(DataDocument::FromCells(std::move(headings), columns, rows, count, doc_->ConfidencePercent()),
                            ColumnWidths(), distinct);
    copy->source_ = this;
    return copy;
}

void DataWindow::CloseIfUntouched()
{
    if (doc_->History().count() > 0 || !doc_->File().isEmpty()) return;
    // What made it can make it again: nothing is lost that closing should ask about.
    closeAnswered_ = true;
    CloseWindow();
}

int DataWindow::MadeAt() const
{
    // An edit or a save of its own makes the window the user's: the source's Undo keeps it.
    if (!source_ || doc_->History().count() > 0 || !doc_->File().isEmpty()) return -1;
    const DataDocument& source = source_->Doc();
    for (int i = source.History().index() - 1; i >= 0; --i)
        if (const DataEdit* edit = source.Edit(i); edit && edit->Opened(*this)) return i;
    return -1;
}

DataWindow::UndoOffer DataWindow::UndoOffered() const
{
    // Undo commits the cell being typed first, and then undoes that.
    if (dataBox_ && dataBox_->TypedChange()) return {QStringLiteral("Typing"), {}};
    if (doc_->History().canUndo()) return {doc_->History().undoText(), {}};
    const int made = MadeAt();
    if (made < 0) return {};
    const QUndoStack& history = source_->Doc().History();
    if (made == history.index() - 1) return {history.undoText(), {}};
    return {std::nullopt, QStringLiteral("The sample is undone in ") + TitleName(source_->windowTitle()) +
                              QStringLiteral(", once the changes made there since are undone")};
}

std::optional<QString> DataWindow::RedoOffered() const
{
    // Committing the cell being typed, as Redo does first, leaves nothing to redo.
    if (dataBox_ && dataBox_->TypedChange()) return std::nullopt;
    if (doc_->History().canRedo()) return doc_->History().redoText();
    return std::nullopt;
}

void DataWindow::Undo()
{
    if (!FinishEdit() || doc_->Changing()) return;
    // The sample that made this window, undone in its source, closes it.
    if (!doc_->History().canUndo()) {
        if (UndoOffered().Name) source_->Undo();
        return;
    }
    if (doc_->Undo()) ShowSortOfHistory();
}

void DataWindow::Redo()
{
    if (!FinishEdit()) return;
    if (doc_->Redo()) ShowSortOfHistory();
}

void DataWindow::DrawSample(std::vector<int> rows)
{
    SampleEdit::Draw(*doc_, *this, QStringLiteral("Sample from ") + windowTitle(), std::move(rows));
}
