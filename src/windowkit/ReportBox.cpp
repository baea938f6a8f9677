#include "windowkit/ReportBox.h"

#include "windowkit/ReportTable.h"

#include "platform/Platform.h"
#include "plot/ReportCopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMetaObject>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

// A report's number as printed: "-1.25", "+3.000", "1e-05", "67.0%", "< 0.0001".
bool IsNumberText(QStringView text)
{
    text = text.trimmed();
    while (!text.isEmpty() && QStringView(u"<>=\u2264\u2265").contains(text.front())) text = text.mid(1).trimmed();
    if (text.endsWith(u'%')) text.chop(1);
    // A number begins with a digit, a sign or a point, or reads "inf" or "nan": any other
    // text (a label such as "ID1234") is passed over without the conversion.
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    if (first.isLetter()) {
        bool named = false;
        for (QStringView name : {QStringView(u"inf"), QStringView(u"infinity"), QStringView(u"nan")})
            named = named || text.compare(name, Qt::CaseInsensitive) == 0;
        if (!named) return false;
    } else if (!first.isDigit() && !QStringView(u"+-.").contains(first)) {
        return false;
    }
    bool okay = false;
    text.toDouble(&okay);
    return okay;
}

// A column is numeric when at least half of its written cells are numbers; its headings
// are then right-aligned too, so that they stand over the digits. A grid's number columns
// are counted as numbers below its heading rows without making their texts.
std::vector<bool> NumericColumns(const ReportTable& table, int columnCount)
{
    std::vector<qsizetype> numbers(static_cast<std::size_t>(std::max(columnCount, 0))), written(numbers.size());
    auto count = [&](std::size_t c, const QString& text) {
        if (QStringView(text).trimmed().isEmpty()) return;
        ++written[c];
        if (IsNumberText(text)) ++numbers[c];
    };
    for (const auto& cells : table.Rows)
        for (std::size_t c = 0; c < cells.size() && c < numbers.size(); ++c) count(c, cells[c].Text);
    if (const auto& grid = table.Grid) {
        const int headings = std::clamp(grid->HeadingRows, 0, grid->Rows);
        for (int c = 0; c < grid->Columns && c < columnCount; ++c) {
            const std::size_t at = static_cast<std::size_t>(c);
            const bool numberColumn = c >= grid->NumberColumnsFrom;
            const int scanned = numberColumn ? headings : grid->Rows;
            for (int r = 0; r < scanned; ++r) count(at, grid->Cell(grid->FirstRow + r, c).Text);
            if (numberColumn) {
                written[at] += grid->Rows - headings;
                numbers[at] += grid->Rows - headings;
            }
        }
    }
    std::vector<bool> numeric(numbers.size());
    for (std::size_t c = 0; c < numbers.size(); ++c) numeric[c] = numbers[c] > 0 && 2 * numbers[c] >= written[c];
    return numeric;
}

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
    connect(this, &QTableWidget::itemChanged, this, &ReportBox::Changed);
    // Rows taken away by anyone but Show take the grid's rows with them.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] {
        if (!showing_) DropGrid();
    });
}

void ReportBox::Show(const ReportTable& table)
{
    const QSignalBlocker quiet(this);
    showing_ = true;
    setUpdatesEnabled(false);
    DropGrid();
    setRowCount(0);
    // The count is set before the cells are written, so that no cell falls outside it.
    if (table.ColumnCount) setColumnCount(std::max(*table.ColumnCount, 0));
    if (table.ColumnWidths) widths_ = *table.ColumnWidths;
    setRowCount(table.RowCount());
    numeric_ = NumericColumns(table, columnCount());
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
    ApplyWidths();
    showing_ = false;
    setUpdatesEnabled(true);
}

QTableWidgetItem* ReportBox::MakeItem(const ReportCell& cell, int row, int column) const
{
    auto* item = new QTableWidgetItem(cell.Text);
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

void ReportBox::DropGrid()
{
    grid_.reset();
    made_ = QRect();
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
    if (const QTableWidgetItem* cell = item(row, column)) return cell->text();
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

bool ReportBox::CellBold(int row, int column) const
{
    if (const QTableWidgetItem* cell = item(row, column)) return cell->font().bold();
    const ReportGrid* grid = GridAt(row, column);
    return grid && grid->Cell(row, column).Bold;
}

void ReportBox::Copy() const { QGuiApplication::clipboard()->setText(TableText()); }

QString ReportBox::TableText() const
{
    QStringList headings;
    if (!horizontalHeader()->isHidden())
        for (int c = 0; c < columnCount(); ++c) headings << model()->headerData(c, Qt::Horizontal).toString();
    std::vector<QStringList> rows;
    rows.reserve(static_cast<std::size_t>(rowCount()));
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c) cells << CellText(r, c);
        rows.push_back(std::move(cells));
    }
    return Graphs::TableText(headings, rows, Platform::Modifiers().Shift);
}

void ReportBox::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    ApplyWidths();
}

void ReportBox::ApplyWidths()
{
    // Each entry as its kind and size; shares take what the fixed widths leave.
    enum class Kind { Pixels, Percent, Share, None };
    const QStringList entries = widths_.split(u',', Qt::SkipEmptyParts);
    const int count = std::min(columnCount(), static_cast<int>(entries.size()));
    std::vector<std::pair<Kind, double>> widths;
    const double listWidth = viewport()->width();
    double fixed = 0, shares = 0;
    for (int c = 0; c < count; ++c) {
        QString entry = entries[c].trimmed();
        Kind kind = Kind::Pixels;
        if (entry.endsWith(u'%')) kind = Kind::Percent;
        if (entry.endsWith(u'*')) kind = Kind::Share;
        if (kind != Kind::Pixels) entry.chop(1);
        bool okay = true; // a bare "*" is one share
        double size = kind == Kind::Share && entry.isEmpty() ? 1.0 : entry.toDouble(&okay);
        if (!okay || !(size >= 0) || !std::isfinite(size)) kind = Kind::None;
        if (kind == Kind::Percent) size = listWidth * size / 100;
        if (kind == Kind::Pixels || kind == Kind::Percent) fixed += size;
        if (kind == Kind::Share) shares += size;
        widths.emplace_back(kind, size);
    }
    const double left = std::max(0.0, listWidth - fixed);
    // A header that shows its changes finds each column's place afresh at every width it
    // is given: with many columns it waits until all are set.
    QHeaderView* header = horizontalHeader();
    const bool showing = header->updatesEnabled();
    if (showing) header->setUpdatesEnabled(false);
    for (int c = 0; c < count; ++c) {
        auto [kind, size] = widths[static_cast<std::size_t>(c)];
        if (kind == Kind::None) continue;
        if (kind == Kind::Share) size = shares > 0 ? left * size / shares : 0;
        setColumnWidth(c, static_cast<int>(std::min(size, 32000.0)));
    }
    if (showing) header->setUpdatesEnabled(true);
}

QTableWidgetItem* ReportBox::CellItem(int row, int column)
{
    QTableWidgetItem* cell = item(row, column);
    if (!cell) setItem(row, column, cell = new QTableWidgetItem);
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
