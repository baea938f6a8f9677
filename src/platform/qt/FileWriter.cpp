#include "platform/qt/FileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Platform {

namespace {

// Whether this process may write to what name names (its effective user, as the open would).
bool MayWrite(const QByteArray& name) { return ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0; }

// Writes bytes over the file itself, for a file whose folder takes no new file beside it.
// Nothing is touched unless the disk has room for what the file grows by; the file is cut
// to its new length only after every byte is written, and flushed to the disk.
QString WriteInPlace(const QByteArray& name, const QByteArray& bytes)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return SystemReason(errno);
    // Closed however writing ends.
    QFile owner;
    if (!owner.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return SystemReason(EIO);
    }
    struct stat status {};
    struct statvfs disk {};
    if (::fstat(fd, &status) != 0 || ::fstatvfs(fd, &disk) != 0) return SystemReason(errno);
    if (!S_ISREG(status.st_mode)) return SystemReason(EINVAL);
    const qint64 growth = bytes.size() - static_cast<qint64>(status.st_size);
    if (growth > 0 && static_cast<unsigned long long>(growth) > static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize)
        return SystemReason(ENOSPC);
    qint64 done = 0;
    // Every pass writes at least one byte, is one of a bounded run of interrupted writes,
    // or ends.
    constexpr int kInterruptionsInARow = 1000;
    int interrupted = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::pwrite(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done), done);
        if (wrote < 0 && errno == EINTR && ++interrupted < kInterruptionsInARow) continue;
        if (wrote <= 0) return SystemReason(wrote < 0 ? errno : EIO);
        interrupted = 0;
        done += wrote;
    }
    if (::ftruncate(fd, bytes.size()) != 0) return SystemReason(errno);
    if (::fsync(fd) != 0) return SystemReason(errno);
    return QString();
}

class SaveFileWriter final : public FileWriter {
public:
    QString Replace(const QString& path, const QByteArray& bytes) override
    {
        const QByteArray name = QFile::encodeName(path);
        // A file the user may not write is refused with the system's own reason, before
        // anything is made beside it.
        if (::faccessat(AT_FDCWD, name.constData(), F_OK, AT_EACCESS) == 0 && !MayWrite(name)) return SystemReason(errno);
        QSaveFile file(path);
        // Unbuffered, so that a write that fails leaves the system's error number.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            // No new file can be made beside a writable one (a folder the user may not
            // write to): the file itself is written over, as editors do.
            const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
            if (MayWrite(name) && !MayWrite(folder))
                return WriteInPlace(name, bytes);
            return Reason(file);
        }
        // Every return before the commit drops the new file and leaves the old one.
        errno = 0;
        if (file.write(bytes) != bytes.size()) return errno != 0 ? SystemReason(errno) : Reason(file);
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

QString ReplaceFile(const QString& path, const QByteArray& bytes)
{
    return Seam<FileWriter>::Current().Replace(path, bytes);
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace Platform
