#include "platform/qt/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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
    QString OpenFile(QWidget* parent, const QString& folder, const QString& filter) override
    {
        KeepToolkitSettingsNowhere();
        return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
    }
};

class NoFolders final : public DialogFolders {
public:
    QString Folder(Dialog) override { return {}; }
    void Keep(Dialog, const QString&) override {}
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

DialogFolders& DialogFolders::Default()
{
    static NoFolders folders;
    return folders;
}

QString StartingFolder(Dialog dialog)
{
    // A folder removed or unmounted since would leave the dialog nowhere: it starts where
    // the toolkit starts instead.
    const QString folder = Seam<DialogFolders>::Current().Folder(dialog);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void KeepFolderOf(Dialog dialog, const QString& chosen)
{
    if (chosen.isEmpty()) return;
    Seam<DialogFolders>::Current().Keep(dialog, QFileInfo(chosen).absolutePath());
}

QString SaveFileDialog(QWidget* parent, Dialog dialog, const QString& suggestedName, const QString& filter)
{
    // A suggestion with a folder (the window's own file's) starts there; a bare name starts
    // in the dialog's kept folder.
    QString suggestion = suggestedName;
    const QString folder = StartingFolder(dialog);
    if (!folder.isEmpty() && QFileInfo(suggestedName).fileName() == suggestedName)
        suggestion = QDir(folder).filePath(suggestedName);
    const QString chosen = Seam<FileDialogs>::Current().SaveFile(parent, suggestion, filter);
    KeepFolderOf(dialog, chosen);
    return chosen;
}

QString OpenFileDialog(QWidget* parent, Dialog dialog, const QString& filter)
{
    const QString chosen = Seam<FileDialogs>::Current().OpenFile(parent, StartingFolder(dialog), filter);
    KeepFolderOf(dialog, chosen);
    return chosen;
}

} // namespace Platform
