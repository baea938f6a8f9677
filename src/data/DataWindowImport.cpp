// A new document shown in a data window (built whole without it, from a text table or
// elsewhere), and columns written as one command of the document's history (ColumnWriteEdit).
#include "model/BuiltTable.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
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

void DataWindow::ImportTable(TextImport::Table table)
{
    BuiltTable built = BuiltTable::Build(std::move(table)).value();
    const QString widths = built.Widths;
    ShowNew(DataDocument::FromTable(std::move(built), doc_->ConfidencePercent()), widths);
}

DataWindow* DataWindow::Open(std::shared_ptr<DataDocument> document, const QString& widths, const QString& title)
{
    auto* window = new DataWindow(std::move(document), widths);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    AppServices::Current().ShowDocumentWindow(window);
    // Measured once shown, in the fonts it is shown in: no column is narrower than its
    // heading and first cells.
    window->dataBox_->SetColumnWidths(widths);
    window->UpdateWidth();
    window->ShowSlice();
    window->UpdateMark();
    AppServices::Current().ChangeFrontDataWindow(window);
    return window;
}

void DataWindow::ShowNew(std::shared_ptr<DataDocument> document, const QString& widths)
{
    Bind(std::move(document));
    dataBox_->SetColumnWidths(widths);
    UpdateWidth();
    ShowSlice();
    UpdateMark();
    AppServices::Current().RefreshMenus();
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
    ColumnWriteEdit::Write(*doc_, *this, name, std::move(columns));
    UpdateWidth();
}

void DataWindow::SetColumnCells(int c, std::vector<QString> cells, bool residuals)
{
    cells.resize(static_cast<std::size_t>(sheet_->RowCount()));
    WriteColumns({{c, QString(), CellColumn::FromTexts(cells), residuals}}, QStringLiteral("Column"));
}
