/*
 * Collects cells one at a time into growing columns and hands them over as one table. Placing a
 * cell passes through Cell, which has Column make the missing columns, raises the row count and
 * weighs the memory now and then; a UTF-8 text that is next in its column is appended, other texts
 * are set by row. The first refusal stays in failure_ and makes later placing calls give false, so
 * a reader can stop at the first false and still find the reason. Finish comes last, since it
 * moves the columns out.
 */
#include "formats/TableBuilder.h"

#include "formats/SheetXml.h"
#include "model/OpeningCost.h"

#include <QStringList>

#include <algorithm>

namespace {

// The cells placed between two looks at the memory they take.
constexpr std::int64_t cellsBetweenChecks = 4096;

} // namespace

TableBuilder::TableBuilder(std::int64_t available) : available_(available) {}

bool TableBuilder::Fail(const QString& reason)
{
    // The first reason stands. Failed() looks only at whether this text is empty, so an empty
    // reason would not stop the builder.
    if (failure_.isEmpty()) failure_ = reason;
    return false;
}

bool TableBuilder::Reserve(std::int64_t rows, std::int64_t columns)
{
    if (Failed()) return false;
    if (columns > static_cast<std::int64_t>(TextImport::MaxColumns))
        return Fail(QStringLiteral("It holds %1 variables; a sheet holds at most %2 columns").arg(columns).arg(TextImport::MaxColumns));
    if (rows > MaxRows) return Fail(QStringLiteral("It holds %1 rows; a sheet holds at most %2").arg(rows).arg(MaxRows));
    // A negative count takes no room and is no refusal; cast to an unsigned size below, it would
    // become huge.
    if (rows < 0 || columns < 0) return true;
    const std::int64_t need = rows * columns * BytesPerCell;
    if (available_ >= 0 && need > available_) return Fail(OpeningCost::Refusal(need, available_));
    if (static_cast<std::size_t>(columns) > columns_.size()) {
        columns_.resize(static_cast<std::size_t>(columns));
        headings_.resize(static_cast<std::size_t>(columns));
    }
    // Only room is taken: rows_ stays as it was, so the table's length comes from the cells
    // placed, not from the rows told here.
    for (CellColumn& column : columns_) column.Reserve(static_cast<std::size_t>(rows));
    return true;
}

bool TableBuilder::Room(std::int64_t rows, std::int64_t columns)
{
    if (Failed()) return false;
    if (rows > MaxRows) return Fail(QStringLiteral("It holds %1 rows; a sheet holds at most %2").arg(rows).arg(MaxRows));
    const std::int64_t width = std::max(columns, static_cast<std::int64_t>(columns_.size()));
    if (width > static_cast<std::int64_t>(TextImport::MaxColumns))
        return Fail(QStringLiteral("A row holds more than %1 cells; a sheet holds at most %1 columns").arg(TextImport::MaxColumns));
    // rows is the total reached, not an addition. With 40 rows placed, 100 asked, 5 columns and
    // 300 counted in textBytes_, the need is 100 * 5 * 13 + 2 * 300 = 7100 bytes.
    const std::int64_t need = std::max(rows, rows_) * width * BytesPerCell + 2 * textBytes_;
    if (available_ >= 0 && need > available_) return Fail(OpeningCost::Refusal(need, available_));
    return true;
}

void TableBuilder::Expect(std::int64_t rows)
{
    // Taken only where the memory there is is known and holds the cells foretold.
    if (Failed() || rows <= rows_ || rows > MaxRows || available_ < 0) return;
    // Counted as one column while there is none, so that the need is not zero.
    const auto columns = std::max<std::int64_t>(static_cast<std::int64_t>(columns_.size()), 1);
    if (rows * columns * BytesPerCell > available_) return;
    expected_ = rows;
    for (CellColumn& cells : columns_) cells.Reserve(static_cast<std::size_t>(rows));
}

bool TableBuilder::Column(int column)
{
    if (Failed()) return false;
    if (column < 0 || static_cast<std::size_t>(column) >= TextImport::MaxColumns)
        return Fail(QStringLiteral("A row holds more than %1 cells; a sheet holds at most %1 columns").arg(TextImport::MaxColumns));
    // Columns skipped over are made too: asking for column 5 when there are 2 makes columns 2 to
    // 5.
    if (static_cast<std::size_t>(column) >= columns_.size()) {
        const std::size_t before = columns_.size();
        columns_.resize(static_cast<std::size_t>(column) + 1);
        headings_.resize(static_cast<std::size_t>(column) + 1);
        if (expected_ > 0)
            for (std::size_t c = before; c < columns_.size(); ++c) columns_[c].Reserve(static_cast<std::size_t>(expected_));
    }
    return true;
}

bool TableBuilder::Heading(int column, const QString& text)
{
    if (!Column(column)) return false;
    if (text.size() > MaxTextLength) return Fail(QStringLiteral("A heading is longer than %1 characters").arg(MaxTextLength));
    headings_[static_cast<std::size_t>(column)] = text;
    // Grown only here, so it can be shorter than columns_; Headed checks its length for that
    // reason.
    if (headed_.size() <= static_cast<std::size_t>(column)) headed_.resize(static_cast<std::size_t>(column) + 1);
    headed_[static_cast<std::size_t>(column)] = true;
    Filled(column);
    return true;
}

CellColumn* TableBuilder::Cell(std::int64_t row, int column, bool grow)
{
    if (!Column(column)) return nullptr;
    if (row < 0 || row >= MaxRows) {
        Fail(QStringLiteral("It holds more than %1 rows").arg(MaxRows));
        return nullptr;
    }
    rows_ = std::max(rows_, row + 1);
    if (++sinceCheck_ >= cellsBetweenChecks) {
        sinceCheck_ = 0;
        // The whole rectangle is weighed, filled or not: a lone cell at row 999, column 9 counts
        // as 1000 * 10 * 13 = 130000 bytes.
        const std::int64_t need = rows_ * static_cast<std::int64_t>(columns_.size()) * BytesPerCell + 2 * textBytes_;
        if (available_ >= 0 && need > available_) {
            Fail(OpeningCost::Refusal(need, available_));
            return nullptr;
        }
    }
    Filled(column);
    CellColumn& cells = columns_[static_cast<std::size_t>(column)];
    // Only ever lengthened, so a cell placed out of order leaves later rows in place. The pointer
    // returned holds until columns_ next grows, which may move the columns.
    if (grow && cells.Size() <= row) cells.Resize(static_cast<int>(row) + 1);
    return &cells;
}

bool TableBuilder::Missing(std::int64_t row, int column)
{
    // An empty cell of its own, so that the column stays in step with its rows.
    return Cell(row, column) != nullptr;
}

bool TableBuilder::Number(std::int64_t row, int column, double value)
{
    CellColumn* cells = Cell(row, column);
    if (!cells) return false;
    cells->SetNumber(static_cast<int>(row), value);
    return true;
}

bool TableBuilder::Text(std::int64_t row, int column, QStringView text)
{
    // Checked before Cell, so a text refused here adds no row or column.
    if (text.size() > MaxTextLength) return Fail(QStringLiteral("A cell holds more than %1 characters").arg(MaxTextLength));
    CellColumn* cells = Cell(row, column);
    if (!cells) return false;
    textBytes_ += text.size();
    cells->Set(static_cast<int>(row), text);
    return true;
}

bool TableBuilder::TextUtf8(std::int64_t row, int column, std::string_view text)
{
    // The bound counts characters as Text's does; only a text of more bytes may pass it.
    if (text.size() > static_cast<std::size_t>(MaxTextLength) && SheetValues::Utf16Length(text) > MaxTextLength) return Fail(QStringLiteral("A cell holds more than %1 characters").arg(MaxTextLength));
    // Appending is right only when the column holds exactly row cells. With 3 cells, row 3 is
    // appended, while row 5 goes through Text, which lengthens the column to 6, and row 1 is
    // overwritten there.
    if (row < 0 || column < 0 || static_cast<std::size_t>(column) >= columns_.size() || columns_[static_cast<std::size_t>(column)].Size() != row)
        return Text(row, column, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Not grown, because the append itself adds the cell; growing first would put the text one row
    // too low.
    CellColumn* cells = Cell(row, column, false);
    if (!cells) return false;
    // Bytes here, UTF-16 units in Text. A text never has more UTF-16 units than UTF-8 bytes, so
    // twice this count covers its UTF-16 form.
    textBytes_ += static_cast<std::int64_t>(text.size());
    cells->AppendUtf8(text);
    return true;
}

TextImport::Table TableBuilder::Finish()
{
    // The last cells, fewer than a check's worth, counted too.
    const std::int64_t need = rows_ * static_cast<std::int64_t>(columns_.size()) * BytesPerCell + 2 * textBytes_;
    // An earlier reason is kept, as Fail never replaces one.
    if (available_ >= 0 && need > available_) Fail(OpeningCost::Refusal(need, available_));
    TextImport::Table table;
    if (Failed()) {
        table.Refusal = failure_;
        return table;
    }
    const int count = static_cast<int>(columns_.size());
    table.Rows = static_cast<int>(rows_);
    table.OriginalVariables = count;
    // With no column at all the table still gets one blank column, while OriginalVariables stays 0
    // and Classify false; the two resizes below add it.
    table.ColumnCount = std::max(count, 1);
    table.Headings = std::move(headings_);
    table.Columns = std::move(columns_);
    table.Headings.resize(static_cast<std::size_t>(table.ColumnCount));
    table.Columns.resize(static_cast<std::size_t>(table.ColumnCount));
    QStringList widths;
    for (CellColumn& column : table.Columns) {
        // Columns end at their own last cell until now: with 5 rows, one of 3 cells is lengthened
        // to 5.
        column.Resize(table.Rows);
        column.FinishAppending();
        widths << QStringLiteral("80");
    }
    table.Widths = widths.join(u',');
    table.Classify = count > 0;
    return table;
}
