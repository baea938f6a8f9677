// The program writes no file the user did not save: the toolkit's file dialogs, opened and
// cancelled, leave no settings file where the toolkit keeps its own (QtProject.conf), and
// the toolkit's user settings are written nowhere after them.
#include "platform/qt/FileDialogs.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Every file under the folder, by its path inside it.
QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator each(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (each.hasNext()) files << QDir(folder).relativeFilePath(each.next());
    return files;
}

TEST(FileDialogs, ACancelledDialogLeavesNoSettingsFile)
{
    // The toolkit's settings of either file format would be written into this folder.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    int cancelled = 0;
    QTimer canceller;
    canceller.setInterval(0);
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            ++cancelled;
            dialog->reject();
        }
    });
    canceller.start();
    const QString filter = QStringLiteral("Text files (*.txt)");
    EXPECT_EQ(Platform::FileDialogs::Default().OpenFile(nullptr, QString(), filter), QString());
    EXPECT_EQ(Platform::FileDialogs::Default().SaveFile(nullptr, QStringLiteral("data.txt"), filter), QString());
    canceller.stop();
    EXPECT_EQ(cancelled, 2);
    EXPECT_EQ(FilesUnder(settings.path()), QStringList());
    // Nor anywhere else: the toolkit's user settings cannot be written at all.
    QSettings toolkit(QSettings::UserScope, QStringLiteral("QtProject"));
    toolkit.setValue(QStringLiteral("probe"), 1);
    toolkit.sync();
    EXPECT_EQ(toolkit.status(), QSettings::AccessError) << toolkit.fileName().toStdString();
    EXPECT_EQ(FilesUnder(settings.path()), QStringList());
}

} // namespace
