#include "windowkit/ReportBox.h"

#include "windowkit/ReportColumns.h"
#include "windowkit/ReportMeasure.h"
#include "windowkit/ReportTable.h"

#include "plot/ReportCopy.h"

#include "cells/CellRoom.h"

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
#include <utility>
#include <unordered_map>

namespace {

// From this many columns the commonest width is set as the header's default.
constexpr std::size_t kColumnsByDefaultWidth = 1000;

} // namespace

ReportBox::ReportBox(QWidget* parent) : QTableView(parent), model_(new ReportModel(this))
{
    setModel(model_);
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
    connect(model_, &QAbstractItemModel::dataChanged, this, &ReportBox::Changed);
    // Rows taken away by anyone but Show take the grid's rows with them.
    connect(model_, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] {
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
    // The count is set before the cells are written, so that no cell falls outside it.
    const std::optional<Columns> beforeLine = std::exchange(beforeLine_, std::nullopt);
    const int columns = table.ColumnCount ? std::max(*table.ColumnCount, 0) : beforeLine ? beforeLine->Count : columnCount();
    if (table.ColumnWidths || beforeLine) {
        widths_ = table.ColumnWidths ? *table.ColumnWidths : beforeLine->Widths;
        rulesColumns_ = -1;
    }
    // Columns measured where the table was made, in this list's fonts, are not measured again.
    ReportColumns::ListFonts fonts = Fonts();
    fonts.Columns = columns;
    const bool measured = table.Measured && table.Measured->Fonts == fonts && table.Measured->Columns == columns;
    const ReportColumns::MeasuredColumns measures = measured ? *table.Measured : ReportColumns::Measure(table, fonts, progress);
    content_ = measures.Content;
    deferred_ = measures.Deferred;
    ReportModel::WrittenRows written(table.Rows.size());
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        const auto& cells = table.Rows[r];
        for (int c = 0; c < static_cast<int>(cells.size()) && c < columns; ++c) {
            const ReportCell& made = cells[static_cast<std::size_t>(c)];
            if (made.Text.isEmpty() && !made.Bold && !made.Checked) continue;
            if (written[r].size() <= static_cast<std::size_t>(c)) written[r].resize(static_cast<std::size_t>(c) + 1);
            ReportModel::Cell& cell = written[r][static_cast<std::size_t>(c)].emplace();
            cell.Text = made.Text;
            cell.Bold = made.Bold;
            if (made.Checked) cell.Check = *made.Checked ? Qt::Checked : Qt::Unchecked;
        }
    }
    model_->SetBoldFont(fonts.Bold);
    model_->Reset(table.RowCount(), columns, std::move(written), table.Grid, measures.Numeric);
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

void ReportBox::ShowInstead(const QString& line)
{
    // A line after a line keeps the columns of the table before both.
    const Columns before = beforeLine_.value_or(Columns{columnCount(), widths_});
    ReportTable said;
    said.AddRow(line);
    said.ColumnCount = 1;
    said.ColumnWidths = QStringLiteral("1*");
    Show(said);
    beforeLine_ = before;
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
    QTableView::paintEvent(event);
}

void ReportBox::MakeGridInView()
{
    const std::optional<ReportGrid>& grid = model_->Grid();
    if (!grid || rowCount() == 0 || columnCount() == 0) return;
    // The rows and columns in view and a page on every side of them; the cells made
    // before outside that are let go again, so that scrolling keeps only a few pages.
    const int top = std::max(rowAt(0), 0);
    const int bottom = rowAt(viewport()->height() - 1) < 0 ? rowCount() - 1 : rowAt(viewport()->height() - 1);
    const int left = std::max(columnAt(0), 0);
    const int right = columnAt(viewport()->width() - 1) < 0 ? columnCount() - 1 : columnAt(viewport()->width() - 1);
    const int rowPage = bottom - top + 1;
    const int columnPage = right - left + 1;
    const int firstRow = std::max(top - rowPage, grid->FirstRow);
    const int lastRow = std::min({bottom + rowPage, grid->FirstRow + grid->Rows - 1, rowCount() - 1});
    const int lastColumn = std::min({right + columnPage, grid->Columns - 1, columnCount() - 1});
    const QRect wanted = firstRow <= lastRow && lastColumn >= 0
                             ? QRect(QPoint(std::max(left - columnPage, 0), firstRow), QPoint(lastColumn, lastRow))
                             : QRect();
    // Columns coming into view that were not measured are, before any of their cells shows.
    if (wanted.isValid()) MeasureDeferred(wanted.left(), wanted.right());
    model_->Keep(wanted);
}

QString ReportBox::CellText(int row, int column) const { return model_->Read(row, column).Text; }

bool ReportBox::CellBold(int row, int column) const { return model_->Read(row, column).Bold; }

bool ReportBox::CellRightAligned(int row, int column) const { return model_->Alignment(row, column) & Qt::AlignRight; }

bool ReportBox::CellCheckable(int row, int column) const
{
    const ReportModel::Cell* cell = model_->Written(row, column);
    return cell && cell->Check;
}

bool ReportBox::CellChecked(int row, int column) const
{
    const ReportModel::Cell* cell = model_->Written(row, column);
    return cell && cell->Check == Qt::Checked;
}

void ReportBox::Changed(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (signalsBlocked() || !topLeft.isValid() || !bottomRight.isValid()) return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            emit CellChanged(row, column);
            if (!CellCheckable(row, column)) continue;
            // The handler may show a new table, taking this cell away: it runs after the click.
            QMetaObject::invokeMethod(this, [this, row, column] { emit CheckAction(row, column); }, Qt::QueuedConnection);
        }
}

void ReportBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QTableView::dataChanged(topLeft, bottomRight, roles);
    if (showing_ || !topLeft.isValid() || !bottomRight.isValid()) return;
    // A cell a window writes after its table was shown (an estimate beside a term, say)
    // widens its column as Show would.
    Widen(topLeft.row(), bottomRight.row(), topLeft.column(), bottomRight.column());
}

void ReportBox::WriteColumn(int column, const std::vector<QString>& texts, Qt::Alignment alignment)
{
    if (column < 0 || column >= columnCount() || rowCount() == 0) return;
    for (int r = 0; r < rowCount(); ++r) {
        ReportModel::Cell* cell = model_->Write(r, column);
        cell->Text = r < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(r)] : QString();
        cell->Alignment = alignment;
    }
    // One change for the column, which widens it once.
    emit model_->dataChanged(model_->index(0, column), model_->index(rowCount() - 1, column));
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
        // The rows changed are written cells: as the list reads them.
        auto read = [this, c](int r) { return model_->Read(r, c); };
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

void ReportBox::Copy() const { QGuiApplication::clipboard()->setText(TableText()); }

QString ReportBox::TableText() const
{
    // Grid cells out of view are not held: each cell is read as CellText reads it.
    return Graphs::ListBoxString(*model(), !horizontalHeader()->isHidden(),
                                 [this](int row, int column) { return CellText(row, column); });
}

bool ReportBox::viewportEvent(QEvent* event)
{
    // The viewport changes with the list and with its vertical scroll bar coming and going.
    if (event->type() == QEvent::Resize) ApplyWidths();
    return QTableView::viewportEvent(event);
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
    return {NeededWidth(), QTableView::minimumSizeHint().height()};
}

void ReportBox::SetHeadings(const QStringList& headings)
{
    for (int c = 0; c < headings.size(); ++c) SetHeading(c, headings[c]);
}

void ReportBox::SetCellText(int row, int column, const QString& text)
{
    ReportModel::Cell* cell = model_->Write(row, column);
    if (!cell) return;
    cell->Text = text;
    model_->Changed(row, column);
}

void ReportBox::SetCellAlignment(int row, int column, Qt::Alignment alignment)
{
    ReportModel::Cell* cell = model_->Write(row, column);
    if (!cell) return;
    cell->Alignment = alignment;
    model_->Changed(row, column);
}

void ReportBox::SetCellFlags(int row, int column, Qt::ItemFlags flags)
{
    ReportModel::Cell* cell = model_->Write(row, column);
    if (!cell) return;
    cell->Flags = flags;
    model_->Changed(row, column);
}

Qt::ItemFlags ReportBox::CellFlags(int row, int column) const { return model_->flags(model_->index(row, column)); }

void ReportBox::Tick(int row, int column, bool ticked)
{
    if (!CellCheckable(row, column)) return;
    model_->setData(model_->index(row, column), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void ReportBox::SetCellEditable(int row, int column, bool editable)
{
    const Qt::ItemFlags flags = CellFlags(row, column);
    SetCellFlags(row, column, editable ? flags | Qt::ItemIsEditable : flags & ~Qt::ItemIsEditable);
}

bool ReportBox::CellEditable(int row, int column) const { return CellFlags(row, column).testFlag(Qt::ItemIsEditable); }
