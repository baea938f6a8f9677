#pragma once
// Which byte separates a text's fields: a semicolon (R's write.csv2, SemicolonSeparated in
// TextImport.h), a TAB, a comma, or a space.
#include "model/ImportLines.h"

struct TextSurvey;

namespace TextImport {

// A semicolon where the text is separated by them (semicolons, SemicolonSeparated), else a
// TAB where the text holds one, else a comma where it holds one, else a space when the
// second line from start holds one, else a comma (one field a line).
char Delimiter(const Marked& m, const TextSurvey& facts, LineBreaks breaks, Index start, bool semicolons);

} // namespace TextImport
