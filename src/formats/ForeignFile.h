#pragma once
// Opening another program's data file, told by its name's extension: SPSS (.sav, .zsav,
// .por), Stata (.dta), SAS (.sas7bdat, .xpt), Excel (.xlsx) and OpenDocument (.ods). The
// reading gives what a text file's gives (FileTable::Reading), so the opening goes on the
// same way: the same table, the same refusals with their reasons, progress and Cancel.
#include "formats/ForeignRead.h"
#include "model/FileTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ForeignFile {

enum class Format { None, Sav, Por, Dta, Sas7bdat, Xport, Xlsx, Ods };

// The format a file's name tells (case aside); None for any other, a text file.
Format FormatOf(const QString& fileName);
// Every extension read, with its dot (".sav").
QStringList Extensions();

// The file named by name as the system names it, of a format other than None. choose is
// asked which sheet to read of a workbook of several (none: the first).
FileTable::Reading Read(const QByteArray& name, Format format, const TextImport::Progress& progress = {},
                        const ForeignRead::SheetChoice& choose = {});
// The same with the memory available given, as a test gives it.
FileTable::Reading Read(const QByteArray& name, Format format, std::int64_t available,
                        const TextImport::Progress& progress, const ForeignRead::SheetChoice& choose);

} // namespace ForeignFile
