#pragma once
// The platform's file dialogs behind a seam: the program installs nothing and gets the Qt
// dialogs; tests install RecordingFileDialogs, which answers without blocking.
#include "platform/Seam.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace Platform {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file's path, or the empty text when the user cancels.
    virtual QString SaveFile(QWidget* parent, const QString& suggestedName, const QString& filter) = 0;
    virtual QString OpenFile(QWidget* parent, const QString& filter) = 0;
    static FileDialogs& Default(); // the Qt dialogs
};

// The program writes no file the user did not save: the toolkit's dialogs keep their
// settings (last folder, history, view) nowhere, and so does every other user setting of
// the toolkit's (the program keeps none of its own). Called before any dialog is made; the
// Qt dialogs above call it themselves.
void KeepToolkitSettingsNowhere();

QString SaveFileDialog(QWidget* parent, const QString& suggestedName, const QString& filter);
QString OpenFileDialog(QWidget* parent, const QString& filter);

// Answers every dialog with Answer (empty: cancelled) and records the suggested names.
class RecordingFileDialogs final : public FileDialogs {
public:
    RecordingFileDialogs() : install_(this) {}
    QString SaveFile(QWidget*, const QString& suggestedName, const QString& filter) override
    {
        Suggested << suggestedName;
        Filters << filter;
        return Answer;
    }
    QString OpenFile(QWidget*, const QString& filter) override
    {
        Filters << filter;
        return Answer;
    }
    QString Answer;
    QStringList Suggested;
    QStringList Filters;

private:
    ScopedInstall<FileDialogs> install_;
};

} // namespace Platform
