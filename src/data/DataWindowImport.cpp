// Filling a new data window from a text table, rebuilding its model from the sheet, and
// columns written as one command of the document's history (ColumnWriteEdit).
#include "model/BuiltTable.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "document/DocumentState.h"
#include "document/ColumnWriteEdit.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include <QStringList>

#include <algorithm>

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

void DataWindow::WriteColumns(std::vector<WrittenColumn> columns, const QString& name)
{
    // Each new column's width follows the others'; an entry left from a column that Undo
    // took away is let go.
    const int count = sheet_->ColumnCount();
    const auto added = std::count_if(columns.begin(), columns.end(), [](const WrittenColumn& w) { return w.Column < 0; });
    if (added > 0) {
        QStringList widths = dataBox_->ColumnWidths().split(u',', Qt::SkipEmptyParts);
        while (widths.size() > count) widths.removeLast();
        for (qsizetype k = 0; k < added; ++k) widths << QStringLiteral("80");
        dataBox_->SetColumnWidths(widths.join(u','));
    }
    ColumnWriteEdit::Write(doc_, *this, name, std::move(columns));
    UpdateWidth();
}

void DataWindow::SetColumnCells(int c, std::vector<QString> cells, bool residuals)
{
    cells.resize(static_cast<std::size_t>(sheet_->RowCount()));
    WriteColumns({{c, QString(), CellColumn::FromTexts(cells), residuals}}, QStringLiteral("Column"));
}
