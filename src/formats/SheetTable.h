#pragma once
// A sheet's cells made the table the opening takes, as R's read.xlsx reads a sheet: the
// columns left of the first that holds a cell are no part of the table (a table written
// from a sheet's third column starts there; the rows above its first are skipped as the
// headings are found), and a blank heading (beside a merged one, say) is named "X" and its
// column's number in the table, "X2", made unique among the headings as R's make.unique
// makes a name ("X2.1").
#include "formats/TableBuilder.h"

TextImport::Table SheetTable(TableBuilder& builder);
