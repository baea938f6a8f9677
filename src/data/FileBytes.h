#pragma once
// Reading a file's bytes whole, as a user opens a data file.
#include <QByteArray>
#include <QString>

namespace FileBytes {

// The bytes of the file at path; false when it cannot be opened or read to its end. A
// file that grows or shrinks while it is read gives the bytes that were there.
bool Read(const QString& path, QByteArray& bytes);

} // namespace FileBytes
