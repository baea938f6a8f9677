/*
 * Loads a table into a new data window and completes its widths, title, counts and classification
 * before making it the front one.
 */
#include "demos/DemoDataWindow.h"

#include "data/AppServices.h"
#include "data/ColumnWriter.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "data/SheetModel.h"

namespace DemoDataWindow {

DataWindow* Open(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns,
                 const QString& widths, const QString& title)
{
    // The first column's length becomes the row count of the whole sheet; without columns it is 0.
    const int rows = columns.empty() ? 0 : static_cast<int>(columns.front().size());
    // Taken before the headings are moved away below.
    const int count = static_cast<int>(headings.size());
    DataWindow* window = ColumnWriter::NewDataWindow();
    window->Sheet->SetTable(std::move(headings), columns, rows);
    window->DataBox->SetColumnWidths(widths);
    window->setWindowTitle(title);
    window->OriginalVariables = count;
    window->SetObservations();
    window->UpdateWidth();
    window->ClassifyVariables();
    AppServices::Current().ChangeFrontDataWindow(window);
    return window;
}

} // namespace DemoDataWindow
