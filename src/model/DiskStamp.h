#pragma once
// A file as a data window last saw it on disk: which file it is (device and inode) and its
// size and modification time. Kept when the window reads or saves its file, so that a save
// can tell that another program (or another window) changed the file in between.
#include <QString>

#include <cstdint>

struct DiskStamp {
    bool Exists = false;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedNanoseconds = 0;

    // The file at path now (followed through symbolic links); Exists false when there is none.
    static DiskStamp Of(const QString& path);
    // The same for a name as the system gives it (any bytes).
    static DiskStamp Of(const QByteArray& name);
    // The file open as that descriptor, whatever name reaches it now.
    static DiskStamp OfOpen(int descriptor);
    // Whether both are one existing file: the same device and file number.
    bool SameFileAs(const DiskStamp& other) const { return Exists && other.Exists && Device == other.Device && Inode == other.Inode; }
    friend bool operator==(const DiskStamp&, const DiskStamp&) = default;
};

// Whether two paths name one file: the same path, or a link, a relative name or another
// spelling of the path that reaches the same file (two files of equal content are two).
bool SameFile(const QString& a, const QString& b);
// The same for names as the system gives them; false when either reaches no file.
bool SameFile(const QByteArray& a, const QByteArray& b);
