#pragma once
// The application as the program starts it: a frame with the menu bar and the application
// object, with recording doubles for message boxes and the beep. Windows are opened the way
// the program opens them: data windows shown in the frame, child windows by dispatching
// their menu item through the application.
#include "app/App.h"
#include "app/Application.h"
#include "app/MainFrame.h"
#include "app/Menu.h"
#include "common/BesideWait.h"
#include "common/TestFiles.h"
#include "data/DataWindow.h"
#include "platform/TestDoubles.h"
#include "windowkit/ChildWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A window that the frame owns, as a test holds it: null once the window is gone; reset
// closes it together with its frame.
template <class Window>
class WindowHandle {
public:
    WindowHandle& operator=(Window* window)
    {
        window_ = window;
        return *this;
    }
    Window* get() const { return window_; }
    Window* operator->() const { return window_; }
    Window& operator*() const { return *window_; }
    explicit operator bool() const { return !window_.isNull(); }
    void reset()
    {
        if (window_) window_->CloseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window_ = nullptr;
    }

private:
    QPointer<Window> window_;
};

#ifndef TAVRIN_APP_FIXTURES
#define TAVRIN_APP_FIXTURES TAVRIN_FIXTURES "/../app/fixtures"
#endif

class AppHarness : public ::testing::Test {
protected:
    AppHarness()
    {
        QGuiApplication::clipboard()->clear();
        frame.show();
        if (auto* application = qobject_cast<Application*>(qApp))
            application->OpenDocument = [this](const QString& path) { app.Event_OpenDocument(path); };
    }
    ~AppHarness() override
    {
        if (auto* application = qobject_cast<Application*>(qApp)) application->OpenDocument = nullptr;
        messages.Answer = Platform::SaveAnswer::DontSave;
        frame.Area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QAction& Item(const char* name)
    {
        QAction* action = frame.Bar()->Item(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        static QAction none;
        return action ? *action : none;
    }
    bool Enabled(const char* name)
    {
        app.RefreshMenus();
        return Item(name).isEnabled();
    }
    DataWindow* Front() { return app.FrontDataWindow(); }
    // Shows a data window in the frame and makes it the front one, as opening a file does.
    DataWindow* ShowData(std::unique_ptr<DataWindow> window)
    {
        DataWindow* shown = window.release();
        app.ShowDocumentWindow(shown);
        app.ChangeFrontDataWindow(shown);
        return shown;
    }
    // Dispatches a menu item that opens a child window of the front data window; the
    // window it opened, or null.
    template <class Window>
    Window* OpenThrough(const char* item)
    {
        DataWindow* front = Front();
        const int before = front ? UBound(front->Children()) : 0;
        app.Dispatch(QString::fromLatin1(item));
        if (!front || UBound(front->Children()) == before) return nullptr;
        return qobject_cast<Window*>(front->Children().back().data());
    }
    int Documents() const { return static_cast<int>(frame.Area()->subWindowList().size()); }
    void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    // Edit > Paste, a table opened by it read whole (beside the window thread when large).
    void Paste()
    {
        app.RefreshMenus();
        app.Dispatch(QStringLiteral("EditPaste"));
        EXPECT_TRUE(OpeningEnds());
    }
    // Waits for the newest opening read beside the window thread to land, fail or stop.
    bool OpeningEnds()
    {
        const QPointer<BesideWork> opening = app.Opening();
        return BesideWait::Within(60, [&] { return !opening || !opening->Running(); });
    }
    // Opens a file (or a session) as the desktop hands it over, and waits for it to land.
    void Open(const QString& path)
    {
        app.ImportFromFolderItem(path);
        EXPECT_TRUE(OpeningEnds());
    }
    // Writes a file of that name into a folder of the test's own, without opening it;
    // returns its path.
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(TestFiles::Write(path, bytes)) << path.toStdString();
        return path;
    }
    // Writes the file as WriteFile does and opens it as File > Open does; returns its path.
    QString OpenFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = WriteFile(name, bytes);
        Open(path);
        return path;
    }
    DataWindow* PasteTable(const QString& text)
    {
        SetClipboard(text);
        Paste();
        return Front();
    }

    QTemporaryDir folder;
    Platform::RecordingMessageBox messages;
    Platform::CountingBeeper beeper;
    Platform::FixedKeyboard keys;
    MainFrame frame;
    App app{frame};
};
