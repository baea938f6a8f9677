#pragma once
// A window bound to one data set and registered in its Children: what the data window
// needs of its children to update and close them. The window kit's ChildWindow builds on it.
// A registered child's ChildID is its index in its data window's Children; its close clears
// that entry, so the data window neither updates nor closes it again. A child reads its data
// as a const DataSource: the named edits are out of its reach; its registration goes
// through ChildRoster alone, and the document tells it of changes as a DocumentFollower.
#include "data/DataSource.h"

#include <QWidget>

// Closes a document window together with the MDI frame that holds it, when it has one, so
// that no empty frame stays behind. Returns false when the window refused to close.
bool CloseWithFrame(QWidget& window);

class DataChild : public QWidget, public DocumentFollower {
    Q_OBJECT
public:
    explicit DataChild(DataSource& data, QWidget* parent = nullptr);
    ~DataChild() override;

    // The window's index in its data window's Children; 0 until it is registered.
    int ChildID() const { return childID_; }
    // The data the child belongs to, read only; null once their window has gone.
    const DataSource* Data() const;
    // Enters the window in its data window's Children.
    void Register();
    // The data window is being destroyed: the child no longer reaches back into it.
    void DetachFromData() { DataSet.clear(); }
    void DocumentGone() override { DetachFromData(); }

    // Recompute and redraw from the data window's current state. Nothing here.
    virtual void UpdateWindow() {}
    // The data window tells of a change (or of a new confidence level or hues): the window
    // derives again where what it shows was derived from other data. UpdateWindow here.
    void DocumentChanged() override { UpdateWindow(); }
    // Columns were inserted or deleted: every variable popup of the window follows its
    // columns (FollowColumns), so that the window keeps its variables.
    void ColumnsMoved(const ColumnMove& move) override;
    // The data changed, told or not to the followers (a typed cell or a Types change derives
    // again only at the next activation or broadcast): the window's variable popups follow
    // the document's lists at once. Nothing here.
    virtual void FollowLists() {}

    // Closes the window and its frame (CloseWithFrame).
    bool CloseWindow() { return CloseWithFrame(*this); }

protected:
    // The data the window reads; it cannot write through it.
    DataLink<const DataSource> DataSet;

    void closeEvent(QCloseEvent* event) override;
    // Clears this child's entry in its data window's Children.
    void Unregister();
    // True when the window's output was computed from the data as they stand. False here.
    virtual bool ShowsCurrentData() const { return false; }
    // The data window's list of children, while the data window is there; else null.
    ChildRoster* Roster() const;

private:
    ChildRoster* roster_ = nullptr;
    int childID_ = 0;
};
