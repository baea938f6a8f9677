#pragma once
// The application as the program starts it: a frame with the menu bar and the application
// object, with recording doubles for message boxes and the beep.
#include "app/App.h"
#include "app/MainFrame.h"
#include "app/Menu.h"
#include "data/DataWindow.h"
#include "platform/TestDoubles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>

#include <gtest/gtest.h>

#ifndef TAVRIN_APP_FIXTURES
#define TAVRIN_APP_FIXTURES TAVRIN_FIXTURES "/../app/fixtures"
#endif

class AppHarness : public ::testing::Test {
protected:
    AppHarness()
    {
        QGuiApplication::clipboard()->clear();
        frame.show();
    }
    ~AppHarness() override
    {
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
    int Documents() const { return static_cast<int>(frame.Area()->subWindowList().size()); }
    void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    void Paste()
    {
        app.RefreshMenus();
        app.Dispatch(QStringLiteral("EditPaste"));
    }
    DataWindow* PasteTable(const QString& text)
    {
        SetClipboard(text);
        Paste();
        return Front();
    }

    Platform::RecordingMessageBox messages;
    Platform::CountingBeeper beeper;
    Platform::FixedKeyboard keys;
    MainFrame frame;
    App app{frame};
};
