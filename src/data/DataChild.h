#pragma once
// A window bound to one data window and registered in its Children: what the data window
// needs of its children to update and close them. The window kit's ChildWindow builds on it.
// A registered child's ChildID is its index in its data window's Children; its close clears
// that entry, so the data window neither updates nor closes it again. A child reads its data
// window as a const view: the data window's writers are out of its reach; the bookkeeping of
// its registration and update flag goes through ChildRoster alone.
#include <QPointer>
#include <QWidget>

class DataChild;
class DataWindow;

// The data window's list of its children and their update flags, which a child enters,
// leaves and reads, and the front role a child's activation hands to its data window; it
// holds nothing of the data.
class ChildRoster {
public:
    virtual ~ChildRoster() = default;
    // Enters a child: its index in the list (from 1), with its update flag raised.
    virtual int RegisterChild(DataChild& child) = 0;
    // Clears entry id when it still holds that child.
    virtual void UnregisterChild(int id, const DataChild& child) = 0;
    // True once after child id's update flag was raised: the flag is lowered.
    virtual bool TakeUpdateFlag(int id) = 0;
    // A child became the active window: its data window takes the front data window's role.
    virtual void ChildActivated() = 0;
};

// Closes a document window together with the MDI frame that holds it, when it has one, so
// that no empty frame stays behind. Returns false when the window refused to close.
bool CloseWithFrame(QWidget& window);

class DataChild : public QWidget {
    Q_OBJECT
public:
    explicit DataChild(DataWindow& data, QWidget* parent = nullptr);
    ~DataChild() override;

    // The window's index in its data window's Children; 0 until it is registered.
    int ChildID() const { return childID_; }
    // The data window the child belongs to, as a const view; null once that has gone.
    const DataWindow* Data() const;
    // Enters the window in its data window's Children, its update flag raised; a window that
    // already shows the data as they stand (ShowsCurrentData) lowers it again at once.
    void Register();
    // The data window is being destroyed: the child no longer reaches back into it.
    void DetachFromData() { DataSet.clear(); }

    // Recompute and redraw from the data window's current state. Nothing here.
    virtual void UpdateWindow() {}

    // Closes the window and its frame (CloseWithFrame).
    bool CloseWindow() { return CloseWithFrame(*this); }

protected:
    // The data the window reads; it cannot write through it.
    QPointer<const DataWindow> DataSet;

    void closeEvent(QCloseEvent* event) override;
    // Clears this child's entry in its data window's Children.
    void Unregister();
    // True when the window's output was computed from the data as they stand: its
    // registration then leaves it nothing to refresh. False here.
    virtual bool ShowsCurrentData() const { return false; }
    // The data window's list of children, while the data window is there; else null.
    ChildRoster* Roster() const;

private:
    ChildRoster* roster_ = nullptr;
    int childID_ = 0;
};
