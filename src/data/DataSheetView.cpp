#include "data/DataSheetView.h"

#include "model/SheetModel.h"
#include "cells/CellRoom.h"
#include "cells/WidestText.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMetaProperty>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <utility>
#include <vector>

DataSheetView::DataSheetView(SheetModel* sheet, QWidget* parent) : QTableView(parent)
{
    ShowSheet(sheet);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalHeader()->setSectionsClickable(true);
    // A selected row leaves the headings as they are: highlighted headings turn bold and
    // no longer fit their columns.
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize() + 4);
    // A heading pressed selects no column of itself (the view's own rule): a plain click
    // sorts, and one with Ctrl selects.
    QHeaderView* headings = horizontalHeader();
    disconnect(headings, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(headings, &QHeaderView::sectionEntered, this, nullptr);
    headings->viewport()->installEventFilter(this);
    connect(headings, &QHeaderView::sectionPressed, this, &DataSheetView::HeadingPressed);
    connect(headings, &QHeaderView::sectionClicked, this, &DataSheetView::HeadingClicked);
    headings->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(headings, &QWidget::customContextMenuRequested, this, [this, headings](const QPoint& at) {
        if (const int column = headings->logicalIndexAt(at); column >= 0)
            emit HeadingContextClick(column, headings->viewport()->mapToGlobal(at));
    });
    verticalHeader()->viewport()->installEventFilter(this);
}

void DataSheetView::ShowSheet(SheetModel* sheet)
{
    if (sheet == sheet_) return;
    if (sheet_) disconnect(sheet_, nullptr, this, nullptr);
    sheet_ = sheet;
    setModel(sheet);
    rowsByNumber_ = columnsByHeading_ = false;
    connect(sheet, &QAbstractItemModel::modelReset, this, [this] {
        rowsByNumber_ = columnsByHeading_ = false;
        SetColumnWidths(widths_);
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!selectionModel()->hasSelection()) rowsByNumber_ = columnsByHeading_ = false;
    });
}

void DataSheetView::RepaintCells() { sheet_->RepaintAll(); }

void DataSheetView::FetchRow(int row) { sheet_->ShowRow(row); }

struct DataSheetView::ContentMeasure {
    explicit ContentMeasure(const DataSheetView& view)
        : beside(view), metrics(view.font()), cap(view.CellWidthCap()),
          measure([this](const QString& text, bool, bool) { return beside.Needed(metrics, text, false); }),
          estimate(measure, false)
    {
    }
    ContentMeasure(const ContentMeasure&) = delete;
    ContentMeasure& operator=(const ContentMeasure&) = delete;

    CellRoom::Beside beside;
    QFontMetricsF metrics;
    int cap;
    CellRoom::Measure measure; // the estimate refers to it
    CellRoom::WidthEstimate estimate;
};

void DataSheetView::SetColumnWidths(const QString& widths)
{
    widths_ = widths;
    const QStringList entries = widths.split(u',', Qt::SkipEmptyParts);
    // One measure for every column: the style's margins and each character's width are
    // found once, not once per column of a sheet of thousands.
    ContentMeasure measure(*this);
    for (int c = 0; c < model()->columnCount(); ++c) {
        bool ok = false;
        const int w = c < entries.size() ? entries[c].trimmed().toInt(&ok) : 0;
        // A width set is the least the column gets: no heading or number is cut short.
        const int least = ok && w > 0 ? w : columnWidth(c);
        setColumnWidth(c, std::max(least, ContentWidth(c, measure)));
    }
}

int DataSheetView::CellWidthCap() const
{
    const CellRoom::Beside beside(*this);
    return kCapCharacters * fontMetrics().averageCharWidth() + beside.Plain();
}

QString DataSheetView::CutText(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model()) return {};
    const QString shown = CellText::Shown(sheet_->Cell(index.row(), index.column()));
    if (shown.isEmpty()) return {};
    const CellRoom::Beside beside(*this);
    return beside.Needed(QFontMetricsF(font()), shown, false) > columnWidth(index.column()) ? shown : QString();
}

bool DataSheetView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = CutText(index);
    if (text.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // As rich text, so that the tip wraps a long text into lines rather than running off the
    // screen; its characters are escaped, so that none of them is read as markup.
    const QString tip = QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
    QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
    return true;
}

int DataSheetView::ContentWidth(int column, ContentMeasure& measure) const
{
    // The heading, and the widest of the cells of the first rows (the rows a window shows
    // when it opens), found in a bounded number of measured texts however long the sheet.
    const int rows = std::min(model()->rowCount(), kRowsMeasured);
    std::vector<std::pair<int, int>> estimated;
    estimated.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        if (const QString text = sheet_->Cell(r, column); !text.isEmpty()) estimated.emplace_back(measure.estimate.Of(text, false), r);
    const int cells = CellRoom::Widest(estimated, kCellsMeasured, [&](int r) { return measure.measure(sheet_->Cell(r, column), false, false); });
    // Long texts show their beginnings; the heading stays whole.
    return std::max(horizontalHeader()->sectionSizeHint(column), std::min(cells, measure.cap));
}

int DataSheetView::ColumnsWidth() const
{
    int width = 0;
    for (int c = 0; c < model()->columnCount(); ++c)
        if (!isColumnHidden(c)) width += columnWidth(c);
    return width;
}

int DataSheetView::WidthBesideColumns() const
{
    return verticalHeader()->sizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) +
           2 * frameWidth();
}

int DataSheetView::SortDirection(int column) const
{
    const auto it = directions_.find(column);
    return it == directions_.end() ? 1 : it->second;
}

void DataSheetView::SetSortDirection(int column, int direction)
{
    if (direction == 0) directions_.erase(column);
    else directions_[column] = direction < 0 ? -1 : 1;
}

void DataSheetView::ShowSort(int column, int direction)
{
    QHeaderView& header = *horizontalHeader();
    if (column < 0) {
        header.setSortIndicatorShown(false);
        // No heading keeps the arrow, should the indicator be shown again.
        header.setSortIndicator(-1, Qt::AscendingOrder);
        return;
    }
    header.setSortIndicatorShown(true);
    header.setSortIndicator(column, direction < 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool DataSheetView::TypedChange() const
{
    if (state() != EditingState) return false;
    const QModelIndex index = currentIndex();
    const QWidget* editor = indexWidget(index);
    if (!editor) return false;
    const QMetaProperty typed = editor->metaObject()->userProperty();
    return typed.isValid() && typed.read(editor).toString() != sheet_->Cell(index.row(), index.column());
}

bool DataSheetView::FinishEdit()
{
    if (state() != EditingState) return true;
    const QModelIndex index = currentIndex();
    QWidget* editor = indexWidget(index);
    if (!editor) return true;
    // The delegate writes the editor's text through the sheet's setData, which may refuse
    // it; the cell then does not hold what was typed.
    const QMetaProperty typed = editor->metaObject()->userProperty();
    const QString text = typed.isValid() ? typed.read(editor).toString() : QString();
    commitData(editor);
    if (typed.isValid() && sheet_->Cell(index.row(), index.column()) != text) {
        editor->setFocus();
        return false;
    }
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

SheetSelection::Selection DataSheetView::Selected() const
{
    SheetSelection::Selection selected;
    selected.ViewRows = sheet_->rowCount();
    selected.SheetRows = sheet_->RowCount();
    selected.Columns = sheet_->ColumnCount();
    selected.RowsByNumber = rowsByNumber_;
    selected.ColumnsByHeading = columnsByHeading_;
    if (const QItemSelectionModel* selection = selectionModel())
        for (const QItemSelectionRange& range : selection->selection())
            selected.Blocks.push_back({range.top(), range.left(), range.bottom(), range.right()});
    return selected;
}

void DataSheetView::SelectColumn(int column, bool add)
{
    const int rows = sheet_->rowCount();
    if (column < 0 || column >= sheet_->ColumnCount() || rows < 1 || !selectionModel()) return;
    QItemSelectionModel& selection = *selectionModel();
    columnsByHeading_ = true;
    if (!add) rowsByNumber_ = false;
    const QItemSelection whole(sheet_->index(0, column), sheet_->index(rows - 1, column));
    if (!add) selection.select(whole, QItemSelectionModel::ClearAndSelect);
    else selection.select(whole, selection.isColumnSelected(column) ? QItemSelectionModel::Deselect : QItemSelectionModel::Select);
    // The current cell moves into the column on its row, so that Insert Column and Paste
    // start there.
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    selection.setCurrentIndex(sheet_->index(row, column), QItemSelectionModel::NoUpdate);
}

void DataSheetView::SelectRow(int row)
{
    if (row < 0 || row >= sheet_->rowCount() || sheet_->ColumnCount() < 1 || !selectionModel()) return;
    rowsByNumber_ = true;
    selectionModel()->select(sheet_->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void DataSheetView::mousePressEvent(QMouseEvent* event)
{
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) rowsByNumber_ = columnsByHeading_ = false;
    QTableView::mousePressEvent(event);
}

bool DataSheetView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void DataSheetView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && state() != EditingState &&
        selectionModel() && selectionModel()->hasSelection()) {
        clearSelection();
        event->accept();
        return;
    }
    // A key without Shift or Ctrl (a move, or typing) leaves a selection of cells.
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) rowsByNumber_ = columnsByHeading_ = false;
    QTableView::keyPressEvent(event);
}

bool DataSheetView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const Qt::KeyboardModifiers keys = static_cast<QMouseEvent*>(event)->modifiers();
        if (watched == horizontalHeader()->viewport()) headingWithCtrl_ = keys.testFlag(Qt::ControlModifier);
        if (watched == verticalHeader()->viewport()) {
            // A row's number selects it whole; without Shift or Ctrl, it alone.
            if (!(keys & (Qt::ShiftModifier | Qt::ControlModifier))) columnsByHeading_ = false;
            rowsByNumber_ = true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void DataSheetView::HeadingPressed(int column)
{
    if (headingWithCtrl_) SelectColumn(column, true);
}

void DataSheetView::HeadingClicked(int column)
{
    // With Ctrl the click selected the column, and sorts nothing.
    if (std::exchange(headingWithCtrl_, false)) return;
    const auto it = directions_.find(column);
    SortBy(column, it == directions_.end() ? 1 : -it->second);
}

void DataSheetView::SortBy(int column, int direction)
{
    // An edit still open is finished first: once the rows move, its cell would hold
    // another observation.
    if (column < 0 || column >= sheet_->ColumnCount() || !FinishEdit()) return;
    direction = direction < 0 ? -1 : 1;
    directions_[column] = direction;
    ShowSort(column, direction);
    // The indicator takes its room from the heading's text: the column grows to keep the
    // heading whole.
    const int before = columnWidth(column);
    setColumnWidth(column, std::max(before, CellRoom::HeadingNeeded(*horizontalHeader(), column)));
    emit SortColumn(column);
    if (columnWidth(column) > before) emit ColumnWidened();
}

void DataSheetView::contextMenuEvent(QContextMenuEvent* event)
{
    emit ContextClick(event->globalPos());
    event->accept();
}
