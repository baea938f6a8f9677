#pragma once
// A sheet's cells, given by their row and column in the sheet, placed in a table: the first
// row holding a cell gives the headings, the rows after it the observations.
#include "formats/TableBuilder.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string_view>

class SheetRows {
public:
    explicit SheetRows(TableBuilder& builder) : builder_(builder) {}
    // Each false once a bound was hit (the builder says why).
    bool Number(std::int64_t row, int column, double value);
    bool Text(std::int64_t row, int column, QStringView text);
    bool TextUtf8(std::int64_t row, int column, std::string_view text);
    TableBuilder& Builder() { return builder_; }

private:
    // The observation of a sheet row below the headings; -1 for the headings' own row.
    std::int64_t Observation(std::int64_t row);

    TableBuilder& builder_;
    std::int64_t headingRow_ = -1;
};
