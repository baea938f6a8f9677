#include "platform/qt/QtPlatform.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

namespace Platform {

namespace {

QPointer<QWidget>& messageParent()
{
    static QPointer<QWidget> parent;
    return parent;
}

class QtMessageBox final : public MessageBox {
public:
    void Show(const std::string& sentence) override
    {
        QMessageBox box(messageParent().data());
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Tavrin"));
        box.setText(QString::fromStdString(sentence));
        box.exec();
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
        switch (box.exec()) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::DontSave;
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
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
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
        const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
        ModifierKeys keys;
        keys.Shift = held.testFlag(Qt::ShiftModifier);
        keys.Option = held.testFlag(Qt::AltModifier);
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
    static QtMessageBox messageBox;
    static QtBeeper beeper;
    static QtKeyboard keyboard;
    static QtBrowser browser;
    Seam<MessageBox>::Install(&messageBox);
    Seam<Beeper>::Install(&beeper);
    Seam<Keyboard>::Install(&keyboard);
    Seam<Browser>::Install(&browser);
}

} // namespace Platform
