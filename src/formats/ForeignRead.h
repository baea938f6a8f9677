#pragma once
// What every reader of another program's file is given and gives back.
#include "model/TextImport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace ForeignRead {

// Of a workbook's sheets (their names, two or more), the one to open: its index, or none
// when the user cancelled.
using SheetChoice = std::function<std::optional<int>(const QStringList& names)>;

struct Request {
    QByteArray Name;                 // the file as the system names it
    std::int64_t Size = 0;           // its size in bytes
    std::int64_t Available = -1;     // the memory the machine has (negative: not known)
    TextImport::Progress Progress;   // hears the part read (0 to 1); false stops
    SheetChoice Choose;              // asked only for a workbook of several sheets
};

// The table read, or why not (Refusal), or Stopped.
using Result = TextImport::Table;

Result Refused(const QString& reason);
Result Stopped();

} // namespace ForeignRead
