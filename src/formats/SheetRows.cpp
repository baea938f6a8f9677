#include "formats/SheetRows.h"

#include <charconv>

std::int64_t SheetRows::Observation(std::int64_t row)
{
    if (headingRow_ < 0) headingRow_ = row;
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

bool SheetRows::TextUtf8(std::int64_t row, int column, std::string_view text)
{
    // Below the headings; the headings' own row and any above go as a text.
    if (headingRow_ >= 0 && row > headingRow_) return builder_.TextUtf8(row - headingRow_ - 1, column, text);
    return Text(row, column, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
