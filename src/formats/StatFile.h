#pragma once
// A data file of SPSS (.sav, .zsav, .por), Stata (.dta) or SAS (.sas7bdat, .xpt), read
// through ReadStat. Each variable is a column headed by its name (by its label where the
// name is empty). A value with a value label becomes the label's text, so a labelled
// variable's levels are its labels; a value without one stays a number. System-missing,
// user-missing (declared codes and ranges) and Stata's and SAS's tagged missing values
// are empty cells. A value whose display format is a date, a date-time or a time becomes
// its text ("2024-01-31", "2024-01-31 12:30:00", "12:30:00").
#include "formats/ForeignRead.h"

namespace StatFile {

enum class Kind { Sav, Por, Dta, Sas7bdat, Xport };

ForeignRead::Result Read(Kind kind, const ForeignRead::Request& request);

} // namespace StatFile
