#pragma once
// The text a list's cell shows: at most kShownCharacters of it, as its beginning and an
// ellipsis, while the whole text stays in the data, the copy and the file. Laying out a
// text of millions of characters costs seconds and hundreds of megabytes, and none of it
// would fit on a screen. The sheet's cells give their texts so; the lists measure them so
// (CellRoom, which names these as its own).
#include <QString>

namespace CellText {

// The characters of a text that a cell measures and shows at most.
constexpr qsizetype kShownCharacters = 1000;

// The text as a cell shows it: whole, or its first `characters` characters (never half a
// character) and an ellipsis.
QString Shown(const QString& text, qsizetype characters = kShownCharacters);

// Whether the text is longer than a cell shows.
inline bool Shortened(const QString& text, qsizetype characters = kShownCharacters) { return text.size() > characters; }

} // namespace CellText
