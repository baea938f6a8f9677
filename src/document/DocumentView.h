#pragma once
// A window that shows a data document, as the document and its history reach it: what
// follows a change, an Undo or a Redo (the data, the slice), and the modified mark. The
// view's own state (the sheet's column widths, the slice windows and where they stand) is
// no part of the document or of its history. The data window implements it; nothing here
// is a widget, so the document and its edits (CellEdit, SliceColourEdit, SampleEdit ...) reach
// the view without reaching the window's widgets.
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class LevelCount;
class RowSort;
class QObject;
class SheetModel;

class DocumentView {
public:
    // The document's sheet, handed over as the view begins to show the document
    // (DataDocument::AddView), for the view's table: Qt's item views take a model they could
    // write through, and the sheet writes nothing they hand it (a cell typed reaches the
    // view's Typed, whose edit the document keeps). The view reads it and sets its hooks.
    virtual void ShowSheet(SheetModel& sheet) { (void)sheet; }
    // The document's slice has been computed anew: the slice windows follow its conditions
    // (a window opens for a condition new to the view and closes when its condition goes;
    // where it stands is the window's own business), then the levels, colours and the
    // following windows.
    virtual void ShowSlice() = 0;
    // An Undo or a Redo has put other data in the document: the sheet, the colours and every
    // following window show them.
    virtual void ShowDocument() = 0;
    // The modified mark: the document holds what its file does not.
    virtual void ShowMark(bool unsaved) = 0;
    // The history moved (a change recorded, undone or redone; the mark shown already): Save
    // is offered when the data changed, and the menus refresh.
    virtual void ShowChanged(bool dataChanged) = 0;

    // A new window of its own holding these cells (headings and columns of rows cells), in
    // this view's column widths, made by a change this document's history keeps (a sample):
    // it becomes the front window.
    virtual DocumentView* OpenCopy(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns,
                                   int rows, const QString& title) = 0;
    // Closes without asking when the view holds nothing but what made it (no edit of its own,
    // no file); otherwise it stays.
    virtual void CloseIfUntouched() = 0;
    // Runs the count of the levels beside the view's window, with its progress and Cancel
    // (which reaches the document as DataDocument::CancelCount), where it is long enough to
    // be worth it; land follows on this thread once it has counted, unless it was stopped.
    // False when the view runs nothing beside: the document counts at once.
    virtual bool CountBeside(const std::shared_ptr<LevelCount>& /*count*/, std::function<void()> /*land*/) { return false; }
    // The same for a sort of the rows, whose Cancel reaches the document as
    // DataDocument::CancelSort.
    virtual bool SortBeside(const std::shared_ptr<RowSort>& /*sort*/, std::function<void()> /*land*/) { return false; }
    // The object whose destruction ends the view.
    virtual const QObject* Lifetime() const = 0;

protected:
    ~DocumentView() = default;
};
