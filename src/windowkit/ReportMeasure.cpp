#include "windowkit/ReportMeasure.h"

#include "windowkit/ReportColumns.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace ReportColumns {

TextMeasure::TextMeasure(const ListFonts& fonts)
    : Beside(fonts.Beside, fonts.BesideCheckable), Plain(fonts.Plain), Bold(fonts.Bold), Numbers(Beside, Plain)
{
}

int ColumnsOf(const ReportTable& table, const ListFonts& fonts)
{
    return table.ColumnCount ? std::max(*table.ColumnCount, 0) : fonts.Columns;
}

MeasuredColumns Measure(const ReportTable& table, const ListFonts& fonts, const Numerics::Progress& progress)
{
    const TextMeasure measure(fonts);
    MeasuredColumns measured;
    measured.Fonts = fonts;
    measured.Columns = ColumnsOf(table, fonts);
    measured.Content = ContentWidths(
        table, measured.Columns, std::cref(measure), progress,
        [&](const CellRoom::NumberShape& shape) { return measure.Shape(shape); }, &measured.Deferred);
    return measured;
}

ReportTable Measured(ReportTable table, const ListFonts& fonts)
{
    table.Measured = std::make_shared<const MeasuredColumns>(Measure(table, fonts));
    return table;
}

} // namespace ReportColumns
