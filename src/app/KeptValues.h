#pragma once
// The settings the program keeps, each read with its default: a value that is missing or
// cannot be read as what it should be (a damaged or hand-edited settings file) gives the
// default, and the user is told nothing. Written only when the user changes them: a file
// opened or saved, a file chosen in a dialog, the frame closed, a confidence level chosen.
#include "platform/qt/FileDialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Kept {

// The recent files, newest first, as kept (the list itself is RecentFiles): only absolute
// paths; default none.
QStringList RecentFiles();
void SetRecentFiles(const QStringList& paths);

// The folder where a file was last chosen in the dialog: an absolute path; default none.
QString DialogFolder(Platform::Dialog dialog);
void SetDialogFolder(Platform::Dialog dialog, const QString& folder);

// The frame's place, size and state as QWidget::saveGeometry gives them; default none (the
// frame opens maximised).
QByteArray FrameGeometry();
void SetFrameGeometry(const QByteArray& geometry);

// The confidence level a data window starts with, in percent: one of Edit > Confidence's
// levels; default 95.
int ConfidencePercent();
void SetConfidencePercent(int percent);

} // namespace Kept

// The dialogs' folders kept with the settings (installed by App).
class KeptDialogFolders final : public Platform::DialogFolders {
public:
    QString Folder(Platform::Dialog dialog) override { return Kept::DialogFolder(dialog); }
    void Keep(Platform::Dialog dialog, const QString& folder) override { Kept::SetDialogFolder(dialog, folder); }
};
