#pragma once
// The application frame: the shared menu bar over an MDI area that holds every document
// window, and a status bar below it for the menu items' status texts. It is maximised at
// start and opens nothing else. Closing it (Quit) asks about every data window with unsaved
// edits first and then closes every document window; after a Cancel nothing is closed.
#include <QMainWindow>

#include <functional>

class Menu;
class QMdiArea;
class QMdiSubWindow;

class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(QWidget* parent = nullptr);
    // The document windows go first, while the frame is whole.
    ~MainFrame() override;
    QMdiArea* Area() const { return area_; }
    Menu* Bar() const { return menu_; }

    // Puts a document window into a frame of the area, not shown yet, where the area places
    // it and wholly inside the area, so that what it draws before it shows is drawn at the
    // size it shows at. A window of fixed size gets a frame without maximise button;
    // closing the window closes its frame.
    QMdiSubWindow* PlaceDocument(QWidget* window);
    // Places the window (where it is not placed yet) and shows it in front.
    QMdiSubWindow* AddDocument(QWidget* window);
    // The document windows, front to back.
    QList<QWidget*> DocumentsFrontToBack() const;
    // The document window in front, or null.
    QWidget* FrontDocument() const;
    // Quit's questions and closing, without the frame: asks about every data window with
    // unsaved edits, front to back, then closes every document window. False when a window
    // stays: after a Cancel (or a save that failed) every window is as it was.
    bool CloseDocuments();
    // Hears each local file dropped on the frame, in the order given.
    std::function<void(const QString& path)> DroppedFile;
    // Hears the frame closing (every document closed), while it still has its place and size.
    std::function<void()> Closing;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A document window that closes itself takes its frame along.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Files dragged from the desktop are taken; anything else is not.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The frame holding the document window, or null.
    QMdiSubWindow* FrameOf(const QWidget* window) const;

    QMdiArea* area_;
    Menu* menu_;
};
