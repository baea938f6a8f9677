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
    friend bool operator==(const DiskStamp&, const DiskStamp&) = default;
};

// Whether two paths name one file: the same path, or a link to the same file.
bool SameFile(const QString& a, const QString& b);
