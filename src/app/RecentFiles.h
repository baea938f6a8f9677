#pragma once
// File > Open Recent's list: the files last opened or saved, newest first, at most ten. A
// file opened or saved again moves to the top, whatever name reaches it (SameFile). The list
// holds paths alone; what a file is (data, or another kind the program opens) is decided
// when it is opened, as File > Open decides it.
#include <QString>
#include <QStringList>

class RecentFiles {
public:
    static constexpr qsizetype Most = 10;

    RecentFiles() = default;
    // The list as kept: its absolute paths in order, the first of any that name one file, at
    // most Most.
    explicit RecentFiles(const QStringList& kept);

    // Puts the file at the top. False when it was at the top already (nothing changed).
    bool Add(const QString& path);
    // Newest first.
    const QStringList& Paths() const { return paths_; }

private:
    QStringList paths_;
};

namespace Recent {

// Why the file cannot be opened now (greyed in the menu with this reason), or the empty
// text when it is there to be opened.
QString Unavailable(const QString& path);
// The menu entry's caption: the file's name and its folder (a long folder shortened in the
// middle), with the ampersands a menu would take as a mnemonic doubled.
QString Caption(const QString& path);

} // namespace Recent
