#pragma once
// The cells behind a ReportBox. It holds only what was written into it (a table's rows and
// the cells a window writes afterwards), the grid a table's long rows are made from, and the
// grid cells made lately; every other cell is empty and costs nothing. A report of a column
// per level (hundreds of thousands of columns) so takes no memory for its empty cells, which
// a model of one slot per cell would allocate, and touch, on every table shown.
//
// A written cell covers the grid's cell at its place. The grid cells inside the place Keep
// is given (the cells in view and a page around them) are made once and held, so that
// painting does not make them again and scrolling holds only a few pages; the others are
// made each time they are read.
#include "windowkit/ReportTable.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QRect>
#include <QStringList>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class ReportModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // A written cell. Flags unset: selectable and enabled, checkable where it has a check box.
    struct Cell {
        QString Text;
        bool Bold = false;
        std::optional<Qt::CheckState> Check;
        Qt::Alignment Alignment;
        std::optional<Qt::ItemFlags> Flags;
    };

    // Written cells by row; a row's vector reaches its last written column.
    using WrittenRows = std::vector<std::vector<std::optional<Cell>>>;

    explicit ReportModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }
    QVariant data(const QModelIndex& index, int role) const override;
    // The view's own writes: a tick (CheckStateRole) or typed text (EditRole).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Every cell and the grid go (the headings stay) for these, the views told once all is
    // in place. The cells of number columns, written or from the grid, are right-aligned.
    void Reset(int rows, int columns, WrittenRows written, std::optional<ReportGrid> grid, std::vector<bool> numeric);
    // Rows or columns added are empty; those taken away go with their cells (and the grid,
    // when rows go).
    void SetRowCount(int rows);
    void SetColumnCount(int columns);

    // The written cell, or nullptr.
    const Cell* Written(int row, int column) const;
    // The written cell at (row, column), made empty where there was none; the caller tells
    // the view with Changed. Nothing outside the counts: nullptr.
    Cell* Write(int row, int column);
    void Changed(int row, int column) { emit dataChanged(index(row, column), index(row, column)); }

    // The cell as shown: written, else the grid's (made, not kept), else empty.
    ReportCell Read(int row, int column) const;
    bool FromGrid(int row, int column) const;
    // The cell's alignment as shown: a written cell's own, a grid cell's by its column.
    Qt::Alignment Alignment(int row, int column) const;
    const std::optional<ReportGrid>& Grid() const { return grid_; }

    // Lets go of the grid cells made outside `place` (x: columns, y: rows), then makes those
    // inside, column by column: a grid may make a column's texts together.
    void Keep(const QRect& place);
    // How many grid cells are held made.
    int MadeCells() const { return static_cast<int>(made_.size()); }

    void SetHeading(int column, const QString& text);
    void SetBoldFont(const QFont& font) { bold_ = font; }
    // Cells that take typing by their place, whether written or not.
    void SetTypedCells(std::function<bool(int row, int column)> typed) { typed_ = std::move(typed); }

private:
    static quint64 Key(int row, int column) { return (static_cast<quint64>(static_cast<quint32>(row)) << 32) | static_cast<quint32>(column); }
    static int RowOf(quint64 key) { return static_cast<int>(key >> 32); }
    static int ColumnOf(quint64 key) { return static_cast<int>(key & 0xffffffffu); }
    // Written cells past the counts go.
    void FitWritten();
    bool NumberColumn(int column) const;
    // The grid's cell, held made when it lies in the place kept.
    ReportCell Made(int row, int column) const;

    int rows_ = 0;
    int columns_ = 0;
    WrittenRows written_;
    std::optional<ReportGrid> grid_;
    mutable std::unordered_map<quint64, ReportCell> made_;
    QRect kept_;
    QStringList headings_;
    QFont bold_;
    std::vector<bool> numeric_;
    std::function<bool(int row, int column)> typed_;
};
