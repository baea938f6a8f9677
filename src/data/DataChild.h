#pragma once
// A window bound to one data window and registered in its Children: what the data window
// needs of its children to update and close them. The window kit's ChildWindow builds on it.
// A registered child's ChildID is its index in its data window's Children; its close clears
// that entry, so the data window neither updates nor closes it again.
#include <QPointer>
#include <QWidget>

class DataWindow;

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
    // The data window the child belongs to; null once that has gone.
    DataWindow* Data() const;
    // Enters the window in its data window's Children, its update flag raised.
    void Register();
    // The data window is being destroyed: the child no longer reaches back into it.
    void DetachFromData() { DataSet.clear(); }

    // Recompute and redraw from the data window's current state. Nothing here.
    virtual void UpdateWindow() {}

    // Closes the window and its frame (CloseWithFrame).
    bool CloseWindow() { return CloseWithFrame(*this); }

protected:
    QPointer<DataWindow> DataSet;

    void closeEvent(QCloseEvent* event) override;
    // Clears this child's entry in its data window's Children.
    void Unregister();

private:
    int childID_ = 0;
};
