#pragma once
// A data file read as a table, as a user opens one. A look at its first block comes first:
// a file holding a NUL byte (a program, an image) is not a text file, and a file whose
// data would need more memory than the machine has available (OpeningCost) is refused
// before it is read. Then its bytes are read a piece at a time, reporting progress between
// pieces (a NUL anywhere refuses it too), and read as a table (TextImport): a large file
// whose text is read where it lies is surveyed and then read as a table piece by piece,
// never held whole; any other is read whole first.
#include "model/DiskStamp.h"
#include "model/TextImport.h"

#include <QByteArray>
#include <QString>

namespace FileTable {

struct Reading {
    TextImport::Table Table;
    // Why the file gives no table, as a sentence's second half ("No such file or
    // directory", "It is not a text file", "It needs about 13 GB and this machine has
    // 7.6 GB available"); empty when it gives one.
    QString Failure;
    // The progress stopped the reading: there is no table and nothing to say.
    bool Stopped = false;
    // The file the bytes were read from, as it was while they were read (a file that
    // changed while it was read is read again), so that a later change of the file,
    // however soon, can be told.
    DiskStamp Stamp;
};

// A file larger than this whose text is read where it lies (no quotes, no runs of spaces,
// ASCII) is surveyed and read as a table a piece at a time, each piece read into one buffer
// of PieceBytes (doubled while a line is longer than half of it).
inline constexpr qint64 LargeFileBytes = qint64{1} << 23;
inline constexpr qint64 PieceBytes = qint64{1} << 19;

// The most times a file is read while it keeps changing under the reading.
inline constexpr int MostReads = 3;

// The file named by name as the system names it (any bytes). The progress hears the part
// done (0 to 1) between pieces; false stops the reading.
Reading Read(const QByteArray& name, const TextImport::Progress& progress = {});

// The sentence's second half for a file that holds what no text file holds.
QString NotText();
// The same for a file that changed each time it was read.
QString KeptChanging();

} // namespace FileTable
