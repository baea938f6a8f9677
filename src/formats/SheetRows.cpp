#include "formats/SheetRows.h"

#include <algorithm>
#include <charconv>

std::int64_t SheetRows::Observation(std::int64_t row)
{
    if (headingRow_ < 0) headingRow_ = row;
    if (row > lastRow_) lastRow_ = row;
    return row - headingRow_ - 1;
}

bool SheetRows::Number(std::int64_t row, int column, double value)
{
    const std::int64_t observation = Observation(row);
    if (observation >= 0) return builder_.Number(observation, column, value);
    if (observation < -1) return true;
    // A number heading is named by its shortest text.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return builder_.Heading(column, QString::fromLatin1(text, static_cast<qsizetype>(end - text)));
}

bool SheetRows::Text(std::int64_t row, int column, QStringView text)
{
    const std::int64_t observation = Observation(row);
    if (observation >= 0) return builder_.Text(observation, column, text);
    // A cell above the headings' row (given out of order) is not kept.
    if (observation < -1) return true;
    return builder_.Heading(column, text.toString());
}

void SheetRows::Foresee(double done)
{
    // Some rows, to judge by; and a sixteenth more, as the first rows may be the shorter.
    constexpr std::int64_t judgedBy = 64;
    if (foreseen_ || headingRow_ < 0 || lastRow_ - headingRow_ < judgedBy || !(done > 0.0 && done < 1.0)) return;
    foreseen_ = true;
    builder_.Expect(static_cast<std::int64_t>(std::min(static_cast<double>(lastRow_ - headingRow_) / done * 17.0 / 16.0, 1e12)));
}

bool SheetRows::TextUtf8(std::int64_t row, int column, std::string_view text)
{
    // Below the headings; the headings' own row and any above go as a text.
    if (headingRow_ >= 0 && row > headingRow_) {
        if (row > lastRow_) lastRow_ = row;
        return builder_.TextUtf8(row - headingRow_ - 1, column, text);
    }
    return Text(row, column, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

bool SheetRows::Room(std::int64_t first, std::int64_t repeated, int columns)
{
    if (first < 0 || repeated > TableBuilder::MaxRows - first)
        return builder_.Refuse(QStringLiteral("It holds more than %1 rows; a sheet holds at most %1").arg(TableBuilder::MaxRows));
    // The rows below the headings' row (this one, if none came before).
    const std::int64_t heading = headingRow_ >= 0 ? headingRow_ : first;
    return builder_.Room(first + repeated - heading - 1, columns);
}
