#pragma once
// Reading a file's bytes whole, as a user opens a data file.
#include <QByteArray>
#include <QString>

namespace FileBytes {

// The bytes of the file named by name as the system names it (any bytes: a name need not
// be valid UTF-8). False when it cannot be read to its end, with the system's reason
// ("No such file or directory"). Only a regular file is read: a pipe, a device or a socket
// is refused at once, without waiting for a writer or reading what never ends. A file that
// grows or shrinks while it is read gives the bytes that were there.
bool Read(const QByteArray& name, QByteArray& bytes, QString& reason);
// The same for a name in text (as the file dialog gives it), encoded as the system's.
bool Read(const QString& path, QByteArray& bytes, QString& reason);

} // namespace FileBytes
