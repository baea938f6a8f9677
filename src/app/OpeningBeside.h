#pragma once
// What an opening read beside the window thread needs of that thread: which openings go
// beside, and the user's answer to a question asked while it reads. The table it builds is
// taken whole by the document that the window thread makes of it (DataDocument::TakeTable).
#include "formats/ForeignRead.h"

#include <QtGlobal>

class QObject;

namespace OpeningBeside {

// Files, pasted text (its characters) and sessions from this many bytes on are read beside
// the window thread, with their progress and Cancel; a smaller one is read at once, in far
// less than a tenth of a second, and its window opens before the command returns.
inline constexpr qint64 FromBytes = qint64{1} << 20;

// choose, asked on the thread of context: at once when called there, else from a reading
// beside it, which waits for the answer.
ForeignRead::SheetChoice OnThreadOf(QObject& context, ForeignRead::SheetChoice choose);

} // namespace OpeningBeside
