#pragma once
// The quotes of a text resolved before its lines are read: each quoted field's bytes marked
// as quoted ("" and, in R's escaped form, \" a quote of the text), quotes that protect
// nothing dropped, and runs of unquoted spaces reduced to one (TextImport.h says which
// quotes protect).
#include "model/ImportMarked.h"
#include "model/TextSurvey.h"

#include <string_view>

namespace TextImport {

// Resolves the text into m, which is not moved afterwards (its view may point into itself).
// honourQuotes: quotes protect their fields (a brace list's do not); semicolons: the text is
// separated by semicolons. A text with no quote and no run of spaces is read where it lies.
void Resolve(std::string_view text, const TextSurvey& survey, bool honourQuotes, bool semicolons, Marked& m);

} // namespace TextImport
