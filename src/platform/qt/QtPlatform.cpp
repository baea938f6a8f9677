/*
 * Implements the program's message boxes, beep, modifier keys and browser with Qt, and puts them
 * in their seams together with the speech object. Each box is built on the stack, takes its parent
 * from the one pointer SetMessageParent sets, and blocks in Exec until it is answered.
 * InstallQtPlatform needs to run before code that expects these implementations behind the seams.
 */
#include "platform/qt/QtPlatform.h"

#include "platform/Platform.h"
#include "platform/qt/SpeechSynthesis.h"

#include <QApplication>
#include <QDesktopServices>
#include <QCursor>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace Platform {

namespace {

// A QPointer turns null when its widget is destroyed, so a box shown after the window has gone
// gets no parent instead of a dangling one.
QPointer<QWidget>& messageParent()
{
    static QPointer<QWidget> parent;
    return parent;
}

// A message waits for the user's click: the arrow shows over it, also while work under way
// (a paste, say) shows the busy cursor.
int Exec(QMessageBox& box)
{
    // Override cursors form a stack: the arrow is pushed over the busy cursor and popped
    // afterwards, which brings the busy cursor back. With none set, nothing is pushed, so nothing
    // may be popped.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    if (busy) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    if (busy) QGuiApplication::restoreOverrideCursor();
    return answer;
}

class QtMessageBox final : public MessageBox {
public:
    void Show(const std::string& sentence) override
    {
        QMessageBox box(messageParent().data());
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Tavrin"));
        box.setText(QString::fromStdString(sentence));
        Exec(box);
    }
    SaveAnswer AskToSave(const std::string& question) override
    {
        QMessageBox box(messageParent().data());
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Tavrin"));
        box.setText(QString::fromStdString(question));
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.button(QMessageBox::Discard)->setText(QStringLiteral("Don't Save"));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (Exec(box)) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::DontSave;
        // Escape and closing the box count as Cancel, so a question left unanswered neither saves
        // nor discards.
        default:
            return SaveAnswer::Cancel;
        }
    }
    bool AskYesNo(const std::string& question) override
    {
        QMessageBox box(messageParent().data());
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Tavrin"));
        box.setText(QString::fromStdString(question));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Both Enter and Escape answer No, so a yes takes a deliberate choice.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return Exec(box) == QMessageBox::Yes;
    }
    bool Offer(const std::string& sentence, const std::string& action) override
    {
        QMessageBox box(messageParent().data());
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Tavrin"));
        box.setText(QString::fromStdString(sentence));
        QPushButton* wayOut = box.addButton(QString::fromStdString(action), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(wayOut);
        box.setEscapeButton(QMessageBox::Cancel);
        Exec(box);
        // The way out is a button of the box's own making, with no standard button value to
        // compare, so it is recognised by its pointer.
        return box.clickedButton() == wayOut;
    }
};

class QtBeeper final : public Beeper {
public:
    void Beep() override { QApplication::beep(); }
};

class QtKeyboard final : public Keyboard {
public:
    ModifierKeys Modifiers() override
    {
        // Asks the window system for the keys held at this moment; keyboardModifiers() would give
        // the state as of the last event received.
        const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
        ModifierKeys keys;
        keys.Shift = held.testFlag(Qt::ShiftModifier);
        keys.Option = held.testFlag(Qt::AltModifier);
        // Command is Qt's Control modifier and Control its Meta modifier: with Ctrl and Shift held
        // on a PC keyboard, Command and Shift are true.
        keys.Control = held.testFlag(Qt::MetaModifier);
        keys.Command = held.testFlag(Qt::ControlModifier);
        return keys;
    }
};

class QtBrowser final : public Browser {
public:
    void Open(const std::string& url) override
    {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    }
};

} // namespace

void SetMessageParent(QWidget* parent) { messageParent() = parent; }

void InstallQtPlatform()
{
    // Function statics, so the pointers handed to the seams stay valid after this returns.
    static QtMessageBox messageBox;
    static QtBeeper beeper;
    static QtKeyboard keyboard;
    static QtBrowser browser;
    Seam<MessageBox>::Install(&messageBox);
    Seam<Beeper>::Install(&beeper);
    Seam<Keyboard>::Install(&keyboard);
    Seam<Browser>::Install(&browser);
    // Kept to the end of the process: its audio output must not outlive the application.
    static SpeechSynthesis* speech = new SpeechSynthesis();
    Seam<Speaker>::Install(speech);
}

} // namespace Platform
