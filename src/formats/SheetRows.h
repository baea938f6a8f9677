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
    // Whether a row of cells in columns repeated times from the sheet's row first would fit
    // (the builder's Room); false, with the reason, when not.
    bool Room(std::int64_t first, std::int64_t repeated, int columns);
    // With the part of the sheet read (0 to 1), once some rows are in: room for the rows in
    // the same proportion, so that the columns are not copied as they grow. Asked soon
    // (every few thousand tokens), before a column of distinct texts sizes its index.
    void Foresee(double done);
    TableBuilder& Builder() { return builder_; }

private:
    // The observation of a sheet row below the headings; -1 for the headings' own row.
    std::int64_t Observation(std::int64_t row);

    TableBuilder& builder_;
    std::int64_t headingRow_ = -1;
    std::int64_t lastRow_ = -1;
    bool foreseen_ = false;
};
