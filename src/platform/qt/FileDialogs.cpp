#include "platform/qt/FileDialogs.h"

#include <QFileDialog>
#include <QSettings>

namespace Platform {

namespace {

bool ReadNothing(QIODevice&, QSettings::SettingsMap&) { return true; }
bool WriteNothing(QIODevice&, const QSettings::SettingsMap&) { return false; }

class QtFileDialogs final : public FileDialogs {
public:
    QtFileDialogs() { KeepToolkitSettingsNowhere(); }
    QString SaveFile(QWidget* parent, const QString& suggestedName, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(parent, QString(), suggestedName, filter);
    }
    QString OpenFile(QWidget* parent, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    }
};
} // namespace

void KeepToolkitSettingsNowhere()
{
    // Every dialog the toolkit closes stores its folder history and view in the settings of
    // its default format (QSettings(UserScope, "QtProject")): that format becomes one that
    // reads nothing and writes nothing, kept under a path where no folder can be made, so
    // that no file is ever created for it.
    static const bool kept = [] {
        const QSettings::Format nowhere = QSettings::registerFormat(QStringLiteral("unkept"), ReadNothing, WriteNothing);
        QSettings::setPath(nowhere, QSettings::UserScope, QStringLiteral("/dev/null"));
        QSettings::setPath(nowhere, QSettings::SystemScope, QStringLiteral("/dev/null"));
        QSettings::setDefaultFormat(nowhere);
        return true;
    }();
    (void)kept;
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
