#include "platform/qt/FileDialogs.h"

#include <QFileDialog>
#include <QSettings>

namespace Platform {

namespace {

class QtFileDialogs final : public FileDialogs {
public:
    QString SaveFile(QWidget* parent, const QString& suggestedName, const QString& filter) override
    {
        KeepToolkitSettingsNowhere();
        return QFileDialog::getSaveFileName(parent, QString(), suggestedName, filter);
    }
    QString OpenFile(QWidget* parent, const QString& filter) override
    {
        KeepToolkitSettingsNowhere();
        return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    }
};
} // namespace

void KeepToolkitSettingsNowhere()
{
    // A file dialog stores its folder history and view as it closes, in the user's settings
    // of the toolkit (QSettings(UserScope, "QtProject"), a file under ~/.config). The user's
    // settings of either format are kept under a path where no folder can be made, so they
    // are read as empty and never written.
    const QString nowhere = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

FileDialogs& FileDialogs::Default()
{
    static QtFileDialogs dialogs;
    return dialogs;
}

QString SaveFileDialog(QWidget* parent, const QString& suggestedName, const QString& filter)
{
    return Seam<FileDialogs>::Current().SaveFile(parent, suggestedName, filter);
}

QString OpenFileDialog(QWidget* parent, const QString& filter)
{
    return Seam<FileDialogs>::Current().OpenFile(parent, filter);
}

} // namespace Platform
