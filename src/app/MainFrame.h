#pragma once
// The application frame: the shared menu bar over an MDI area that holds every document
// window, and a status bar below it for the menu items' status texts. It is maximised at
// start and opens nothing else. Closing it (Quit) asks about every data window with unsaved
// edits first and then closes every document window; after a Cancel nothing is closed.
#include <QMainWindow>

#include <functional>
#include <memory>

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
    // stays: after a Cancel (or a save that failed) every window is as it was. A save chosen
    // of many cells is written beside the window thread (atOnce: at once, for the desktop's
    // logout); the frame then closes, and the program quits, once every such file holds its
    // data, asking again about what was edited meanwhile; a save that fails or is cancelled
    // keeps the program running with every window.
    bool CloseDocuments(bool atOnce = false);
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

    // The saves a quitting waits for: how many are still being written, and whether one
    // ended unwritten. A newer round of questions leaves an older round's saves unheard.
    struct SavesBeforeQuitting {
        int writing = 0;
        bool unwritten = false;
    };
    void SaveBeforeQuittingEnded(const std::shared_ptr<SavesBeforeQuitting>& round, bool saved);

    QMdiArea* area_;
    Menu* menu_;
    std::shared_ptr<SavesBeforeQuitting> quitting_;
};
