/*
 * Implements a Qt table model over three parallel vectors (headings, typed columns, styles) that
 * grow, shrink and shift together, with every column kept rows_ long. Two row counts run side by
 * side: rows_ is the real sheet, while shown_, never above it, is what rowCount() tells the views,
 * and fetchMore() closes the gap in blocks. Changes of shape are wrapped in Qt's begin/end calls;
 * changes of content emit dataChanged, clipped to shown_. Out-of-range rows and columns are mostly
 * ignored or read as empty.
 */
#include "model/SheetModel.h"

#include "model/CellText.h"
#include "numerics/Arrays.h"
#include "numerics/Parallel.h"

#include <algorithm>
#include <utility>

namespace {
// Heading() returns a reference, so for a column outside the sheet it needs a string that outlives
// the call; a temporary would dangle.
const QString& EmptyText()
{
    static const QString empty;
    return empty;
}
using Arrays::At;
} // namespace

SheetModel::SheetModel(QObject* parent) : QAbstractTableModel(parent)
{
    // A new sheet has one column and no rows, so the views have a heading to draw from the start.
    SetColumnCount(1);
}

void SheetModel::SetColumnCount(int count)
{
    if (count < 0) count = 0;
    // Setting the same count must not reset the model, since a reset makes the views drop their
    // selection and current cell.
    if (count == ColumnCount()) return;
    beginResetModel();
    headings_.resize(At(count));
    styles_.resize(At(count));
    // Added columns are built rows_ long, so Cell() may index them at any row of the sheet at
    // once. A smaller count drops columns from the right.
    columns_.resize(At(count), CellColumn(rows_));
    endResetModel();
}

const QString& SheetModel::Heading(int column) const
{
    if (column < 0 || column >= ColumnCount()) return EmptyText();
    return headings_[At(column)];
}

void SheetModel::SetHeading(int column, const QString& heading)
{
    if (column < 0 || column >= ColumnCount()) return;
    headings_[At(column)] = heading;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString SheetModel::Cell(int row, int column) const
{
    if (row < 0 || row >= rows_ || column < 0 || column >= ColumnCount()) return QString();
    return columns_[At(column)].Text(row);
}

void SheetModel::SetCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rows_ || column < 0 || column >= ColumnCount()) return;
    columns_[At(column)].Set(row, text);
    // Views know nothing of rows from shown_ on: index() would give an invalid index there. The
    // cell is stored all the same and is read when its row is fetched.
    if (row >= shown_) return;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
}

void SheetModel::AddRow(const std::vector<QString>& cells)
{
    // Behind rows not yet given to the views, the new one waits for them too.
    const bool shown = shown_ == rows_;
    if (shown) beginInsertRows(QModelIndex(), rows_, rows_);
    // Every column grows by exactly one cell, even where cells is short, which keeps them all as
    // long as rows_ once it is raised.
    for (std::size_t c = 0; c < columns_.size(); ++c) columns_[c].Append(c < cells.size() ? cells[c] : QString());
    ++rows_;
    if (shown) {
        ++shown_;
        endInsertRows();
    }
}

// Headings, styles and the column count survive; only the cells go.
void SheetModel::RemoveAllRows()
{
    beginResetModel();
    for (auto& column : columns_) column.Resize(0);
    rows_ = 0;
    shown_ = 0;
    endResetModel();
}

void SheetModel::SetTable(std::vector<QString> headings, std::vector<CellColumn> columns, int rows)
{
    beginResetModel();
    rows_ = rows < 0 ? 0 : rows;
    // At most the first FetchRows rows are given out: of 3,000,000 rows the views start with
    // 1,048,576 and ask for the rest.
    shown_ = std::min(rows_, FetchRows);
    headings_ = std::move(headings);
    columns_ = std::move(columns);
    // The headings decide the width: surplus columns are dropped and missing ones added empty,
    // then the loop brings each to rows_ cells.
    columns_.resize(headings_.size());
    for (auto& column : columns_) {
        column.Resize(rows_);
        column.FinishAppending();
    }
    styles_.assign(headings_.size(), ColumnStyle{});
    endResetModel();
}

void SheetModel::SetTable(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows)
{
    std::vector<CellColumn> typed;
    typed.reserve(columns.size());
    for (const std::vector<QString>& cells : columns) typed.push_back(CellColumn::FromTexts(cells));
    // Text columns shorter than rows need no padding here, as the overload called resizes every
    // column.
    SetTable(std::move(headings), std::move(typed), rows);
}

void SheetModel::TakeTable(SheetModel& from)
{
    // Taking a sheet from itself would end in the second half below, which empties from.
    if (&from == this) return;
    // Taken as they are: the columns may share their numbers and codes with a model built
    // from them already, which resizing them here would copy.
    beginResetModel();
    rows_ = from.rows_;
    shown_ = std::min(rows_, FetchRows);
    // exchange leaves from with vectors that are surely empty, so its ColumnCount() is 0 and
    // agrees with the styles and row counts cleared below.
    headings_ = std::exchange(from.headings_, {});
    columns_ = std::exchange(from.columns_, {});
    styles_.assign(headings_.size(), ColumnStyle{});
    endResetModel();
    from.beginResetModel();
    from.styles_.clear();
    from.rows_ = 0;
    from.shown_ = 0;
    from.endResetModel();
}

void SheetModel::SetColumnCells(int column, const std::vector<QString>& cells)
{
    SetColumn(column, CellColumn::FromTexts(cells));
}

void SheetModel::SetColumn(int column, CellColumn cells)
{
    if (column < 0 || column >= ColumnCount()) return;
    // Fitted to the sheet before it is stored: a shorter column gets empty cells, a longer one is
    // cut.
    cells.Resize(rows_);
    columns_[At(column)] = std::move(cells);
    if (shown_ > 0) emit dataChanged(index(0, column), index(shown_ - 1, column));
}

// Only cells move; headings and styles belong to columns and stay. With order {2, 0, 1}, cells a,
// b, c become c, a, b. The signal is emitted after the parallel work, on the calling thread.
void SheetModel::ReorderRows(const std::vector<int>& order, int columns)
{
    columns = std::min(columns, ColumnCount());
    // Each column moves on its own, the columns side by side.
    Parallel::ForEach(columns, [&](int c) { columns_[At(c)].Reorder(order); });
    if (shown_ > 0 && columns > 0) emit dataChanged(index(0, 0), index(shown_ - 1, columns - 1));
}

std::vector<CellColumn> SheetModel::Snapshots(int count) const
{
    std::vector<CellColumn> columns;
    count = std::min(count, ColumnCount());
    // A negative count must become 0 before the cast, or it would turn into an enormous size to
    // reserve.
    columns.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int c = 0; c < count; ++c) columns.push_back(columns_[At(c)].Snapshot());
    return columns;
}

// The entries of moved are moved from and not for further use. Entries beyond the sheet's columns
// are ignored, and columns beyond moved keep their rows.
void SheetModel::TakeRows(std::vector<CellColumn>& moved)
{
    const int columns = std::min(static_cast<int>(moved.size()), ColumnCount());
    for (int c = 0; c < columns; ++c) columns_[At(c)].TakeRows(std::move(moved[At(c)]));
    if (shown_ > 0 && columns > 0) emit dataChanged(index(0, 0), index(shown_ - 1, columns - 1));
}

// rows must ascend without repeats, because the merge below only ever compares the next entry with
// i. The whole change is a model reset, so views read the sheet anew.
void SheetModel::InsertRows(const std::vector<int>& rows, const std::vector<std::vector<QString>>* cells)
{
    if (rows.empty()) return;
    // The new rows are appended, then every row moved into place: each cell's kind, number
    // and text code move, never a text.
    const int count = static_cast<int>(rows.size());
    const int longer = rows_ + count;
    std::vector<int> order(At(longer));
    int inserted = 0;
    int old = 0;
    // Merges old rows with the appended ones, which are numbered from rows_. For 3 old rows and
    // rows {1, 3}, order becomes {0, 3, 1, 4, 2}: appended rows 3 and 4 land at 1 and 3.
    for (int i = 0; i < longer; ++i)
        order[At(i)] = inserted < count && rows[At(inserted)] == i ? rows_ + inserted++ : old++;
    beginResetModel();
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        CellColumn& column = columns_[c];
        // The column must be lengthened first, since order names rows up to longer - 1.
        column.Resize(longer);
        column.Reorder(order);
        if (!cells || c >= cells->size()) continue;
        const std::vector<QString>& texts = (*cells)[c];
        for (std::size_t i = 0; i < texts.size() && i < rows.size(); ++i) column.Set(rows[i], texts[i]);
    }
    rows_ = longer;
    // Views that had fetched further than one block keep at least as many rows as before, plus the
    // new ones.
    shown_ = std::min(rows_, std::max(shown_ + count, FetchRows));
    endResetModel();
}

void SheetModel::RemoveRows(const std::vector<int>& rows)
{
    if (rows.empty()) return;
    // One mark per row makes repeated rows harmless and skips those outside the sheet; it also
    // finds the kept rows in a single pass.
    std::vector<char> removed(At(rows_), 0);
    for (int r : rows)
        if (r >= 0 && r < rows_) removed[At(r)] = 1;
    std::vector<int> kept;
    kept.reserve(At(rows_));
    for (int r = 0; r < rows_; ++r)
        if (!removed[At(r)]) kept.push_back(r);
    const int left = static_cast<int>(kept.size());
    beginResetModel();
    for (CellColumn& column : columns_) {
        // Reordering comes before cutting, or kept rows near the end would be lost. Removing row 1
        // of 4 gives kept {0, 2, 3}: these move to rows 0 to 2, then the leftover fourth cell is
        // cut.
        column.Reorder(kept);
        column.Resize(left);
    }
    rows_ = left;
    shown_ = std::min(rows_, std::max(shown_, FetchRows));
    endResetModel();
}

void SheetModel::InsertColumn(int at, const QString& heading, CellColumn cells)
{
    // at may equal ColumnCount(), which appends; the three inserts at the same position keep
    // heading, cells and style matched.
    if (at < 0 || at > ColumnCount()) return;
    cells.Resize(rows_);
    beginResetModel();
    headings_.insert(headings_.begin() + at, heading);
    columns_.insert(columns_.begin() + at, std::move(cells));
    styles_.insert(styles_.begin() + at, ColumnStyle{});
    endResetModel();
}

void SheetModel::RemoveColumn(int at)
{
    if (at < 0 || at >= ColumnCount()) return;
    beginResetModel();
    headings_.erase(headings_.begin() + at);
    columns_.erase(columns_.begin() + at);
    styles_.erase(styles_.begin() + at);
    endResetModel();
}

bool SheetModel::Editable(int column) const
{
    // False for a column outside the sheet, so flags() and setData() can ask without a range check
    // of their own.
    return column >= 0 && column < ColumnCount() && styles_[At(column)].editable;
}

void SheetModel::SetEditable(int column, bool editable)
{
    if (column >= 0 && column < ColumnCount()) styles_[At(column)].editable = editable;
}

bool SheetModel::LeftOutOfFile(int column) const
{
    return column >= 0 && column < ColumnCount() && styles_[At(column)].leftOutOfFile;
}

void SheetModel::SetLeftOutOfFile(int column, bool leftOut)
{
    if (column >= 0 && column < ColumnCount()) styles_[At(column)].leftOutOfFile = leftOut;
}

void SheetModel::SetRightAligned(int column, bool right)
{
    if (column < 0 || column >= ColumnCount()) return;
    styles_[At(column)].rightAligned = right;
    // Naming the role tells the views that only the alignment changed, not the texts.
    if (shown_ > 0) emit dataChanged(index(0, column), index(shown_ - 1, column), {Qt::TextAlignmentRole});
}

void SheetModel::RepaintAll()
{
    if (shown_ > 0 && ColumnCount() > 0)
        emit dataChanged(index(0, 0), index(shown_ - 1, ColumnCount() - 1), {Qt::ForegroundRole});
}

bool SheetModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && shown_ < rows_; }

void SheetModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent)) return;
    const int more = std::min(rows_ - shown_, FetchRows);
    // Qt takes the last row inclusively, hence the - 1, and must be told before shown_ grows.
    beginInsertRows(QModelIndex(), shown_, shown_ + more - 1);
    shown_ += more;
    endInsertRows();
}

// Fetches block by block until row is visible or the rows run out. With 3,000,000 rows and
// 1,048,576 shown, row 2,500,000 takes two fetches: to 2,097,152, then to 3,000,000. A row past
// the end shows the whole sheet and stops.
void SheetModel::ShowRow(int row)
{
    while (row >= shown_ && canFetchMore(QModelIndex())) fetchMore(QModelIndex());
}

int SheetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children, so Qt expects 0.
    return parent.isValid() ? 0 : shown_;
}

int SheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount();
}

QVariant SheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    switch (role) {
    case Qt::DisplayRole:
        // A long text is shown as its beginning; the cell keeps the whole text.
        return CellText::Shown(Cell(index.row(), index.column()));
    case Qt::EditRole:
        // The editor gets the whole text; opening it on the shortened one would write the
        // shortening back.
        return Cell(index.row(), index.column());
    case Qt::ForegroundRole:
        return RowColour ? RowColour(index.row()) : QColor(Qt::black);
    case Qt::TextAlignmentRole:
        if (styles_[At(index.column())].rightAligned) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

void SheetModel::MarkHeading(int column, const QString& mark)
{
    if (column == markedColumn_ && mark == headingMark_) return;
    const int before = markedColumn_;
    markedColumn_ = column;
    headingMark_ = mark;
    // Both the column losing the mark and the one gaining it must be redrawn. The range check
    // skips -1 and a former column that no longer exists.
    for (const int c : {before, column})
        if (c >= 0 && c < ColumnCount()) emit headerDataChanged(Qt::Horizontal, c, c);
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section == markedColumn_ ? CellText::Shown(Heading(section)) + headingMark_ : CellText::Shown(Heading(section));
    // Row headers count from 1, while rows in the code count from 0.
    return section + 1;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Editable(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !Editable(index.column())) return false;
    // An editor closed on the text it opened with changes nothing, and reports no edit.
    const QString text = value.toString();
    if (text == Cell(index.row(), index.column())) return true;
    if (Typed) Typed(index.row(), index.column(), text);
    else SetCell(index.row(), index.column(), text);
    return true;
}
