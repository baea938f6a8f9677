/*
 * Answers a view cell by cell: a written cell comes first, then the grid's, and a place with
 * neither is empty. Reset takes over a whole table; the count setters, Write and setData then
 * change it in place, and FitWritten keeps the written cells within the counts. Grid cells pass
 * through Made, which holds those inside the place last given to Keep, so even const reads may
 * fill the store. The cells held belong to the present grid and are dropped whenever it is
 * replaced or let go.
 */
#include "windowkit/ReportModel.h"

#include "cells/CellRoom.h"

#include <algorithm>

namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

// The order matters: FitWritten cuts by the new counts, and the alignment loop asks NumberColumn,
// which reads the new numeric_. Negative counts become 0.
void ReportModel::Reset(int rows, int columns, WrittenRows written, std::optional<ReportGrid> grid, std::vector<bool> numeric)
{
    beginResetModel();
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    written_ = std::move(written);
    FitWritten();
    numeric_ = std::move(numeric);
    // A table's cells in number columns are right-aligned, as its grid's are.
    for (auto& cells : written_)
        for (std::size_t c = 0; c < cells.size(); ++c)
            if (cells[c] && NumberColumn(static_cast<int>(c))) cells[c]->Alignment = kRight;
    grid_ = std::move(grid);
    // Cells held from the former grid would answer for the new one under the same keys. Clearing
    // kept_ as well lets the next Keep fill the store even when the view has not moved, since Keep
    // returns early for an unchanged place.
    made_.clear();
    kept_ = QRect();
    endResetModel();
}

void ReportModel::SetRowCount(int rows)
{
    rows = std::max(rows, 0);
    if (rows < rows_) {
        // Qt takes the first and last row going, both included, before the count changes: from 10
        // rows to 7 it is told 7 to 9.
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        FitWritten();
        grid_.reset();
        made_.clear();
        kept_ = QRect();
        endRemoveRows();
    } else if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    }
}

void ReportModel::SetColumnCount(int columns)
{
    columns = std::max(columns, 0);
    if (columns < columns_) {
        beginRemoveColumns({}, columns, columns_ - 1);
        columns_ = columns;
        FitWritten();
        if (headings_.size() > columns) headings_.resize(columns);
        // The grid stays when columns go, so only its held cells past the new count are dropped.
        std::erase_if(made_, [columns](const auto& made) { return ColumnOf(made.first) >= columns; });
        endRemoveColumns();
    } else if (columns > columns_) {
        beginInsertColumns({}, columns_, columns - 1);
        columns_ = columns;
        endInsertColumns();
    }
}

// Only ever shortens, and reads rows_ and columns_, so callers set those first. Rows that are
// already shorter stay as they are.
void ReportModel::FitWritten()
{
    if (written_.size() > static_cast<std::size_t>(rows_)) written_.resize(static_cast<std::size_t>(rows_));
    for (auto& cells : written_)
        if (cells.size() > static_cast<std::size_t>(columns_)) cells.resize(static_cast<std::size_t>(columns_));
}

const ReportModel::Cell* ReportModel::Written(int row, int column) const
{
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= written_.size()) return nullptr;
    const auto& cells = written_[static_cast<std::size_t>(row)];
    // A slot may lie within the row's vector and still be unset; it counts as not written, so the
    // grid shows through it.
    if (static_cast<std::size_t>(column) >= cells.size() || !cells[static_cast<std::size_t>(column)]) return nullptr;
    return &*cells[static_cast<std::size_t>(column)];
}

// In an empty store, Write(5, 2) makes six rows and gives the last three slots, of which only slot
// 2 is filled. The pointer holds until the row's vector grows or is replaced, so use it before
// writing further cells.
ReportModel::Cell* ReportModel::Write(int row, int column)
{
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return nullptr;
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(column);
    if (written_.size() <= r) written_.resize(r + 1);
    auto& cells = written_[r];
    if (cells.size() <= c) cells.resize(c + 1);
    if (!cells[c]) cells[c].emplace();
    return &*cells[c];
}

bool ReportModel::FromGrid(int row, int column) const
{
    return !Written(row, column) && grid_ && grid_->Contains(row, column) && row < rows_ && column < columns_;
}

// Call only where FromGrid is true: the grid is used here without a test. It is asked by the
// table's row number, not by a row counted from the grid's start.
ReportCell ReportModel::Made(int row, int column) const
{
    if (const auto at = made_.find(Key(row, column)); at != made_.end()) return at->second;
    ReportCell cell = grid_->Cell(row, column);
    cell.Checked.reset();
    // Only the cells kept are held: a search through every row makes the others and lets go.
    if (kept_.contains(column, row)) made_.emplace(Key(row, column), cell);
    return cell;
}

ReportCell ReportModel::Read(int row, int column) const
{
    if (const Cell* cell = Written(row, column))
        return {cell->Text, cell->Bold, cell->Check ? std::optional<bool>(*cell->Check == Qt::Checked) : std::nullopt};
    return FromGrid(row, column) ? Made(row, column) : ReportCell{};
}

bool ReportModel::NumberColumn(int column) const
{
    return column >= 0 && static_cast<std::size_t>(column) < numeric_.size() && numeric_[static_cast<std::size_t>(column)];
}

Qt::Alignment ReportModel::Alignment(int row, int column) const
{
    if (const Cell* cell = Written(row, column)) return cell->Alignment;
    if (!FromGrid(row, column) || !NumberColumn(column)) return {};
    const ReportCell made = Made(row, column);
    // A grid cell with neither text nor bold reports no alignment, like an empty place, so the
    // cell has to be made to know.
    return !made.Text.isEmpty() || made.Bold ? kRight : Qt::Alignment();
}

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int row = index.row();
    const int column = index.column();
    if (!Written(row, column) && !FromGrid(row, column)) return {};
    // No alignment is returned as an invalid value, which leaves the choice to the view.
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment alignment = Alignment(row, column);
        return alignment ? QVariant(static_cast<int>(alignment)) : QVariant();
    }
    const ReportCell cell = Read(row, column);
    switch (role) {
    // The display may get a shortened text; the edit role gives the whole one, so that typing
    // starts from the full text.
    case Qt::DisplayRole: return CellRoom::Shortened(cell.Text) ? CellRoom::Shown(cell.Text) : cell.Text;
    case Qt::EditRole: return cell.Text;
    case Qt::FontRole: return cell.Bold ? QVariant(bold_) : QVariant();
    case Qt::CheckStateRole:
        return cell.Checked ? QVariant(static_cast<int>(*cell.Checked ? Qt::Checked : Qt::Unchecked)) : QVariant();
    default: return {};
    }
}

bool ReportModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || (role != Qt::EditRole && role != Qt::CheckStateRole)) return false;
    if (role == Qt::CheckStateRole && !(flags(index) & Qt::ItemIsUserCheckable)) return false;
    // A typed text covers a grid cell as a written one: it keeps the grid cell's look.
    const bool fromGrid = FromGrid(index.row(), index.column());
    // The grid cell's text, bold and alignment are taken before Write, because afterwards the
    // place is written and FromGrid turns false. A tick set on a grid cell thus keeps its text
    // too.
    const ReportCell grid = fromGrid ? Read(index.row(), index.column()) : ReportCell{};
    const Qt::Alignment alignment = Alignment(index.row(), index.column());
    Cell* cell = Write(index.row(), index.column());
    if (!cell) return false;
    if (fromGrid) *cell = {grid.Text, grid.Bold, std::nullopt, alignment, std::nullopt};
    if (role == Qt::EditRole) cell->Text = value.toString();
    else cell->Check = static_cast<Qt::CheckState>(value.toInt());
    Changed(index.row(), index.column());
    return true;
}

Qt::ItemFlags ReportModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    // A cell's own flags replace the defaults entirely, while a typed place adds editing to
    // either. The checkable default draws no box by itself, as data gives a check state only where
    // one is written.
    if (const Cell* cell = Written(index.row(), index.column()); cell && cell->Flags) flags = *cell->Flags;
    if (typed_ && typed_(index.row(), index.column())) flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < headings_.size()) return headings_[section];
    return QString::number(section + 1);
}

void ReportModel::SetHeading(int column, const QString& text)
{
    // A heading past the column count is dropped, so the columns are set before their headings.
    if (column < 0 || column >= columns_) return;
    if (headings_.size() <= column) headings_.resize(column + 1);
    headings_[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void ReportModel::Keep(const QRect& place)
{
    if (!grid_ || place == kept_) return;
    std::erase_if(made_, [&place](const auto& made) {
        return !place.contains(ColumnOf(made.first), RowOf(made.first));
    });
    // Set before the loop, because Made stores only what lies inside kept_. An empty place lets
    // everything go and makes nothing; places that are written or outside the grid are skipped.
    kept_ = place;
    for (int c = place.left(); place.isValid() && c <= place.right(); ++c)
        for (int r = place.top(); r <= place.bottom(); ++r)
            if (FromGrid(r, c)) Made(r, c);
}
