#pragma once
// A sheet's cells made the table the opening takes, as R's read.xlsx reads a sheet: the
// columns left of the first that holds a cell are no part of the table (a table written
// from a sheet's third column starts there; the rows above its first are skipped as the
// headings are found), and a blank heading (beside a merged one, say) is named "X" and its
// column's number in the table, "X2". Where a heading (compared without regard to case)
// holds that name already, the made name takes the first free suffix ".1", ".2", ... ("X2.1")
// and the written heading keeps its own, wherever it stands: R's make.unique would rename
// whichever comes later, a user's own heading too. A first column whose heading cell holds
// an empty text beside named ones (R's row names, as openxlsx writes them) keeps it empty,
// as read.xlsx does, and the opening names it "row.names" as it names a text file's.
#include "formats/TableBuilder.h"

TextImport::Table SheetTable(TableBuilder& builder);
