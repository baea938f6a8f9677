#pragma once
// Reading a file's bytes, whole or piece by piece, as a user opens a data file.
#include "model/DiskStamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace FileBytes {

// A file opened for reading by its name as the system names it (any bytes: a name need
// not be valid UTF-8), without waiting, then judged by what was opened, so that the file
// looked at is the file read. Only a regular file is read: a pipe, a device or a socket is
// refused at once, without waiting for a writer or reading what never ends.
class File {
public:
    explicit File(const QByteArray& name);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Why the file cannot be read (the system's reason, "No such file or directory"); empty
    // while it can.
    const QString& Failure() const { return failure_; }
    // The size the file had when opened or last read.
    qint64 Size() const { return size_; }
    // The file as it is now (Exists false once it cannot be read).
    DiskStamp Stamp() const { return DiskStamp::OfOpen(fd_); }
    // Its first bytes, up to count, for a look before reading it whole; empty (with the
    // reason in Failure) when they cannot be read.
    QByteArray Head(qint64 count);

    // Reading from the file's start a piece at a time into the caller's room, up to the size
    // it has now (to its end when it tells none); false, with the reason in Failure, when it
    // cannot start.
    bool Restart();
    // The next bytes, up to most, into data: how many were read, 0 at the end, -1 with the
    // reason in Failure.
    qint64 ReadOn(char* data, qint64 most);

    enum class Outcome { Read, Failed, Stopped };
    // What reading hears of each piece as it is read (the piece, and the bytes read so far
    // with it); false stops the reading.
    using Look = std::function<bool(QByteArrayView piece, qint64 done)>;
    // The whole file into bytes, a piece at a time, up to the size it has as the reading
    // starts (to its end when it tells none). A file that grows or shrinks while it is read
    // gives the bytes that were there. Failed: bytes is empty and Failure says
    // why; Stopped: the look stopped it, and bytes is empty.
    Outcome ReadAll(QByteArray& bytes, const Look& look = {});

private:
    int fd_ = -1;
    qint64 size_ = 0;
    bool sized_ = false;     // whether the file told its size as the reading started
    qint64 position_ = 0;    // the bytes read since
    QString failure_;
};

// The bytes of the file named by name, read whole. False when it cannot be read to its
// end, with the system's reason.
bool Read(const QByteArray& name, QByteArray& bytes, QString& reason);
// The same for a name in text (as the file dialog gives it), encoded as the system's.
bool Read(const QString& path, QByteArray& bytes, QString& reason);

} // namespace FileBytes
