#pragma once
// The list box of an analysis window's report: a grid of text cells with no heading, in
// which a table's own rows serve as headings. It shows one ReportTable at a time, keeping
// the column count and widths that a table leaves unset. Widths are given as text, one
// entry per column: pixels ("120"), a percentage of the list's width ("50%") or a share of
// the width the other columns leave ("1*"), which the list keeps as the window is resized.
// A width is the least a column gets: every column is as wide as its heading and cells
// (ReportColumns), and the list asks its window for the room to show them all side by side.
// Numeric columns are right-aligned. Nothing in it is editable but the check boxes a table
// asks for and the cells a window lets the user type into; a tick the user changes raises
// CheckAction once the click is over, so that its handler may show a new table.
//
// The list holds only the cells a table or a window writes, and the table's grid (its rows
// that grow with the data), whose cells are made as they scroll into view: only the cells in
// view and a page around them are held, the accessors read the others from the grid, and
// copying takes every cell. A report of a column per level (hundreds of thousands) so costs
// nothing for its empty cells. Rows taken away other than by Show take the grid along. A grid
// of more number columns than ReportColumns samples has the columns outside the sample
// measured as they scroll into view, before they are drawn: until then each is as wide as the
// widest of the sample.
#include "numerics/Progress.h"
#include "windowkit/ReportColumns.h"
#include "windowkit/ReportMeasure.h"
#include "windowkit/ReportModel.h"
#include "windowkit/ReportTable.h"

#include <QString>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

class ReportBox : public QTableView {
    Q_OBJECT
public:
    explicit ReportBox(QWidget* parent = nullptr);

    // Deletes every row, then shows the table; the progress counts the columns measured.
    // A table measured in the list's fonts (ReportColumns::Measured) takes those widths.
    void Show(const ReportTable& table, const Numerics::Progress& progress = {});
    // Shows one line across the list in place of its table (what the window says where its
    // result stands: a variable gone). The next table that leaves the column count or the
    // widths unset takes those the list had before the line, as if the line had not been.
    void ShowInstead(const QString& line);
    // What the list measures its cells with, for a step beside the window to measure the
    // table it makes, so that Show need not.
    ReportColumns::ListFonts Fonts() const;

    QString CellText(int row, int column) const;
    bool CellBold(int row, int column) const;
    bool CellRightAligned(int row, int column) const;
    // Whether the cell has a check box, and whether it is ticked.
    bool CellCheckable(int row, int column) const;
    bool CellChecked(int row, int column) const;
    QString ColumnWidths() const { return widths_; }
    // Every row as text, cells separated by TABs (with Shift held, LaTeX table rows), the
    // heading row first when it is shown.
    QString TableText() const;
    // Puts TableText on the clipboard.
    void Copy() const;
    // The least width at which the list shows every column whole, without scrolling sideways.
    int NeededWidth() const;
    QSize minimumSizeHint() const override;

    int rowCount() const { return model_->rowCount(); }
    int columnCount() const { return model_->columnCount(); }
    // Rows or columns added are empty; rows taken away take the grid along.
    void setRowCount(int rows) { model_->SetRowCount(rows); }
    void setColumnCount(int columns) { model_->SetColumnCount(columns); }
    // The heading row's texts, shown when the horizontal header is.
    void SetHeadings(const QStringList& headings);
    void SetHeading(int column, const QString& text) { model_->SetHeading(column, text); }

    // Writes a cell after the table was shown; a cell outside the counts is not written.
    // Each raises CellChanged, as a user's tick or typing does, unless signals are blocked.
    void SetCellText(int row, int column, const QString& text);
    void SetCellAlignment(int row, int column, Qt::Alignment alignment);
    // Unset, a cell is selectable and enabled, and checkable where it has a check box.
    void SetCellFlags(int row, int column, Qt::ItemFlags flags);
    Qt::ItemFlags CellFlags(int row, int column) const;
    // Ticks or clears the cell's check box as a click on it does: a cell that cannot be
    // ticked is left as it is.
    void Tick(int row, int column, bool ticked);
    // Writes a whole column after the table was shown: the text of row r is texts[r] (empty
    // past its end), aligned so. The column widens to its widest text as Show finds it, in a
    // bounded number of measurements, where a cell written alone is measured as it is written.
    void WriteColumn(int column, const std::vector<QString>& texts, Qt::Alignment alignment);
    // Lets the user type into the cell, or stops it.
    void SetCellEditable(int row, int column, bool editable);
    bool CellEditable(int row, int column) const;
    // How many cells of the grid are held made: those in view and a page around them.
    int MadeGridCells() const { return model_->MadeCells(); }

signals:
    void CheckAction(int row, int column);
    // A cell's text or tick changed, the user's or a window's.
    void CellChanged(int row, int column);

protected:
    bool viewportEvent(QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;
    void paintEvent(QPaintEvent* event) override;
    // Cells that take typing by their place, whether the table wrote them or the grid makes
    // them: a list whose column takes typing sets this.
    void SetTypedCells(std::function<bool(int row, int column)> typed) { model_->SetTypedCells(std::move(typed)); }

private:
    // Makes the grid's cells in view and a page around them, and lets go of those made
    // before outside that.
    void MakeGridInView();
    void ApplyWidths();
    // The rules of widths_ for the columns the list has, read once per table and count.
    const std::vector<ReportColumns::Rule>& Rules() const;
    // Widens each column to the room the texts of its cells in rows `from` to `to` need.
    void Widen(int from, int to, int firstColumn, int lastColumn);
    void Changed(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void DropGrid();
    // Measures the columns from first to last that are not measured yet, widening those
    // whose texts need more room.
    void MeasureDeferred(int first, int last);

    QString widths_;
    // The column count and widths the list had before ShowInstead, for the next table.
    struct Columns {
        int Count = 0;
        QString Widths;
    };
    std::optional<Columns> beforeLine_;
    // widths_ read for rulesColumns_ columns: a table of a column per level has hundreds of
    // thousands of entries, which every resize and layout would otherwise read again.
    mutable std::vector<ReportColumns::Rule> rules_;
    mutable int rulesColumns_ = -1;
    // The room each column's texts need, measured when a table is shown.
    std::vector<int> content_;
    ReportModel* model_;
    // The table shown, kept while some of its columns are still to be measured (deferred_).
    std::optional<ReportTable> unmeasured_;
    std::vector<bool> deferred_;
    bool showing_ = false;
};
