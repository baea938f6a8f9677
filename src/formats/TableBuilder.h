#pragma once
// The cells another program's file holds, placed by row and column into the table the
// opening takes from a text file (TextImport::Table), so that classification, levels and
// everything after are the same. A number keeps its double exactly (the sheet shows its
// shortest round-trip text); a text is kept as written, as a text file's field would be.
// Everything a file can inflate is bounded: the columns by a sheet's width, the rows, the
// length of a text, and the memory the cells take against what the machine has.
#include "model/TextImport.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string_view>
#include <vector>

class TableBuilder {
public:
    // The most rows and the longest text a cell may hold.
    static constexpr int MaxRows = 1 << 28;
    static constexpr qsizetype MaxTextLength = qsizetype{1} << 20;
    // The bytes a cell takes in a sheet and its model, for the memory bound: its kind, its
    // double and its text's code.
    static constexpr std::int64_t BytesPerCell = 13;

    // available: the memory the machine has for the cells (negative: not known).
    explicit TableBuilder(std::int64_t available);

    // Room for rows of columns, when the file tells them; false (with the reason) when they
    // would not fit.
    bool Reserve(std::int64_t rows, std::int64_t columns);
    // Whether rows of cells in columns (those there are, if more) would fit in a sheet and in
    // the memory there is, asked before a row repeated many times is placed; false (with the
    // reason) when they would not.
    bool Room(std::int64_t rows, std::int64_t columns);
    // The reading's own refusal: nothing more is kept. Always false.
    bool Refuse(const QString& reason) { return Fail(reason); }
    // Room for rows in every column, now and as columns come, when the file's size foretells
    // them: only a hint, taken where the cells would fit in the memory there is.
    void Expect(std::int64_t rows);
    // Each gives false, with the reason in Failure, once a bound is hit; nothing more is kept.
    bool Heading(int column, const QString& text);
    bool Number(std::int64_t row, int column, double value);
    bool Text(std::int64_t row, int column, QStringView text);
    // The same for a text as UTF-8: a column's cells given in order of rows are appended
    // as a text file's are, each looked up by its bytes.
    bool TextUtf8(std::int64_t row, int column, std::string_view text);
    // The column with no cell, so that a file's trailing empty columns count too.
    bool Column(int column);
    // An empty cell: its row and column count.
    bool Missing(std::int64_t row, int column);
    bool Failed() const { return !failure_.isEmpty(); }
    // The first column given a heading or a cell (a column made only by Column() is not);
    // -1 while none is.
    int FirstFilledColumn() const { return firstFilled_; }
    // Whether the column was given a heading, an empty one too.
    bool Headed(int column) const { return column >= 0 && static_cast<std::size_t>(column) < headed_.size() && headed_[static_cast<std::size_t>(column)]; }
    const QString& Failure() const { return failure_; }
    // Every column as long as the longest, headed, for the opening.
    TextImport::Table Finish();

private:
    // The column of the cell, checked against the bounds; grown to hold the row unless the
    // cell is to be appended.
    CellColumn* Cell(std::int64_t row, int column, bool grow = true);
    void Filled(int column) { if (firstFilled_ < 0 || column < firstFilled_) firstFilled_ = column; }
    bool Fail(const QString& reason);

    std::int64_t available_;
    std::vector<QString> headings_;
    std::vector<bool> headed_;
    std::vector<CellColumn> columns_;
    std::int64_t rows_ = 0;
    std::int64_t expected_ = 0;
    std::int64_t textBytes_ = 0;
    std::int64_t sinceCheck_ = 0;
    int firstFilled_ = -1;
    QString failure_;
};
