#pragma once
// Whether two names reach one file: the same device and file number, so that a link, a
// relative name or another spelling of a path is the same file and two files of equal
// content are not.
#include <QByteArray>

namespace FileIdentity {

// False when either name reaches no file.
bool Same(const QByteArray& a, const QByteArray& b);

} // namespace FileIdentity
