#pragma once
// A sheet's cells made the table the opening takes, as R's read.xlsx reads a sheet: the
// columns left of the first that holds a cell are no part of the table (a table written
// from a sheet's third column starts there; the rows above its first are skipped as the
// headings are found), and a blank heading (beside a merged one, say) is named "X" and its
// column's number in the table, "X2", made unique among the headings as R's make.unique
// makes a name ("X2.1"). A first column whose heading cell holds an empty text beside
// named ones (R's row names, as openxlsx writes them) keeps it empty, as read.xlsx does,
// and the opening names it "row.names" as it names a text file's.
#include "formats/TableBuilder.h"

TextImport::Table SheetTable(TableBuilder& builder);
