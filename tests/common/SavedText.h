#pragma once
// The whole text a save writes of a sheet, as one string: the blocks of DataText::SaveLines
// joined, for tests that compare what two sheets would save.
#include "data/DataText.h"
#include "model/SheetModel.h"

#include <QByteArray>
#include <QString>

inline QString SavedText(const SheetModel& sheet)
{
    DataText::SaveLines lines(sheet);
    QByteArray bytes;
    // Each pass adds a block of at least one line; the lines end.
    while (lines.Next(bytes)) {
    }
    return QString::fromUtf8(bytes);
}
