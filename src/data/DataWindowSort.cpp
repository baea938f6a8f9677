// Sorting the sheet's rows by a clicked heading, recorded: the document finds the order.
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "data/SheetEdit.h"

bool DataWindow::DataBox_SortColumn(int column)
{
    SheetEdit& edit = doc_.OpenEdit();
    edit.SetRows(doc_.SortedRows(column, dataBox_->SortDirection(column) == -1));
    edit.Sort();
    ColourObservations();
    doc_.CloseEdit(QStringLiteral("Sort"));
    return true;
}
