/*
 * Turns a file's status into a DiskStamp and decides whether two names reach one file. Each route,
 * by path, by raw name or by open descriptor, ends in FromStatus, or in a default stamp with
 * Exists false when the status cannot be had.
 */
#include "model/DiskStamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

DiskStamp DiskStamp::Of(const QString& path) { return path.isEmpty() ? DiskStamp() : Of(QFile::encodeName(path)); }

namespace {

DiskStamp FromStatus(const struct stat& status)
{
    DiskStamp stamp;
    stamp.Exists = true;
    stamp.Device = static_cast<std::uint64_t>(status.st_dev);
    stamp.Inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.Size = static_cast<std::int64_t>(status.st_size);
    // Seconds and nanoseconds make one count: 2 s and 5 ns give 2000000005.
    stamp.ModifiedNanoseconds =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return stamp;
}

} // namespace

DiskStamp DiskStamp::Of(const QByteArray& name)
{
    struct stat status {};
    if (name.isEmpty() || ::stat(name.constData(), &status) != 0) return DiskStamp();
    return FromStatus(status);
}

DiskStamp DiskStamp::OfOpen(int descriptor)
{
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) return DiskStamp();
    return FromStatus(status);
}

bool SameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return false;
    // Equal cleaned paths match first, so a path counts as itself even where no file exists.
    if (QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath())) return true;
    return DiskStamp::Of(a).SameFileAs(DiskStamp::Of(b));
}

bool SameFile(const QByteArray& a, const QByteArray& b) { return DiskStamp::Of(a).SameFileAs(DiskStamp::Of(b)); }
