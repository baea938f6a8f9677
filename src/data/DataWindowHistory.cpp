// The data window as its document's view: what the history keeps of the view (the column
// widths; the slice windows, in DataWindowSlices.cpp) and shows in it (the data after an
// Undo or a Redo, the modified mark), the sample windows its history opens and closes, and
// Edit > Undo and Redo as the window offers them.
#include "data/ColumnWriter.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "data/SampleEdit.h"
#include "data/WindowTitle.h"

#include <QUndoStack>

#include <utility>

QString DataWindow::SheetWidths() const { return dataBox_ ? dataBox_->ColumnWidths() : QString(); }

void DataWindow::ShowSheetWidths(const QString& widths)
{
    if (dataBox_) dataBox_->SetColumnWidths(widths);
    UpdateWidth();
}

void DataWindow::ShowDocument()
{
    // Repaints the sheet, colours the observations and updates every child.
    ColourObservations();
}

void DataWindow::ShowMark(bool unsaved) { SetModified(unsaved); }

void DataWindow::ShowChanged(bool dataChanged)
{
    if (dataChanged) dataHasChanged_ = true;
    AppServices::Current().RefreshMenus();
}

DocumentView* DataWindow::OpenCopy(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows,
                                   const QString& title)
{
    const int count = static_cast<int>(headings.size());
    DataWindow* copy = ColumnWriter::OpenDataWindow(std::move(headings), columns, rows, SheetWidths(), title, count);
    copy->source_ = this;
    return copy;
}

void DataWindow::CloseIfUntouched()
{
    if (doc_.History().count() > 0 || !doc_.File().isEmpty()) return;
    // What made it can make it again: nothing is lost that closing should ask about.
    setWindowModified(false);
    CloseWindow();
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

DataWindow::UndoOffer DataWindow::UndoOffered() const
{
    if (doc_.History().canUndo()) return {doc_.History().undoText(), {}};
    const int made = MadeAt();
    if (made < 0) return {};
    const QUndoStack& history = source_->Doc().History();
    if (made == history.index() - 1) return {history.undoText(), {}};
    return {std::nullopt, QStringLiteral("The sample is undone in ") + TitleName(source_->windowTitle()) +
                              QStringLiteral(", once the changes made there since are undone")};
}

void DataWindow::Undo()
{
    if (!FinishEdit() || doc_.Editing()) return;
    // The sample that made this window, undone in its source, closes it.
    if (!doc_.History().canUndo()) {
        if (UndoOffered().Name) source_->Undo();
        return;
    }
    doc_.Undo();
}

void DataWindow::Redo()
{
    if (!FinishEdit()) return;
    doc_.Redo();
}

void DataWindow::DrawSample(std::vector<int> rows)
{
    SampleEdit::Draw(doc_, *this, QStringLiteral("Sample from ") + windowTitle(), std::move(rows));
}
