#include "data/ColumnWriter.h"

#include "data/AppServices.h"
#include "model/CellColumn.h"
#include "model/DerivedNumbers.h"
#include "model/SheetModel.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "model/QtText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace ColumnWriter {

namespace {

// A column of the sheet: one cell per row, however many are given (a column computed
// beside the window already has as many, and is taken as it is).
CellColumn RowCells(const DataSource& data, CellColumn cells)
{
    const int rows = data.Model().Sheet()->RowCount();
    if (cells.Size() != rows) cells.Resize(rows);
    return cells;
}

// Texts as a column of the sheet.
CellColumn RowCells(const DataSource& data, std::vector<QString> cells)
{
    cells.resize(static_cast<std::size_t>(data.Model().Sheet()->RowCount()));
    return CellColumn::FromTexts(cells);
}

// Column c (from 0), or a new one headed heading when c < 0.
WrittenColumn Into(int c, const QString& heading, std::optional<CellColumn> cells, bool residuals = false)
{
    return {c, c < 0 ? heading : QString(), std::move(cells), residuals};
}

} // namespace

int Find(const DataSource& data, const QString& heading)
{
    // Only a column the program appended (after the data's own) is written again, and only
    // under its very heading: a column of the data that shares the heading, in any case,
    // keeps its cells.
    const SheetModel& sheet = *data.Model().Sheet();
    for (int c = std::max(data.Model().OriginalVariables(), 0); c < sheet.ColumnCount(); ++c)
        if (sheet.Heading(c) == heading) return c;
    return -1;
}

void Write(DataSource& data, const QString& heading, std::optional<CellColumn> cells)
{
    if (cells) cells = RowCells(data, std::move(*cells));
    data.WriteColumns({Into(Find(data, heading), heading, std::move(cells))}, QStringLiteral("Column"));
}

void Write(DataSource& data, const QString& heading, const std::vector<QString>& cells)
{
    Write(data, heading, RowCells(data, cells));
}

void Append(DataSource& data, const QString& heading, const std::vector<QString>& cells)
{
    data.WriteColumns({Into(-1, heading, RowCells(data, cells))}, QStringLiteral("Column"));
}

void WriteAt(DataSource& data, int c, const std::vector<QString>& cells)
{
    data.WriteColumns({Into(c, QString(), RowCells(data, cells))}, QStringLiteral("Column"));
}

void WriteAt(DataSource& data, int c, CellColumn cells)
{
    data.WriteColumns({Into(c, QString(), std::move(cells))}, QStringLiteral("Column"));
}

void WriteAll(DataSource& data, const std::vector<QString>& headings, const std::vector<std::vector<QString>>& columns)
{
    std::vector<CellColumn> cells;
    cells.reserve(columns.size());
    for (const std::vector<QString>& texts : columns) cells.push_back(CellColumn::FromTexts(texts));
    WriteAll(data, headings, std::move(cells));
}

void WriteAll(DataSource& data, const std::vector<QString>& headings, std::vector<CellColumn> columns)
{
    std::vector<WrittenColumn> written;
    for (std::size_t k = 0; k < headings.size() && k < columns.size(); ++k) {
        // A heading given twice writes the one column it names, the last cells standing.
        const auto same = std::find_if(written.begin(), written.end(), [&](const WrittenColumn& w) {
            return w.Column < 0 && w.Heading == headings[k];
        });
        CellColumn cells = RowCells(data, std::move(columns[k]));
        if (same != written.end()) same->Cells = std::move(cells);
        else written.push_back(Into(Find(data, headings[k]), headings[k], std::move(cells)));
    }
    data.WriteColumns(std::move(written), QStringLiteral("Store"));
}

void WriteResiduals(DataSource& data, int c, const QString& heading, const std::vector<QString>& cells)
{
    const bool programs = (c < 0 || c >= data.Model().OriginalVariables()) &&
                          Text::Equals(heading, QString::fromLatin1(ResidualsHeading));
    data.WriteColumns({Into(c < 0 ? -1 : c, heading, RowCells(data, cells), programs)}, QStringLiteral("Residuals"));
}

QString NumberText(double x)
{
    if (!std::isfinite(x)) return {};
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString CarriedText(double x) { return NumberText(DerivedNumbers::AtCarriedDigits(x)); }

QString SumText(double result, double x, double y) { return NumberText(DerivedNumbers::OfSum(result, x, y)); }

DataWindow* OpenDataWindow(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows,
                           const QString& widths, const QString& title, int originalVariables)
{
    return DataWindow::Open(DataDocument::FromCells(std::move(headings), columns, rows, originalVariables), widths, title);
}

} // namespace ColumnWriter
