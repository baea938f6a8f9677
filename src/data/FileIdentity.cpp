/*
 * Compares what two names reach by stat, which follows symbolic links; if either call fails the
 * answer is false.
 */
#include "data/FileIdentity.h"

#include <sys/stat.h>

namespace FileIdentity {

bool Same(const QByteArray& a, const QByteArray& b)
{
    struct stat first {};
    struct stat second {};
    if (::stat(a.constData(), &first) != 0 || ::stat(b.constData(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

} // namespace FileIdentity
