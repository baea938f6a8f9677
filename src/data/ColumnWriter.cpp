#include "data/ColumnWriter.h"

#include "data/AppServices.h"
#include "model/CellColumn.h"
#include "model/SheetModel.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "model/QtText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace ColumnWriter {

int Append(DataWindow& data, const QString& heading) { return data.AppendColumn(heading); }

int FindOrAppend(DataWindow& data, const QString& heading)
{
    // Only a column the program appended (after the data's own) is written again, and only
    // under its very heading: a column of the data that shares the heading, in any case,
    // keeps its cells.
    const SheetModel& sheet = *data.Model().Sheet;
    for (int c = std::max(data.Model().OriginalVariables, 0); c < sheet.ColumnCount(); ++c)
        if (sheet.Heading(c) == heading) return c;
    return Append(data, heading);
}

void Reclassify(DataWindow& data, const QString& name)
{
    data.UpdateWidth();
    data.ClassifyVariables();
    data.EndChange(name);
}

void WriteAt(DataWindow& data, int c, const std::vector<QString>& cells)
{
    data.SetColumnCells(c, cells);
    Reclassify(data);
}

void WriteAt(DataWindow& data, int c, CellColumn cells)
{
    data.SetColumn(c, std::move(cells));
    Reclassify(data);
}

void WriteAll(DataWindow& data, const std::vector<QString>& headings, const std::vector<std::vector<QString>>& columns)
{
    for (std::size_t k = 0; k < headings.size() && k < columns.size(); ++k)
        data.SetColumnCells(FindOrAppend(data, headings[k]), columns[k]);
    Reclassify(data, QStringLiteral("Store"));
}

void Write(DataWindow& data, const QString& heading, const std::vector<QString>& cells)
{
    WriteAt(data, FindOrAppend(data, heading), cells);
}

void WriteResiduals(DataWindow& data, int c, const QString& heading, const std::vector<QString>& cells)
{
    if (c < 0) c = Append(data, heading);
    const bool programs = c >= data.Model().OriginalVariables && Text::Equals(heading, QString::fromLatin1(ResidualsHeading));
    data.SetColumnCells(c, cells, programs);
    Reclassify(data, QStringLiteral("Residuals"));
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
    window->SetTable(std::move(headings), columns, rows, originalVariables);
    window->DataBox()->SetColumnWidths(widths);
    window->setWindowTitle(title);
    window->UpdateWidth();
    window->ClassifyVariables(); // makes the original columns editable
    // Rows that no file holds: closing asks before they are lost.
    if (rows > 0) window->MarkEdited();
    AppServices::Current().ChangeFrontDataWindow(window);
    return window;
}

} // namespace ColumnWriter
