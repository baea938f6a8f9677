#pragma once
// Writing a whole file in place of another, as a save does, behind a seam: the program
// installs nothing and writes through QSaveFile; tests install FailingFileWriter to meet a
// disk that refuses. The bytes come a block at a time from their producer, so a large file
// is never held whole in memory.
#include "platform/Seam.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <functional>

namespace Platform {

// Gives the file's next bytes into block (emptied before each call); false once there are
// no more (block is then left empty).
using FileBlocks = std::function<bool(QByteArray& block)>;

class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Writes the blocks, in order, as the whole file at path. The empty text when they were
    // written; else the reason ("Permission denied", "No space left on device"), and the
    // file at path is as it was.
    virtual QString Replace(const QString& path, const FileBlocks& blocks) = 0;
    // The bytes go to a new file beside the old one, flushed to the disk before it takes
    // the old one's place, so that neither a failure, a kill nor a power cut leaves a file
    // that is empty, cut short or half old. A folder that takes no new file is refused with
    // its reason (the file is never written over in place). A file the user may not write
    // gives the system's reason ("Permission denied").
    static FileWriter& Default();
};

// Thrown by a producer of blocks whose work was stopped (a save the user cancelled): the
// new file is dropped, and the file at path stays as it was.
struct WritingStopped {};

// FileWriter's Replace through the writer installed; a producer's WritingStopped gives
// StoppedReason.
QString ReplaceFile(const QString& path, const FileBlocks& blocks);
inline const char* const StoppedReason = "The save was cancelled";

// The system's text for an error number.
QString SystemReason(int error);

// A disk that refuses every write with one error number (EACCES for a folder the user may
// not write to, ENOSPC for a full disk), writing nothing; records the paths asked for.
class FailingFileWriter final : public FileWriter {
public:
    explicit FailingFileWriter(int error) : Error(error), install_(this) {}
    QString Replace(const QString& path, const FileBlocks&) override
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
