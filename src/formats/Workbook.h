#pragma once
// A spreadsheet's sheet read as a table: Excel's .xlsx (Office Open XML) and LibreOffice's
// .ods (OpenDocument). The first sheet is read, or, when there are several, the one the
// user chooses. The sheet's first row that holds a cell gives the headings, each later row
// an observation (an empty row within the data stays, as an empty observation); the
// columns left of the first that holds a cell are no part of the table, and a blank
// heading is named "X" and its column's number (SheetTable). A number
// keeps its double exactly; a cell shown as a date, a date-time or a time becomes its text
// ("2024-01-31", "2024-01-31 12:30:00", "12:30:00"); TRUE and FALSE are texts; an error
// value (#N/A) is an empty cell; a formula gives the value it last had.
#include "formats/ForeignRead.h"
#include "formats/SheetXml.h"

namespace Workbook {

// The sheet's part (and an .xlsx's shared texts) read as reading says; the scanner, handing
// over to Qt's reader what it leaves, unless a test asks for either alone.
ForeignRead::Result ReadXlsx(const ForeignRead::Request& request, XmlReading reading = XmlReading::Scanned);
ForeignRead::Result ReadOds(const ForeignRead::Request& request, XmlReading reading = XmlReading::Scanned);

// A damaged or unreadable workbook's reason, from the archive's or the XML's.
QString Damaged(const QString& kind, const QString& why);

} // namespace Workbook
