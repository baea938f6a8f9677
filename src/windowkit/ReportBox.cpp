#include "windowkit/ReportBox.h"

#include "windowkit/ReportTable.h"

#include <QHeaderView>
#include <QMetaObject>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <cmath>

namespace {

// A report's number as printed: "-1.25", "+3.000", "1e-05", "67.0%", "< 0.0001".
bool IsNumberText(QString text)
{
    text = text.trimmed();
    while (!text.isEmpty() && QStringLiteral("<>=\u2264\u2265").contains(text.front())) text = text.mid(1).trimmed();
    if (text.endsWith(u'%')) text.chop(1);
    bool okay = false;
    text.toDouble(&okay);
    return okay;
}

// A column is numeric when at least half of its written cells are numbers; its headings
// are then right-aligned too, so that they stand over the digits.
std::vector<bool> NumericColumns(const ReportTable& table, int columnCount)
{
    std::vector<int> numbers(static_cast<std::size_t>(columnCount)), written(numbers.size());
    for (const auto& cells : table.Rows)
        for (std::size_t c = 0; c < cells.size() && c < numbers.size(); ++c) {
            if (cells[c].Text.trimmed().isEmpty()) continue;
            ++written[c];
            if (IsNumberText(cells[c].Text)) ++numbers[c];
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
}

void ReportBox::Show(const ReportTable& table)
{
    const QSignalBlocker quiet(this);
    setUpdatesEnabled(false);
    setRowCount(0);
    // The count is set before the cells are written, so that no cell falls outside it.
    if (table.ColumnCount) setColumnCount(std::max(*table.ColumnCount, 0));
    if (table.ColumnWidths) widths_ = *table.ColumnWidths;
    setRowCount(table.RowCount());
    QFont bold = font();
    bold.setBold(true);
    const std::vector<bool> numeric = NumericColumns(table, columnCount());
    for (int r = 0; r < table.RowCount(); ++r) {
        const auto& cells = table.Rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(cells.size()) && c < columnCount(); ++c) {
            const ReportCell& cell = cells[static_cast<std::size_t>(c)];
            if (cell.Text.isEmpty() && !cell.Bold && !cell.Checked) continue;
            auto* item = new QTableWidgetItem(cell.Text);
            if (cell.Bold) item->setFont(bold);
            if (cell.Checked) {
                item->setCheckState(*cell.Checked ? Qt::Checked : Qt::Unchecked);
            }
            if (numeric[static_cast<std::size_t>(c)]) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(r, c, item);
        }
    }
    ApplyWidths();
    setUpdatesEnabled(true);
}

QString ReportBox::CellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

bool ReportBox::CellRightAligned(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell && (cell->textAlignment() & Qt::AlignRight);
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
    const QTableWidgetItem* cell = item(row, column);
    return cell && cell->font().bold();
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
    for (int c = 0; c < count; ++c) {
        auto [kind, size] = widths[static_cast<std::size_t>(c)];
        if (kind == Kind::None) continue;
        if (kind == Kind::Share) size = shares > 0 ? left * size / shares : 0;
        setColumnWidth(c, static_cast<int>(std::min(size, 32000.0)));
    }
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
