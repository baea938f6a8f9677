#pragma once
// Writing a whole file in place of another, as a save does, behind a seam: the program
// installs nothing and writes through QSaveFile; tests install FailingFileWriter to meet a
// disk that refuses.
#include "platform/Seam.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cerrno>

namespace Platform {

class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Writes bytes as the whole file at path. The empty text when they were written; else
    // the system's reason ("Permission denied", "No space left on device"), and the file
    // at path is as it was.
    virtual QString Replace(const QString& path, const QByteArray& bytes) = 0;
    // The bytes go to a new file beside the old one, flushed to the disk before it takes
    // the old one's place, so that neither a failure nor a power cut leaves a file that is
    // empty or cut short. A writable file in a folder that takes no new file is written
    // over in place (when the disk has room for it) and flushed. A file the user may not
    // write gives the system's reason ("Permission denied").
    static FileWriter& Default();
};

QString ReplaceFile(const QString& path, const QByteArray& bytes);

// The system's text for an error number.
QString SystemReason(int error);

// A disk that refuses every write with one error number (EACCES for a folder the user may
// not write to, ENOSPC for a full disk), writing nothing; records the paths asked for.
class FailingFileWriter final : public FileWriter {
public:
    explicit FailingFileWriter(int error) : Error(error), install_(this) {}
    QString Replace(const QString& path, const QByteArray&) override
    {
        Paths << path;
        return SystemReason(Error);
    }
    int Error;
    QStringList Paths;

private:
    ScopedInstall<FileWriter> install_;
};

} // namespace Platform
