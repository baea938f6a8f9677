#include "data/FileBytes.h"

#include "platform/LargePages.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileBytes {

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Why a file of this mode is not read; empty for a regular file.
QString NotRegular(mode_t mode)
{
    if (S_ISREG(mode)) return QString();
    if (S_ISDIR(mode)) return SystemReason(EISDIR);
    if (S_ISFIFO(mode)) return QStringLiteral("It is a pipe, not a regular file");
    if (S_ISSOCK(mode)) return QStringLiteral("It is a socket, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("It is a device, not a regular file");
    return QStringLiteral("It is not a regular file");
}

// Closes the descriptor however reading ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Reads up to count bytes at data; the bytes read, or -1 with errno set.
ssize_t ReadSome(int fd, char* data, std::size_t count)
{
    for (;;) {
        const ssize_t got = ::read(fd, data, count);
        if (got >= 0 || errno != EINTR) return got;
    }
}

} // namespace

bool Read(const QByteArray& name, QByteArray& bytes, QString& reason)
{
    bytes = QByteArray();
    reason.clear();
    // Opened without waiting (a pipe with no writer would block the open), then judged by
    // what was opened, so that the file checked is the file read.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) {
        reason = SystemReason(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    if (reason = NotRegular(status.st_mode); !reason.isEmpty()) return false;
    const qint64 size = status.st_size;
    qint64 done = 0;
    if (size > 0) {
        // Filled at once, so worth large pages (a large file takes several times longer
        // to read into small ones).
        bytes = QByteArray(size, Qt::Uninitialized);
        LargePages::Advise(bytes.data(), static_cast<std::size_t>(size));
        while (done < size) {
            const ssize_t got = ReadSome(file.Get(), bytes.data() + done, static_cast<std::size_t>(size - done));
            if (got < 0) {
                reason = SystemReason(errno);
                bytes = QByteArray();
                return false;
            }
            if (got == 0) break;
            done += got;
        }
        bytes.truncate(done);
    }
    // Whatever lies beyond the size the file had when opened (a regular file of the
    // system's own, such as /proc's, tells no size).
    char rest[65536];
    for (;;) {
        const ssize_t got = ReadSome(file.Get(), rest, sizeof rest);
        if (got < 0) {
            reason = SystemReason(errno);
            bytes = QByteArray();
            return false;
        }
        if (got == 0) break;
        bytes.append(rest, got);
    }
    return true;
}

bool Read(const QString& path, QByteArray& bytes, QString& reason)
{
    return Read(QFile::encodeName(path), bytes, reason);
}

} // namespace FileBytes
