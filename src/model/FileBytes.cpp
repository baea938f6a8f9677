#include "model/FileBytes.h"


#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileBytes {

namespace {

// Read a piece at a time, so that whoever looks at the pieces hears of the reading often
// (a few milliseconds a piece from the system's cache).
constexpr qint64 pieceBytes = qint64{1} << 23;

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

// Reads up to count bytes at data; the bytes read, or -1 with errno set.
ssize_t ReadSome(int fd, char* data, std::size_t count)
{
    for (;;) {
        const ssize_t got = ::read(fd, data, count);
        if (got >= 0 || errno != EINTR) return got;
    }
}

} // namespace

File::File(const QByteArray& name)
{
    // Opened without waiting (a pipe with no writer would block the open).
    fd_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        failure_ = SystemReason(errno);
        return;
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        failure_ = SystemReason(errno);
        return;
    }
    failure_ = NotRegular(status.st_mode);
    size_ = status.st_size;
}

File::~File()
{
    if (fd_ >= 0) ::close(fd_);
}

QByteArray File::Head(qint64 count)
{
    if (!failure_.isEmpty()) return QByteArray();
    QByteArray head(std::max<qint64>(0, std::min(count, size_)), Qt::Uninitialized);
    qint64 done = 0;
    while (done < head.size()) {
        const ssize_t got = ::pread(fd_, head.data() + done, static_cast<std::size_t>(head.size() - done), done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failure_ = SystemReason(errno);
            return QByteArray();
        }
        if (got == 0) break;
        done += got;
    }
    head.truncate(done);
    return head;
}

bool File::Restart()
{
    if (!failure_.isEmpty()) return false;
    if (::lseek(fd_, 0, SEEK_SET) < 0) {
        failure_ = SystemReason(errno);
        return false;
    }
    // The size the file has now (it may have changed since it was opened, and a file is
    // read again when it changed while it was read).
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        failure_ = SystemReason(errno);
        return false;
    }
    // A regular file of the system's own, such as /proc's, tells no size: it is read to its
    // end. A file that tells its size is read to that size, so that one that keeps growing
    // is not read for ever; the growth shows in its stamp.
    sized_ = status.st_size > 0;
    size_ = status.st_size;
    position_ = 0;
    return true;
}

qint64 File::ReadOn(char* data, qint64 most)
{
    if (sized_) most = std::min(most, size_ - position_);
    if (most <= 0) return 0;
    const ssize_t got = ReadSome(fd_, data, static_cast<std::size_t>(most));
    if (got < 0) {
        failure_ = SystemReason(errno);
        return -1;
    }
    position_ += got;
    return got;
}

File::Outcome File::ReadAll(QByteArray& bytes, const Look& look)
{
    bytes = QByteArray();
    if (!Restart()) return Outcome::Failed;
    qint64 done = 0;
    if (sized_) {
        // On ordinary pages: the system fills them as it copies the file in, where a
        // large page had first to be assembled, often by moving other memory aside (a
        // file of 131 MB opened an eighth faster so).
        bytes = QByteArray(size_, Qt::Uninitialized);
        while (done < size_) {
            const qint64 got = ReadOn(bytes.data() + done, std::min(pieceBytes, size_ - done));
            if (got < 0) {
                bytes = QByteArray();
                return Outcome::Failed;
            }
            if (got == 0) break;
            if (look && !look(QByteArrayView(bytes.constData() + done, got), done + got)) {
                bytes = QByteArray();
                return Outcome::Stopped;
            }
            done += got;
        }
        bytes.truncate(done);
        return Outcome::Read;
    }
    char rest[65536];
    for (;;) {
        const qint64 got = ReadOn(rest, sizeof rest);
        if (got < 0) {
            bytes = QByteArray();
            return Outcome::Failed;
        }
        if (got == 0) break;
        bytes.append(rest, got);
        done += got;
        if (look && !look(QByteArrayView(rest, got), done)) {
            bytes = QByteArray();
            return Outcome::Stopped;
        }
    }
    return Outcome::Read;
}

bool Read(const QByteArray& name, QByteArray& bytes, QString& reason)
{
    File file(name);
    const bool read = file.ReadAll(bytes) == File::Outcome::Read;
    reason = file.Failure();
    return read;
}

bool Read(const QString& path, QByteArray& bytes, QString& reason)
{
    return Read(QFile::encodeName(path), bytes, reason);
}

} // namespace FileBytes
