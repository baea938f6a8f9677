// Filling a new data window from a text table, and rebuilding its model from the sheet.
#include "model/BuiltTable.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "data/SheetEdit.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

void DataWindow::ImportData(const QString& text) { ImportTable(TextImport::Read(text)); }

void DataWindow::ImportBytes(QByteArray bytes)
{
    TextImport::Table table = TextImport::ReadBytes(bytes);
    bytes = QByteArray();
    ImportTable(std::move(table));
}

void DataWindow::ImportTable(TextImport::Table table) { TakeTable(BuiltTable::Build(std::move(table)).value()); }

void DataWindow::TakeTable(BuiltTable built)
{
    sheet_->TakeTable(*built.Sheet);
    for (int c = 0; c < sheet_->ColumnCount(); ++c) sheet_->SetEditable(c, true);
    model_ = std::move(built.Model);
    model_.Sheet = sheet_;
    dataBox_->SetColumnWidths(built.Widths);
    UpdateWidth();
    if (built.Classified) {
        StyleColumns();
        ShowNewLevels();
    }
    doc_.ForgetHistory();
    doc_.Raise();
    AppServices::Current().RefreshMenus();
    dataHasChanged_ = true;
}

void DataWindow::ClassifyVariables()
{
    model_.ClassifyColumns();
    StyleColumns();
    UpdateSliced();
}

void DataWindow::StyleColumns()
{
    // Every column right-aligned; the columns that came with the data edit in place, those
    // appended later stay as they are.
    for (int c = 1; c <= sheet_->ColumnCount(); ++c) {
        sheet_->SetRightAligned(c - 1, true);
        if (c <= model_.OriginalVariables) sheet_->SetEditable(c - 1, true);
    }
}

void DataWindow::SetTable(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows,
                          int originalVariables)
{
    sheet_->SetTable(std::move(headings), columns, rows);
    model_.OriginalVariables = originalVariables;
    model_.SetObservations();
    doc_.ForgetHistory();
    doc_.Raise();
}

int DataWindow::AppendColumn(const QString& heading)
{
    OpenEdit();
    const int c = sheet_->ColumnCount();
    sheet_->SetColumnCount(c + 1);
    sheet_->SetHeading(c, heading);
    sheet_->SetRightAligned(c, true);
    const QString widths = dataBox_->ColumnWidths();
    dataBox_->SetColumnWidths(widths.isEmpty() ? QStringLiteral("80") : widths + QStringLiteral(",80"));
    return c;
}

void DataWindow::SetColumnCells(int c, std::vector<QString> cells, bool residuals)
{
    cells.resize(static_cast<std::size_t>(sheet_->RowCount()));
    SetColumn(c, CellColumn::FromTexts(cells), residuals);
}

void DataWindow::SetColumn(int c, CellColumn cells, bool residuals)
{
    OpenEdit().Touch(c);
    sheet_->SetColumn(c, std::move(cells));
    sheet_->SetLeftOutOfFile(c, residuals);
}
