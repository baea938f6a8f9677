/*
 * Shortens a text for display by counting UTF-16 units, stepping back one where the cut would
 * split a surrogate pair.
 */
#include "model/CellText.h"

#include <algorithm>

namespace CellText {

QString Shown(const QString& text, qsizetype characters)
{
    if (!Shortened(text, characters)) return text;
    qsizetype kept = std::max<qsizetype>(characters, 1);
    if (text[kept - 1].isHighSurrogate()) --kept;
    return text.left(kept) + QChar(0x2026);
}

} // namespace CellText
