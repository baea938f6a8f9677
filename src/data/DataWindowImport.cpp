// Filling a new data window from a text table, and rebuilding its model from the sheet.
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "data/SheetModel.h"
#include "data/TextImport.h"

void DataWindow::ImportData(const QString& text) { ImportTable(TextImport::Read(text)); }

void DataWindow::ImportBytes(QByteArray bytes)
{
    TextImport::Table table = TextImport::ReadBytes(bytes);
    bytes = QByteArray();
    ImportTable(std::move(table));
}

void DataWindow::ImportTable(TextImport::Table table)
{
    Sheet->SetTable(std::move(table.Headings), std::move(table.Columns), table.Rows);
    for (int c = 0; c < Sheet->ColumnCount(); ++c) Sheet->SetEditable(c, true);
    SetObservations();
    OriginalVariables = table.OriginalVariables;
    DataBox->SetColumnWidths(table.Widths);
    UpdateWidth();
    if (table.Classify) ClassifyVariables();
    AppServices::Current().RefreshMenus();
    DataHasChanged = true;
}

void DataWindow::ClassifyVariables()
{
    ClassifyColumns();
    // Every column right-aligned; the columns that came with the data edit in place, those
    // appended later stay as they are.
    for (int c = 1; c <= Sheet->ColumnCount(); ++c) {
        Sheet->SetRightAligned(c - 1, true);
        if (c <= OriginalVariables) Sheet->SetEditable(c - 1, true);
    }
    UpdateSliced();
}
