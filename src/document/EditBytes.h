#pragma once
// What a step of the history keeps, counted as the history's bound counts it.
#include <QString>

#include <cstdint>

// A text kept: the string object and its UTF-16 code units.
inline std::int64_t TextBytes(const QString& text)
{
    return static_cast<std::int64_t>(sizeof(QString)) + 2 * static_cast<std::int64_t>(text.size());
}
