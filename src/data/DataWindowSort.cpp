// Sorting the sheet's rows by a clicked heading, recorded: the document finds the order.
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "data/SortEdit.h"

bool DataWindow::DataBox_SortColumn(int column)
{
    if (doc_.Editing()) return false;
    SortEdit::Sort(doc_, *this, column, dataBox_->SortDirection(column) == -1);
    return true;
}
