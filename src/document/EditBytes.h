#pragma once
// What a step of the history keeps, counted as the history's bound counts it.
#include "model/CellColumn.h"

#include <QString>

#include <cstdint>

// A text kept: the string object and its UTF-16 code units.
inline std::int64_t TextBytes(const QString& text)
{
    return static_cast<std::int64_t>(sizeof(QString)) + 2 * static_cast<std::int64_t>(text.size());
}

// A column of cells kept: a byte a cell for its kind, its numbers and codes, and its texts.
inline std::int64_t ColumnBytes(const CellColumn& cells)
{
    const auto rows = static_cast<std::int64_t>(cells.Size());
    std::int64_t bytes = rows;
    if (cells.Numbers()) bytes += 8 * rows;
    if (cells.Codes()) bytes += 4 * rows;
    if (const auto texts = cells.TextList())
        for (const QString& text : *texts) bytes += TextBytes(text);
    return bytes;
}
