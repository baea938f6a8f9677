/*
 * Chooses a reader by the extension of a file's name and wraps what it returns as a
 * FileTable::Reading. Read first opens the file to check it and note its size and stamp, then
 * fills one request for whichever reader the format selects. The outcome is a table, a failure
 * with its reason, or a stop; a refusal or a changed file leaves an empty table.
 */
#include "formats/ForeignFile.h"

#include "formats/StatFile.h"
#include "formats/Workbook.h"
#include "model/FileBytes.h"
#include "platform/Memory.h"

#include <array>
#include <utility>

namespace ForeignFile {

namespace {

// The order does not matter, since no entry is the ending of another: "a.zsav" does not end with
// ".sav", the dot being part of the match. The array's size must follow the number of entries.
const std::array<std::pair<const char*, Format>, 8> extensions{{
    {".sav", Format::Sav},
    {".zsav", Format::Sav},
    {".por", Format::Por},
    {".dta", Format::Dta},
    {".sas7bdat", Format::Sas7bdat},
    {".xpt", Format::Xport},
    {".xlsx", Format::Xlsx},
    {".ods", Format::Ods},
}};

} // namespace

Format FormatOf(const QString& fileName)
{
    // Only the end of the name counts, so "data.SAV" is Sav but "data.sav.txt" is None.
    for (const auto& [extension, format] : extensions)
        if (fileName.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) return format;
    return Format::None;
}

QStringList Extensions()
{
    QStringList list;
    for (const auto& entry : extensions) list.append(QLatin1String(entry.first));
    return list;
}

FileTable::Reading Read(const QByteArray& name, Format format, const TextImport::Progress& progress,
                        const ForeignRead::SheetChoice& choose)
{
    return Read(name, format, Platform::AvailableMemory(), progress, choose);
}

FileTable::Reading Read(const QByteArray& name, Format format, std::int64_t available,
                        const TextImport::Progress& progress, const ForeignRead::SheetChoice& choose)
{
    FileTable::Reading reading;
    ForeignRead::Request request;
    {
        // Only a regular file that can be read is handed to a reader; it is read by name.
        FileBytes::File file(name);
        file.Head(1);
        if (!file.Failure().isEmpty()) {
            reading.Failure = file.Failure();
            return reading;
        }
        request.Size = file.Size();
        // Taken before a reader starts, so that the comparison after the reading covers the whole
        // time the reader had the file open.
        reading.Stamp = file.Stamp();
    }
    request.Name = name;
    request.Available = available;
    request.Progress = progress;
    request.Choose = choose;
    switch (format) {
    case Format::None: reading.Failure = FileTable::NotText(); return reading;
    case Format::Sav: reading.Table = StatFile::Read(StatFile::Kind::Sav, request); break;
    case Format::Por: reading.Table = StatFile::Read(StatFile::Kind::Por, request); break;
    case Format::Dta: reading.Table = StatFile::Read(StatFile::Kind::Dta, request); break;
    case Format::Sas7bdat: reading.Table = StatFile::Read(StatFile::Kind::Sas7bdat, request); break;
    case Format::Xport: reading.Table = StatFile::Read(StatFile::Kind::Xport, request); break;
    case Format::Xlsx: reading.Table = Workbook::ReadXlsx(request); break;
    case Format::Ods: reading.Table = Workbook::ReadOds(request); break;
    }
    reading.Stopped = reading.Table.Stopped;
    // A refusal returns before the stamp is compared, so the reader's own reason is the one
    // reported. The table is replaced by an empty one, dropping whatever it held.
    if (!reading.Table.Refusal.isEmpty()) {
        reading.Failure = reading.Table.Refusal;
        reading.Table = TextImport::Table();
        return reading;
    }
    // A file that changed while it was read may give neither its old data nor its new.
    if (!reading.Stopped && DiskStamp::Of(name) != reading.Stamp) {
        reading.Table = TextImport::Table();
        reading.Failure = FileTable::KeptChanging();
    }
    return reading;
}

} // namespace ForeignFile
