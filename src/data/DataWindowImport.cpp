// Filling a new data window from a text table.
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "data/SheetModel.h"
#include "data/TextImport.h"

#include "numerics/Arrays.h"

bool DataWindow::NotEmpty(QStringView line)
{
    return TextImport::NotEmpty(line);
}

void DataWindow::ImportData(const QString& text)
{
    TextImport::Table table = TextImport::Read(text);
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

void DataWindow::SetObservations()
{
    Observations = Sheet->RowCount();
    Observation.assign(1, ObservationClass());
    Observation.reserve(static_cast<std::size_t>(Observations) + 1);
    for (int j = 1; j <= Observations; ++j) Observation.push_back(ObservationClass::Constructor());
}
