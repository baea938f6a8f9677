/*
 * Turns what the builder collected into the finished table: empty columns at the left go, then
 * blank headings are named. Columns, headings, counts and widths are cut together so that they
 * agree. A refused table, or one without variables, is returned as it is.
 */
#include "formats/SheetTable.h"

#include "model/BlankHeadings.h"

#include <QStringList>

#include <algorithm>

TextImport::Table SheetTable(TableBuilder& builder)
{
    const int first = builder.FirstFilledColumn();
    TextImport::Table table = builder.Finish();
    if (!table.Refusal.isEmpty() || table.OriginalVariables == 0) return table;
    const auto leading = static_cast<std::size_t>(std::max(first, 0));
    if (leading > 0 && leading < table.Columns.size()) {
        table.Columns.erase(table.Columns.begin(), table.Columns.begin() + static_cast<std::ptrdiff_t>(leading));
        table.Headings.erase(table.Headings.begin(), table.Headings.begin() + static_cast<std::ptrdiff_t>(leading));
        table.OriginalVariables = static_cast<int>(table.Columns.size());
        table.ColumnCount = table.OriginalVariables;
        QStringList widths;
        for (std::size_t c = 0; c < table.Columns.size(); ++c) widths << QStringLiteral("80");
        table.Widths = widths.join(u',');
    }
    // Headed takes the builder's column number, which the cut above leaves alone; the front
    // heading is that same column after the cut.
    const bool rowNames = builder.Headed(first) && table.Headings.size() > 1 && table.Headings.front().isEmpty() &&
                          std::any_of(table.Headings.begin() + 1, table.Headings.end(), [](const QString& h) { return !h.isEmpty(); });
    BlankHeadings::Name(table.Headings, rowNames ? 1 : 0);
    return table;
}
