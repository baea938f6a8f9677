#pragma once
// The assistant window opened as the program opens it (About with Option held), with named
// data windows shown in the frame beside it and speech recorded instead of spoken.
#include "assistant/window/QuorvaleWindow.h"
#include "QuorvaleWindowAccess.h"

#include "app/AppHarness.h"
#include "platform/TestDoubles.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>
#include <string>

class AssistantWindowHarness : public AppHarness {
protected:
    // A data window read from TAB text, shown with the title as the front one.
    DataWindow* OpenData(const QString& text, const QString& title)
    {
        auto window = std::make_unique<DataWindow>();
        window->ImportData(text);
        window->setWindowTitle(title);
        return ShowData(std::move(window));
    }

    // Opens a new assistant window, which is activated as it opens.
    QuorvaleWindow* OpenAssistant()
    {
        keys.Held.Option = true;
        app.Dispatch(QStringLiteral("AppleAboutTavrin"));
        keys.Held.Option = false;
        for (QWidget* w : frame.DocumentsFrontToBack())
            if (auto* window = qobject_cast<QuorvaleWindow*>(w)) return window;
        return nullptr;
    }

    // Activates the window again as the frame does when it comes to the front.
    void Activate(QuorvaleWindow* window)
    {
        frame.Area()->setActiveSubWindow(nullptr);
        frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    }

    // The window's controls and belief set.
    static QuorvaleWindow::Access Reach(QuorvaleWindow* window) { return {*window}; }

    // Types the sentence into the window's input field and presses Return; the output.
    static std::string Say(QuorvaleWindow* window, const QString& sentence)
    {
        Reach(window).InputField()->setText(sentence);
        QTest::keyClick(Reach(window).InputField(), Qt::Key_Return);
        EXPECT_EQ(Reach(window).InputField()->text(), QString());
        return Text(Reach(window).OutputField());
    }

    static std::string Text(const QPlainTextEdit* field) { return field->toPlainText().toStdString(); }

    Platform::RecordingSpeaker speaker;
};
