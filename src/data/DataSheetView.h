#pragma once
// The sheet of a data window (DataBox): a table view over the window's SheetModel with its
// column-widths setting ("80,80,..."), the sort direction of each heading (flipped at every
// click on the same heading, ascending at the first), the contextual click and the
// selection, which selects as a spreadsheet does: a click selects a cell, Shift+click or a
// drag a range, Ctrl+click adds a cell, a row number selects its row, a heading with Ctrl its
// column (a plain heading click sorts), Ctrl+A everything. What a selection names is
// SheetSelection's reading of it.
#include "data/SheetSelection.h"

#include <QTableView>

#include <map>

class SheetModel;

class DataSheetView : public QTableView {
    Q_OBJECT
public:
    explicit DataSheetView(SheetModel* sheet, QWidget* parent = nullptr);
    // The sheet shown, read only: the document writes it, through its edits.
    const SheetModel* Sheet() const { return sheet_; }
    // The view shows that sheet from now on (another document shown in the same window).
    void ShowSheet(SheetModel* sheet);
    // Every cell drawn again (the colours changed), and row (from 0) fetched into the view.
    void RepaintCells();
    void FetchRow(int row);

    // The column-widths setting: widths separated by commas, as last set. Each is the least
    // its column gets; a column is widened to its heading and the widest of its first cells
    // (CellRoom: the room Qt needs to draw them whole), those up to CellWidthCap: a column
    // of long texts (sentences, comments) opens as wide as kCapCharacters average characters
    // and shows each text's beginning, so that the columns beside it stay in view; the whole
    // text stays in the cell and shows as the cell's tooltip (CutText).
    const QString& ColumnWidths() const { return widths_; }
    void SetColumnWidths(const QString& widths);
    static constexpr int kCapCharacters = 40;
    // The most width a column's cells widen it to: kCapCharacters of the sheet font's average
    // width, and the room the style keeps beside a cell's text.
    int CellWidthCap() const;
    // The text the cell's tooltip shows: its whole text (as a cell shows it: at most
    // CellText::kShownCharacters) where its column is too narrow to draw it whole; else
    // nothing.
    QString CutText(const QModelIndex& index) const;
    // The width of the columns shown, side by side.
    int ColumnsWidth() const;
    // The width beside the columns: the row-number column, the vertical scroll bar and the
    // border, which a window wide enough to show every column whole must add.
    int WidthBesideColumns() const;
    // -1 for descending, 1 for ascending.
    int SortDirection(int column) const;
    // The direction of the heading's last sort as the rows now stand (-1, 1; 0 for none,
    // which makes the next click ascending): a click flips it.
    void SetSortDirection(int column, int direction);
    // The sort indicator on that heading in that direction; hidden for a column < 0.
    void ShowSort(int column, int direction);
    // Commits a cell editor still open, as Return would, and closes it. False when the
    // sheet refused the typed text: the editor then stays open with its text, and whatever
    // command asked must not go on (it would read or write the cell's old value).
    bool FinishEdit();
    // A cell editor is open: its text, once committed, is an edit that Save would write.
    bool Editing() const { return state() == EditingState; }
    // A cell editor is open on a text other than its cell's: committed, it is a typed cell.
    bool TypedChange() const;

    // The selection as blocks of cells, with the sheet's size.
    SheetSelection::Selection Selected() const;
    // Column c (from 0) selected down every row: alone, or added to the selection (as a
    // heading with Ctrl adds it); with Ctrl a column selected whole is taken out again.
    void SelectColumn(int column, bool add);
    // Row r (from 0) added to the selection across every column, as its number selects it.
    void SelectRow(int row);
    // The rows sorted by that heading in that direction (-1 descending, 1 ascending), as a
    // click on it sorts them.
    void SortBy(int column, int direction);

signals:
    // A heading was clicked (its direction already flipped).
    void SortColumn(int column);
    // A column grew to keep its heading whole beside the sort indicator.
    void ColumnWidened();
    // The platform's contextual click, at a global position.
    void ContextClick(const QPoint& globalPosition);
    // The contextual click on a heading: its column (from 0), at a global position.
    void HeadingContextClick(int column, const QPoint& globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A cell cut short by its column shows its whole text as a tooltip.
    bool viewportEvent(QEvent* event) override;
    // Ctrl+A selects every cell while the sheet has the keys, whatever command of the menus
    // shares the keys.
    bool event(QEvent* event) override;
    // Esc, with no cell being typed, selects nothing (Paste then opens a new data window).
    void keyPressEvent(QKeyEvent* event) override;
    // A click on a cell without Shift or Ctrl starts a selection of cells.
    void mousePressEvent(QMouseEvent* event) override;
    // The modifiers a heading was pressed with: Ctrl selects its column rather than sorting.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The rows whose cells a column is widened to, and how many of their texts are measured.
    static constexpr int kRowsMeasured = 2000;
    static constexpr int kCellsMeasured = 64;
    // What measuring the sheet's cells needs, made once for all its columns.
    struct ContentMeasure;
    int ContentWidth(int column, ContentMeasure& measure) const;
    void HeadingPressed(int column);
    void HeadingClicked(int column);
    SheetModel* sheet_ = nullptr;
    // Ctrl was held when the heading now clicked was pressed.
    bool headingWithCtrl_ = false;
    // How the whole rows and the whole columns selected were selected (SheetSelection): by
    // the rows' numbers, by the columns' headings.
    bool rowsByNumber_ = false;
    bool columnsByHeading_ = false;
    QString widths_;
    std::map<int, int> directions_;
};
