#pragma once
// What both fuzzing targets of other programs' files share: the input written to a file of
// the format's extension, read as an opening reads it, and the table it gives checked for
// the shape the opening relies on.
#include "FuzzSupport.h"

#include "formats/ForeignFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace ForeignFuzz {

inline void ReadAndCheck(const QByteArray& bytes, const char* extension)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input") + QLatin1String(extension));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) return;
    }
    // Four sheets at most are asked of; the last is chosen, so that a later one is read too.
    const FileTable::Reading reading = ForeignFile::Read(
        QFile::encodeName(path), ForeignFile::FormatOf(path), std::int64_t{512} << 20, {},
        [](const QStringList& names) { return std::optional<int>(static_cast<int>(names.size()) - 1); });
    if (!reading.Failure.isEmpty() || reading.Stopped) {
        if (reading.Table.Rows != 0 || !reading.Table.Columns.empty())
            Fuzz::Finding("refused-with-table", extension, "a refused file gave a table");
        return;
    }
    const TextImport::Table& table = reading.Table;
    if (table.Columns.size() != static_cast<std::size_t>(table.ColumnCount) || table.Headings.size() != table.Columns.size())
        Fuzz::Finding("shape", extension, "columns and headings disagree with the column count");
    for (const CellColumn& column : table.Columns) {
        if (column.Size() != table.Rows) Fuzz::Finding("ragged", extension, "a column is not as long as the table");
        for (int row = 0; row < column.Size(); ++row)
            if (column.KindAt(row) == CellColumn::Kind::Text && column.Text(row).isEmpty())
                Fuzz::Finding("empty-text", extension, "a text cell holds no text");
    }
}

} // namespace ForeignFuzz
