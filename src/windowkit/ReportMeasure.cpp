#include "windowkit/ReportMeasure.h"

#include "windowkit/ReportColumns.h"

#include <QStringView>

#include <algorithm>
#include <functional>
#include <memory>

namespace ReportColumns {

namespace {

// A report's number as printed: "-1.25", "+3.000", "1e-05", "67.0%", "< 0.0001".
bool IsNumberText(QStringView text)
{
    // A number as a report prints it is short; a longer text is a name, read no further.
    constexpr qsizetype kLongestNumber = 64;
    if (text.size() > kLongestNumber) return false;
    text = text.trimmed();
    while (!text.isEmpty() && QStringView(u"<>=\u2264\u2265").contains(text.front())) text = text.mid(1).trimmed();
    if (text.endsWith(u'%')) text.chop(1);
    // A number begins with a digit, a sign or a point, or reads "inf" or "nan": any other
    // text (a label such as "ID1234") is passed over without the conversion.
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    if (first.isLetter()) {
        bool named = false;
        for (QStringView name : {QStringView(u"inf"), QStringView(u"infinity"), QStringView(u"nan")})
            named = named || text.compare(name, Qt::CaseInsensitive) == 0;
        if (!named) return false;
    } else if (!first.isDigit() && !QStringView(u"+-.").contains(first)) {
        return false;
    }
    bool okay = false;
    static_cast<void>(text.toDouble(&okay)); // only whether it reads as a number
    return okay;
}

// A column is numeric when at least half of its written cells are numbers; its headings
// are then right-aligned too, so that they stand over the digits. A grid's number columns
// are counted as numbers below its heading rows without making their texts.
std::vector<bool> NumericColumns(const ReportTable& table, int columnCount)
{
    std::vector<qsizetype> numbers(static_cast<std::size_t>(std::max(columnCount, 0))), written(numbers.size());
    auto count = [&](std::size_t c, const QString& text) {
        if (QStringView(text).trimmed().isEmpty()) return;
        ++written[c];
        if (IsNumberText(text)) ++numbers[c];
    };
    for (const auto& cells : table.Rows)
        for (std::size_t c = 0; c < cells.size() && c < numbers.size(); ++c) count(c, cells[c].Text);
    if (const auto& grid = table.Grid) {
        const int headings = std::clamp(grid->HeadingRows, 0, grid->Rows);
        for (int c = 0; c < grid->Columns && c < columnCount; ++c) {
            const std::size_t at = static_cast<std::size_t>(c);
            const bool numberColumn = c >= grid->NumberColumnsFrom;
            if (numberColumn) {
                written[at] += grid->Rows - headings;
                numbers[at] += grid->Rows - headings;
            }
            // Headings that could not turn the column, were they all written and none a
            // number, are not made: a column per level has as many headings as levels.
            const bool decided = numberColumn && numbers[at] > 0 && 2 * numbers[at] >= written[at] + headings;
            const int scanned = numberColumn ? (decided ? 0 : headings) : grid->Rows;
            for (int r = 0; r < scanned; ++r) count(at, grid->Cell(grid->FirstRow + r, c).Text);
        }
    }
    std::vector<bool> numeric(numbers.size());
    for (std::size_t c = 0; c < numbers.size(); ++c) numeric[c] = numbers[c] > 0 && 2 * numbers[c] >= written[c];
    return numeric;
}

} // namespace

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
    measured.Numeric = NumericColumns(table, measured.Columns);
    return measured;
}

ReportTable Measured(ReportTable table, const ListFonts& fonts)
{
    table.Measured = std::make_shared<const MeasuredColumns>(Measure(table, fonts));
    return table;
}

} // namespace ReportColumns
