#include "windowkit/ReportBox.h"

#include "windowkit/ReportColumns.h"
#include "windowkit/ReportMeasure.h"
#include "windowkit/ReportTable.h"

#include "plot/ReportCopy.h"

#include "windowkit/cells/CellRoom.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QSignalBlocker>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace {

// From this many columns the commonest width is set as the header's default.
constexpr std::size_t kColumnsByDefaultWidth = 1000;

// A cell of the list: it shows at most the beginning of a long text (CellRoom::Shown), as
// the columns are measured, and keeps the whole text, which its edit role and the copy read.
class ReportItem final : public QTableWidgetItem {
public:
    explicit ReportItem(const QString& text) : QTableWidgetItem(text) {}
    QTableWidgetItem* clone() const override { return new ReportItem(*this); }
    QVariant data(int role) const override
    {
        QVariant value = QTableWidgetItem::data(role);
        if (role == Qt::DisplayRole && value.typeId() == QMetaType::QString) {
            const QString text = value.toString();
            if (CellRoom::Shortened(text)) return CellRoom::Shown(text);
        }
        return value;
    }
};

} // namespace

ReportBox::ReportBox(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(2);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemPrototype(new ReportItem(QString()));
    connect(this, &QTableWidget::itemChanged, this, &ReportBox::Changed);
    // Rows taken away by anyone but Show take the grid's rows with them.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] {
        if (!showing_) DropGrid();
    });
}

void ReportBox::Show(const ReportTable& table, const Numerics::Progress& progress)
{
    const QSignalBlocker quiet(this);
    // A list the user has scrolled stays where it is; one at its top shows a table's answer.
    const bool atTop = verticalScrollBar()->value() == 0;
    showing_ = true;
    setUpdatesEnabled(false);
    DropGrid();
    setRowCount(0);
    // The count is set before the cells are written, so that no cell falls outside it.
    if (table.ColumnCount) setColumnCount(std::max(*table.ColumnCount, 0));
    if (table.ColumnWidths) {
        widths_ = *table.ColumnWidths;
        rulesColumns_ = -1;
    }
    setRowCount(table.RowCount());
    // Columns measured where the table was made, in this list's fonts, are not measured again.
    const ReportColumns::ListFonts fonts = Fonts();
    const bool measured = table.Measured && table.Measured->Fonts == fonts && table.Measured->Columns == columnCount();
    const ReportColumns::MeasuredColumns columns = measured ? *table.Measured : ReportColumns::Measure(table, fonts, progress);
    content_ = columns.Content;
    deferred_ = columns.Deferred;
    numeric_ = columns.Numeric;
    boldFont_ = font();
    boldFont_.setBold(true);
    for (int r = 0; r < static_cast<int>(table.Rows.size()); ++r) {
        const auto& cells = table.Rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(cells.size()) && c < columnCount(); ++c) {
            const ReportCell& cell = cells[static_cast<std::size_t>(c)];
            if (cell.Text.isEmpty() && !cell.Bold && !cell.Checked) continue;
            setItem(r, c, MakeItem(cell, r, c));
        }
    }
    grid_ = table.Grid;
    if (std::find(deferred_.begin(), deferred_.end(), true) != deferred_.end()) unmeasured_ = table;
    // The heading keeps every column at least this wide, text or not.
    for (int& width : content_) width = std::max(width, horizontalHeader()->minimumSectionSize());
    ApplyWidths();
    setUpdatesEnabled(true);
    showing_ = false;
    updateGeometry();
    // The answer of a table too long for the list is in view rather than its first rows.
    if (table.KeyRows > 0 && atTop) scrollToBottom();
    // The window fits itself to the new rows, also when the list stands on a page of a panel.
    QWidget* window = this;
    while (!window->isWindow() && window->parentWidget() && !qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        window = window->parentWidget();
    if (window != this) QCoreApplication::postEvent(window, new QEvent(QEvent::LayoutRequest));
}

QTableWidgetItem* ReportBox::MakeItem(const ReportCell& cell, int row, int column) const
{
    auto* item = new ReportItem(cell.Text);
    if (cell.Bold) item->setFont(boldFont_);
    if (cell.Checked) item->setCheckState(*cell.Checked ? Qt::Checked : Qt::Unchecked);
    if (NumericColumn(column)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ItemMade(*item, row, column);
    return item;
}

bool ReportBox::NumericColumn(int column) const
{
    return column >= 0 && static_cast<std::size_t>(column) < numeric_.size() && numeric_[static_cast<std::size_t>(column)];
}

const ReportGrid* ReportBox::GridAt(int row, int column) const
{
    return grid_ && grid_->Contains(row, column) && row < rowCount() && column < columnCount() ? &*grid_ : nullptr;
}

ReportColumns::ListFonts ReportBox::Fonts() const
{
    const CellRoom::Beside beside(*this);
    QFont bold = font();
    bold.setBold(true);
    return {font(), bold, beside.Plain(), beside.Checkable(), columnCount()};
}

void ReportBox::DropGrid()
{
    grid_.reset();
    made_ = QRect();
    unmeasured_.reset();
    deferred_.clear();
}

void ReportBox::MeasureDeferred(int first, int last)
{
    if (!unmeasured_) return;
    const ReportColumns::TextMeasure texts(Fonts());
    const ReportColumns::CellMeasure measure = std::cref(texts);
    ReportColumns::Estimates estimates(measure);
    bool wider = false;
    const int columns = std::min({columnCount(), static_cast<int>(deferred_.size()), static_cast<int>(content_.size())});
    for (int c = std::max(first, 0); c <= last && c < columns; ++c) {
        const auto at = static_cast<std::size_t>(c);
        if (!deferred_[at]) continue;
        deferred_[at] = false;
        const int room = ReportColumns::ColumnContent(*unmeasured_, c, columns, measure, estimates);
        if (room > content_[at]) {
            content_[at] = room;
            wider = true;
        }
    }
    if (wider) ApplyWidths();
}

void ReportBox::paintEvent(QPaintEvent* event)
{
    MakeGridInView();
    QTableWidget::paintEvent(event);
}

void ReportBox::MakeGridInView()
{
    if (!grid_ || rowCount() == 0 || columnCount() == 0) return;
    // The rows and columns in view and a page on every side of them; the cells made
    // before outside that are let go again, so that scrolling keeps only a few pages.
    const int top = std::max(rowAt(0), 0);
    const int bottom = rowAt(viewport()->height() - 1) < 0 ? rowCount() - 1 : rowAt(viewport()->height() - 1);
    const int left = std::max(columnAt(0), 0);
    const int right = columnAt(viewport()->width() - 1) < 0 ? columnCount() - 1 : columnAt(viewport()->width() - 1);
    const int rowPage = bottom - top + 1;
    const int columnPage = right - left + 1;
    const int firstRow = std::max(top - rowPage, grid_->FirstRow);
    const int lastRow = std::min({bottom + rowPage, grid_->FirstRow + grid_->Rows - 1, rowCount() - 1});
    const int lastColumn = std::min({right + columnPage, grid_->Columns - 1, columnCount() - 1});
    const QRect wanted = firstRow <= lastRow && lastColumn >= 0
                             ? QRect(QPoint(std::max(left - columnPage, 0), firstRow), QPoint(lastColumn, lastRow))
                             : QRect();
    // Columns coming into view that were not measured are, before any of their cells shows.
    if (wanted.isValid()) MeasureDeferred(wanted.left(), wanted.right());
    if (wanted == made_) return;
    // The cells change without telling the view: it is about to paint them anyway.
    const QSignalBlocker quiet(model());
    for (int r = made_.top(); made_.isValid() && r <= made_.bottom(); ++r)
        for (int c = made_.left(); c <= made_.right(); ++c)
            if (!wanted.contains(c, r)) delete takeItem(r, c);
    // Column by column: a grid may make a column's texts together.
    for (int c = wanted.left(); wanted.isValid() && c <= wanted.right(); ++c)
        for (int r = wanted.top(); r <= wanted.bottom(); ++r) {
            if (made_.contains(c, r) || item(r, c)) continue;
            const ReportCell cell = grid_->Cell(r, c);
            if (!cell.Text.isEmpty() || cell.Bold) setItem(r, c, MakeItem(ReportCell{cell.Text, cell.Bold, {}}, r, c));
        }
    made_ = wanted;
}

QString ReportBox::CellText(int row, int column) const
{
    if (const QTableWidgetItem* cell = item(row, column)) return cell->data(Qt::EditRole).toString();
    const ReportGrid* grid = GridAt(row, column);
    return grid ? grid->Cell(row, column).Text : QString();
}

bool ReportBox::CellRightAligned(int row, int column) const
{
    if (const QTableWidgetItem* cell = item(row, column)) return cell->textAlignment() & Qt::AlignRight;
    const ReportGrid* grid = GridAt(row, column);
    if (!grid || !NumericColumn(column)) return false;
    const ReportCell made = grid->Cell(row, column);
    return !made.Text.isEmpty() || made.Bold;
}

bool ReportBox::CellCheckable(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell && cell->data(Qt::CheckStateRole).isValid();
}

bool ReportBox::CellChecked(int row, int column) const
{
    return CellCheckable(row, column) && item(row, column)->checkState() == Qt::Checked;
}

void ReportBox::Changed(QTableWidgetItem* cell)
{
    if (!cell || !cell->data(Qt::CheckStateRole).isValid()) return;
    // The handler may show a new table, deleting this cell: it runs after the click.
    const int row = cell->row();
    const int column = cell->column();
    QMetaObject::invokeMethod(this, [this, row, column] { emit CheckAction(row, column); }, Qt::QueuedConnection);
}

void ReportBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QTableWidget::dataChanged(topLeft, bottomRight, roles);
    if (showing_ || !topLeft.isValid() || !bottomRight.isValid()) return;
    // A cell a window writes after its table was shown (an estimate beside a term, say)
    // widens its column as Show would.
    Widen(topLeft.row(), bottomRight.row(), topLeft.column(), bottomRight.column());
}

void ReportBox::WriteColumn(int column, const std::vector<QString>& texts, Qt::Alignment alignment)
{
    if (column < 0 || column >= columnCount()) return;
    // Each cell written would be measured by itself, twice (its text, its alignment): the
    // column is measured once it is whole.
    showing_ = true;
    for (int r = 0; r < rowCount(); ++r) {
        QTableWidgetItem* cell = CellItem(r, column);
        cell->setText(r < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(r)] : QString());
        cell->setTextAlignment(alignment);
    }
    showing_ = false;
    Widen(0, rowCount() - 1, column, column);
}

void ReportBox::Widen(int from, int to, int firstColumn, int lastColumn)
{
    const ReportColumns::TextMeasure texts(Fonts());
    const ReportColumns::CellMeasure measure = std::cref(texts);
    ReportColumns::Estimates estimates(measure);
    std::vector<int> rows;
    for (int r = std::max(from, 0); r <= to && r < rowCount(); ++r) rows.push_back(r);
    bool wider = false;
    for (int c = std::max(firstColumn, 0); c <= lastColumn && c < columnCount(); ++c) {
        const auto column = static_cast<std::size_t>(c);
        if (content_.size() <= column) content_.resize(column + 1, horizontalHeader()->minimumSectionSize());
        auto read = [&](int r) {
            ReportCell cell;
            if (const QTableWidgetItem* written = item(r, c)) {
                cell.Text = written->text();
                cell.Bold = written->font().bold();
                if (written->data(Qt::CheckStateRole).isValid()) cell.Checked = written->checkState() == Qt::Checked;
            }
            return cell;
        };
        const int room = ReportColumns::WidestCell(rows, read, estimates, measure, ReportColumns::kMeasuredPerColumn);
        if (room > content_[column]) {
            content_[column] = room;
            wider = true;
        }
    }
    if (!wider) return;
    ApplyWidths();
    updateGeometry();
}

bool ReportBox::CellBold(int row, int column) const
{
    if (const QTableWidgetItem* cell = item(row, column)) return cell->font().bold();
    const ReportGrid* grid = GridAt(row, column);
    return grid && grid->Cell(row, column).Bold;
}

void ReportBox::Copy() const { QGuiApplication::clipboard()->setText(TableText()); }

QString ReportBox::TableText() const
{
    // Grid cells out of view have no item: each cell is read as CellText reads it.
    return Graphs::ListBoxString(*model(), !horizontalHeader()->isHidden(),
                                 [this](int row, int column) { return CellText(row, column); });
}

bool ReportBox::viewportEvent(QEvent* event)
{
    // The viewport changes with the list and with its vertical scroll bar coming and going.
    if (event->type() == QEvent::Resize) ApplyWidths();
    return QTableWidget::viewportEvent(event);
}

const std::vector<ReportColumns::Rule>& ReportBox::Rules() const
{
    if (rulesColumns_ != columnCount()) {
        rules_ = ReportColumns::Rules(widths_, columnCount());
        rulesColumns_ = columnCount();
    }
    return rules_;
}

void ReportBox::ApplyWidths()
{
    const std::vector<int> widths = ReportColumns::Widths(Rules(), content_,
                                                          viewport()->width());
    // A header that shows its changes finds each column's place afresh at every width it
    // is given: with many columns it waits until all are set.
    QHeaderView* header = horizontalHeader();
    const bool showing = header->updatesEnabled();
    if (showing) header->setUpdatesEnabled(false);
    // Columns by the thousand (one per level) are mostly of one width: that width becomes
    // the header's default, which sets them all in one pass, and only the others are set
    // one by one, each resize with its signals.
    if (widths.size() >= kColumnsByDefaultWidth) {
        std::unordered_map<int, int> columnsOfWidth;
        for (const int width : widths) ++columnsOfWidth[width];
        const int most = std::max_element(columnsOfWidth.begin(), columnsOfWidth.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; })->first;
        if (most != header->defaultSectionSize()) header->setDefaultSectionSize(most);
    }
    // A width set again emits its signals all the same: only the columns that change are set.
    for (std::size_t c = 0; c < widths.size(); ++c)
        if (columnWidth(static_cast<int>(c)) != widths[c]) setColumnWidth(static_cast<int>(c), widths[c]);
    if (showing) header->setUpdatesEnabled(true);
}

int ReportBox::NeededWidth() const
{
    // The columns, the list's frame and room for a vertical scroll bar, which takes its
    // width from the columns when the rows outgrow the list.
    const int columns = ReportColumns::NeededWidth(Rules(), content_);
    return columns + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QSize ReportBox::minimumSizeHint() const
{
    return {NeededWidth(), QTableWidget::minimumSizeHint().height()};
}

QTableWidgetItem* ReportBox::CellItem(int row, int column)
{
    QTableWidgetItem* cell = item(row, column);
    if (!cell) setItem(row, column, cell = new ReportItem(QString()));
    return cell;
}

void ReportBox::SetCellEditable(int row, int column, bool editable)
{
    QTableWidgetItem* cell = CellItem(row, column);
    cell->setFlags(editable ? cell->flags() | Qt::ItemIsEditable : cell->flags() & ~Qt::ItemIsEditable);
}

bool ReportBox::CellEditable(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell && cell->flags().testFlag(Qt::ItemIsEditable);
}
