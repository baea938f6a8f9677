#include "data/ColumnWriter.h"

#include "data/AppServices.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "data/SheetModel.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ColumnWriter {

int Append(DataWindow& data, const QString& heading)
{
    SheetModel& sheet = *data.Sheet;
    const int c = sheet.ColumnCount();
    sheet.SetColumnCount(c + 1);
    sheet.SetHeading(c, heading);
    sheet.SetRightAligned(c, true);
    const QString widths = data.DataBox->ColumnWidths();
    data.DataBox->SetColumnWidths(widths.isEmpty() ? QStringLiteral("80") : widths + QStringLiteral(",80"));
    return c;
}

int FindOrAppend(DataWindow& data, const QString& heading)
{
    const int c = data.VariableID(heading) - 1;
    if (c >= 0 && c < data.Sheet->ColumnCount()) return c;
    return Append(data, heading);
}

namespace {

void SetCells(DataWindow& data, int c, const std::vector<QString>& cells)
{
    // One cell per row of the sheet, however many the caller gave.
    std::vector<QString> rows = cells;
    rows.resize(static_cast<std::size_t>(data.Sheet->RowCount()));
    data.Sheet->SetColumnCells(c, rows);
}

} // namespace

void Reclassify(DataWindow& data)
{
    // Marked before the children hear of the change.
    data.MarkEdited();
    data.UpdateWidth();
    data.ClassifyVariables();
}

void WriteAt(DataWindow& data, int c, const std::vector<QString>& cells)
{
    SetCells(data, c, cells);
    Reclassify(data);
}

void WriteAll(DataWindow& data, const std::vector<QString>& headings, const std::vector<std::vector<QString>>& columns)
{
    for (std::size_t k = 0; k < headings.size() && k < columns.size(); ++k)
        SetCells(data, FindOrAppend(data, headings[k]), columns[k]);
    Reclassify(data);
}

void Write(DataWindow& data, const QString& heading, const std::vector<QString>& cells)
{
    WriteAt(data, FindOrAppend(data, heading), cells);
}

QString NumberText(double x)
{
    if (!std::isfinite(x)) return {};
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString FiniteText(double x, std::string (*format)(double))
{
    return std::isfinite(x) ? QString::fromStdString(format(x)) : QString();
}

DataWindow* NewDataWindow()
{
    auto* window = new DataWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    AppServices::Current().ShowDocumentWindow(window);
    return window;
}

DataWindow* OpenDataWindow(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows,
                           const QString& widths, const QString& title, int originalVariables)
{
    DataWindow* window = NewDataWindow();
    window->Sheet->SetTable(std::move(headings), columns, rows);
    window->DataBox->SetColumnWidths(widths);
    window->setWindowTitle(title);
    window->OriginalVariables = originalVariables;
    window->SetObservations();
    window->UpdateWidth();
    window->ClassifyVariables(); // makes the original columns editable
    // Rows that no file holds: closing asks before they are lost.
    if (rows > 0) window->MarkEdited();
    AppServices::Current().ChangeFrontDataWindow(window);
    return window;
}

} // namespace ColumnWriter
