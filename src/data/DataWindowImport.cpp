// Filling a new data window from a text table, rebuilding its model from the sheet and
// writing columns: the document does each, the window records and shows it.
#include "model/BuiltTable.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "document/DocumentState.h"
#include "document/SheetEdit.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include <QStringList>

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
    const QString widths = built.Widths;
    const bool classified = built.Classified;
    doc_.TakeTable(std::move(built));
    sorts_.clear();
    dataBox_->SetColumnWidths(widths);
    UpdateWidth();
    if (classified) ShowNewLevels();
    AppServices::Current().RefreshMenus();
    dataHasChanged_ = true;
}

void DataWindow::TakeState(const DocumentState& state)
{
    ::TakeState(doc_, state);
    UpdateSliced();
    doc_.ForgetHistory();
    UpdateMark();
    AppServices::Current().RefreshMenus();
}

void DataWindow::ClassifyVariables()
{
    doc_.Classify();
    UpdateSliced();
}

void DataWindow::SetTable(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows,
                          int originalVariables)
{
    doc_.SetTable(std::move(headings), columns, rows, originalVariables);
    sorts_.clear();
}

int DataWindow::AppendColumn(const QString& heading)
{
    doc_.OpenEdit();
    const int c = doc_.AppendColumn(heading);
    // The new column's width follows the others'; an entry left from a column that Undo took
    // away is let go.
    QStringList widths = dataBox_->ColumnWidths().split(u',', Qt::SkipEmptyParts);
    while (widths.size() > c) widths.removeLast();
    widths << QStringLiteral("80");
    dataBox_->SetColumnWidths(widths.join(u','));
    return c;
}

void DataWindow::SetColumnCells(int c, std::vector<QString> cells, bool residuals)
{
    cells.resize(static_cast<std::size_t>(sheet_->RowCount()));
    SetColumn(c, CellColumn::FromTexts(cells), residuals);
}

void DataWindow::SetColumn(int c, CellColumn cells, bool residuals)
{
    doc_.OpenEdit().Touch(c);
    doc_.SetColumn(c, std::move(cells), residuals);
}
