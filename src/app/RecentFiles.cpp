/*
 * Keeps paths absolute and cleaned, so that they are compared and shown in one form. The
 * constructor rebuilds the list from kept paths and Add updates it; both leave it to SameFile
 * whether two paths name one file. The functions in Recent look at one path at a time and never
 * touch the list.
 */
#include "app/RecentFiles.h"

#include "model/DiskStamp.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

RecentFiles::RecentFiles(const QStringList& kept)
{
    for (const QString& path : kept) {
        // The limit counts accepted paths, so relative ones and repeats use up no place.
        if (paths_.size() == Most) break;
        if (!QDir::isAbsolutePath(path)) continue;
        const QString file = QDir::cleanPath(path);
        if (std::none_of(paths_.cbegin(), paths_.cend(), [&file](const QString& listed) { return SameFile(listed, file); }))
            paths_ << file;
    }
}

bool RecentFiles::Add(const QString& path)
{
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // This compares the text, not the file: another name for the top file passes on, replaces the
    // old name and returns true.
    if (!paths_.isEmpty() && paths_.front() == file) return false;
    paths_.removeIf([&file](const QString& listed) { return SameFile(listed, file); });
    paths_.prepend(file);
    while (paths_.size() > Most) paths_.removeLast();
    return true;
}

namespace Recent {

QString Unavailable(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        const QFileInfo folder(file.absolutePath());
        return folder.isDir() ? QStringLiteral("The file is no longer in its folder")
                              : QStringLiteral("Its folder %1 is no longer there").arg(QDir::toNativeSeparators(folder.filePath()));
    }
    if (!file.isFile()) return QStringLiteral("It is no longer a file");
    if (!file.isReadable()) return QStringLiteral("The file cannot be read: permission denied");
    return {};
}

QString Caption(const QString& path)
{
    constexpr qsizetype longest = 60; // characters of the folder shown whole
    constexpr qsizetype kept = 28;    // characters kept at each end of a longer one
    const QFileInfo file(path);
    QString folder = QDir::toNativeSeparators(file.absolutePath());
    // A folder of 61 characters becomes 28 + 1 + 28 = 57.
    if (folder.size() > longest) folder = folder.first(kept) + u'\u2026' + folder.last(kept);
    QString caption = file.fileName() + QStringLiteral(" \u2014 ") + folder;
    // A tab would start the shortcut's column.
    caption.replace(u'\t', u' ');
    caption.replace(u'&', QStringLiteral("&&"));
    return caption;
}

} // namespace Recent
