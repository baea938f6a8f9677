#pragma once
// A window that shows a data document, as the document's history reaches it: the view state
// an edit keeps beside the cells (the sheet's column widths, the slice windows open and what
// each one chose), what follows an Undo or a Redo, and the modified mark. The data window
// implements it; nothing here is a widget, so the history and its edits (SheetEdit,
// SampleEdit) reach the view without reaching the window's widgets.
#include <QPoint>
#include <QString>

#include <vector>

class QObject;

// What a slice window computes the slice with: the column of the variable (from 1) and the
// texts of the values ticked, in the order listed.
struct SliceChoice {
    int Column = 0;
    std::vector<QString> Ticked;
    bool operator==(const SliceChoice&) const = default;
};

// One slice window's place in its view's list: open or not, and what it chose and where it
// stood when open. Two slots are the same when they choose the same (the place is no choice).
struct SliceSlot {
    bool Open = false;
    SliceChoice Chosen;
    QPoint Place;
    bool operator==(const SliceSlot& other) const { return Open == other.Open && Chosen == other.Chosen; }
};

class DocumentView {
public:
    // The widths of the sheet's columns as a comma-separated list; empty without a sheet.
    virtual QString SheetWidths() const = 0;
    // The sheet takes those widths and the window widens to show its columns.
    virtual void ShowSheetWidths(const QString& widths) = 0;
    // The slice windows by their slot (from 0 for the view's first), closed ones as closed.
    virtual std::vector<SliceSlot> SliceSlots() const = 0;
    // Opens, closes and sets the slice windows as wanted, quietly: the caller
    // computes the slice (UpdateSliced).
    virtual void PutSliceSlots(const std::vector<SliceSlot>& wanted) = 0;
    // The slice computed from the open slice windows, then the levels, colours and the
    // following windows.
    virtual void UpdateSliced() = 0;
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
    // The object whose destruction ends the view.
    virtual const QObject* Lifetime() const = 0;

protected:
    ~DocumentView() = default;
};
