#pragma once
// The platform's file dialogs behind a seam: the program installs nothing and gets the Qt
// dialogs; tests install RecordingFileDialogs, which answers without blocking. Each of the
// program's dialogs starts in the folder where a file was last chosen in it, as far as the
// application keeps those folders (DialogFolders).
#include "platform/Seam.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace Platform {

// The program's file dialogs, each remembering its own folder: data are opened from one
// place and saved, or pictures exported, to others.
enum class Dialog { OpenData, SaveData, SavePicture };

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file's path, or the empty text when the user cancels. A save dialog starts
    // in the folder of the suggested name, when it names one; an open dialog in `folder`,
    // or where the toolkit starts when it is empty.
    virtual QString SaveFile(QWidget* parent, const QString& suggestedName, const QString& filter) = 0;
    virtual QString OpenFile(QWidget* parent, const QString& folder, const QString& filter) = 0;
    static FileDialogs& Default(); // the Qt dialogs
};

// Where a file was last chosen in each dialog. The application keeps them with its settings;
// by default none is kept and every dialog starts where the toolkit starts it.
class DialogFolders {
public:
    virtual ~DialogFolders() = default;
    // The folder kept for the dialog, or the empty text.
    virtual QString Folder(Dialog dialog) = 0;
    virtual void Keep(Dialog dialog, const QString& folder) = 0;
    static DialogFolders& Default(); // keeps nothing
};

// The folder a dialog starts in: the one kept for it while it is still there, else none.
QString StartingFolder(Dialog dialog);
// Keeps the folder of a file chosen in the dialog; a cancelled dialog (an empty path) keeps
// nothing.
void KeepFolderOf(Dialog dialog, const QString& chosen);

// The toolkit's dialogs would keep their own folder history and view, in the user's settings
// of the toolkit (QSettings(UserScope, "QtProject")); they keep them nowhere, and so does
// every other user setting of the toolkit's (the program keeps its own in a file of its own).
// Called before any dialog is made; the Qt dialogs above call it themselves.
void KeepToolkitSettingsNowhere();

// The dialog's answer, the dialog started in its kept folder (a suggested name without a
// folder is put in it) and the folder of the answer kept.
QString SaveFileDialog(QWidget* parent, Dialog dialog, const QString& suggestedName, const QString& filter);
QString OpenFileDialog(QWidget* parent, Dialog dialog, const QString& filter);

// Answers every dialog with Answer (empty: cancelled) and records the suggested names and
// the folders the open dialogs started in.
class RecordingFileDialogs final : public FileDialogs {
public:
    RecordingFileDialogs() : install_(this) {}
    QString SaveFile(QWidget*, const QString& suggestedName, const QString& filter) override
    {
        Suggested << suggestedName;
        Filters << filter;
        return Answer;
    }
    QString OpenFile(QWidget*, const QString& folder, const QString& filter) override
    {
        Folders << folder;
        Filters << filter;
        return Answer;
    }
    QString Answer;
    QStringList Suggested;
    QStringList Folders;
    QStringList Filters;

private:
    ScopedInstall<FileDialogs> install_;
};

} // namespace Platform
