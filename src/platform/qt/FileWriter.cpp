#include "platform/qt/FileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

namespace {

// Whether this process may write to what name names (its effective user, as the open would);
// errno says why not.
bool MayWrite(const QByteArray& name) { return ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0; }

// Why a writable file in a folder that takes no new file is not saved: writing over it in
// place would leave it half new and half old if the program were stopped part way. The
// way out (another folder) is the saving window's to offer.
QString FolderRefusal(int error)
{
    return QStringLiteral("Its folder takes no new file (%1), and a save writes the new file whole before it replaces "
                          "the old one")
        .arg(SystemReason(error));
}

class SaveFileWriter final : public FileWriter {
public:
    QString Replace(const QString& path, const FileBlocks& blocks) override
    {
        const QByteArray name = QFile::encodeName(path);
        // A file the user may not write is refused with the system's own reason, before
        // anything is made beside it.
        if (::faccessat(AT_FDCWD, name.constData(), F_OK, AT_EACCESS) == 0 && !MayWrite(name)) return SystemReason(errno);
        QSaveFile file(path);
        // Unbuffered, so that a write that fails leaves the system's error number.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
            if (MayWrite(name) && !MayWrite(folder)) return FolderRefusal(errno);
            return Reason(file);
        }
        // Every return before the commit drops the new file and leaves the old one.
        QByteArray block;
        // Each pass writes one block the producer gave; the producer ends the file.
        for (;;) {
            block.clear();
            if (!blocks(block)) break;
            errno = 0;
            if (file.write(block) != block.size()) return errno != 0 ? SystemReason(errno) : Reason(file);
        }
        // On the disk before it takes the old file's place (QSaveFile's own sync ignores a
        // failure).
        if (::fsync(file.handle()) != 0) return SystemReason(errno);
        if (!file.commit()) return Reason(file);
        return QString();
    }

private:
    static QString Reason(const QSaveFile& file)
    {
        return file.errorString().isEmpty() ? SystemReason(EIO) : file.errorString();
    }
};

} // namespace

FileWriter& FileWriter::Default()
{
    static SaveFileWriter writer;
    return writer;
}

QString ReplaceFile(const QString& path, const FileBlocks& blocks)
{
    try {
        return Seam<FileWriter>::Current().Replace(path, blocks);
    } catch (const WritingStopped&) {
        return QString::fromLatin1(StoppedReason);
    }
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace Platform
