#pragma once
// The cells of a data window's sheet, the master copy of the data: headings, one typed
// column of cells per variable (CellColumn: every cell reads back as written; rows and
// columns counted from 0), and per column whether it edits in place and is right-aligned. The view's editor commits through setData, which
// hands the user's text to Typed where one is set (the document's edit then writes it) and
// writes it itself otherwise; the program's own writes go through SetCell.
#include "model/CellColumn.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <vector>

class SheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SheetModel(QObject* parent = nullptr);

    int RowCount() const { return rows_; }
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    // Sets the column count; new columns have an empty heading and empty cells.
    void SetColumnCount(int count);
    const QString& Heading(int column) const;
    void SetHeading(int column, const QString& heading);
    // The text of a cell; the empty text outside the sheet.
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    const CellColumn& Column(int column) const { return columns_.at(static_cast<std::size_t>(column)); }
    // Appends one row; cells beyond the given texts are empty, surplus texts are dropped.
    void AddRow(const std::vector<QString>& cells = {});
    void RemoveAllRows();
    // Replaces the whole sheet at once (a column of cells per heading, every column as
    // long as rows).
    void SetTable(std::vector<QString> headings, std::vector<CellColumn> columns, int rows);
    void SetTable(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows);
    // The same with the headings and cells of another sheet as they are (its columns as
    // long as its rows), which is left empty.
    void TakeTable(SheetModel& from);
    // Rewrites a column's cells in rows 0 .. cells.size() - 1 (the rest empty).
    void SetColumnCells(int column, const std::vector<QString>& cells);
    void SetColumn(int column, CellColumn cells);
    // A sort: row i of columns 0 .. columns - 1 takes the cell of row order[i] (rows beyond
    // order stay); the views repaint once.
    void ReorderRows(const std::vector<int>& order, int columns);
    // Columns 0 .. count - 1 as snapshots (CellColumn::Snapshot), for work on another thread.
    std::vector<CellColumn> Snapshots(int count) const;
    // A sort done on snapshots lands: column c takes the rows of moved[c], its snapshot
    // reordered; the views repaint once.
    void TakeRows(std::vector<CellColumn>& moved);
    // Rows and columns inserted and removed; the views are given the sheet afresh. Inserts
    // rows so that they stand at the rows given (ascending, from 0, in the longer sheet),
    // empty, or holding cells[c][i] in column c of the i-th of them when cells are given.
    void InsertRows(const std::vector<int>& rows, const std::vector<std::vector<QString>>* cells = nullptr);
    // Removes the rows given (ascending, each within the sheet).
    void RemoveRows(const std::vector<int>& rows);
    // Inserts a column before column at (at ColumnCount() appends it) with that heading and
    // those cells, which the sheet makes as long as its rows; its style is the default one.
    void InsertColumn(int at, const QString& heading, CellColumn cells);
    // Removes column at.
    void RemoveColumn(int at);

    bool Editable(int column) const;
    void SetEditable(int column, bool editable);
    void SetRightAligned(int column, bool right);
    // The program's own residuals column, which Save leaves out of the file (a new table's
    // columns are all saved).
    bool LeftOutOfFile(int column) const;
    void SetLeftOutOfFile(int column, bool leftOut);

    // The colour of a row's text (the observation's colour); black when unset.
    std::function<QColor(int row)> RowColour;
    // A mark shown after one column's heading (column from 0; -1 for none), such as the
    // counts column's: the heading itself, which Save writes, stays as it is.
    void MarkHeading(int column, const QString& mark);
    // Where a text the user typed into a cell goes, when it differs from the cell's: set,
    // setData writes nothing itself and hands it over (the edit the document keeps writes
    // it); unset, setData writes the cell.
    std::function<void(int row, int column, const QString& text)> Typed;
    // Repaints every cell (after a recolouring).
    void RepaintAll();

    // The views are given the rows a million at a time, as they scroll to the end (Qt's
    // fetchMore): a view's row header keeps an entry per row it holds, 12 bytes each, more
    // than a sheet of small numbers holds per cell. RowCount() is always the whole sheet.
    static constexpr int FetchRows = 1 << 20;
    // Gives the views every row up to row (a row selected far down a large sheet).
    void ShowRow(int row);
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    int markedColumn_ = -1;
    QString headingMark_;
    struct ColumnStyle {
        bool editable = false;
        bool rightAligned = false;
        bool leftOutOfFile = false;
    };
    int rows_ = 0;
    int shown_ = 0; // the rows the views have been given, from the first
    std::vector<QString> headings_;
    std::vector<CellColumn> columns_;
    std::vector<ColumnStyle> styles_;
};
