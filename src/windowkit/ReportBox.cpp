#include "windowkit/ReportBox.h"

#include "windowkit/ReportColumns.h"
#include "windowkit/ReportTable.h"

#include <QEvent>
#include <QHeaderView>
#include <QMetaObject>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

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
    showing_ = true;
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
    content_ = ReportColumns::ContentWidths(table, columnCount(), [this](const QString& text, bool bold, bool checkable) {
        return CellRoom(text, bold, checkable);
    });
    // The heading keeps every column at least this wide, text or not.
    for (int& width : content_) width = std::max(width, horizontalHeader()->minimumSectionSize());
    ApplyWidths();
    setUpdatesEnabled(true);
    showing_ = false;
    updateGeometry();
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

void ReportBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QTableWidget::dataChanged(topLeft, bottomRight, roles);
    if (showing_ || !topLeft.isValid() || !bottomRight.isValid()) return;
    // A cell a window writes after its table was shown (an estimate beside a term, say)
    // widens its column as Show would; a window writes a few cells at a time.
    bool wider = false;
    for (int c = topLeft.column(); c <= bottomRight.column() && c < columnCount(); ++c) {
        const auto column = static_cast<std::size_t>(c);
        if (content_.size() <= column) content_.resize(column + 1, horizontalHeader()->minimumSectionSize());
        for (int r = topLeft.row(); r <= bottomRight.row() && r - topLeft.row() < ReportColumns::kMeasuredPerColumn; ++r) {
            const QModelIndex index = model()->index(r, c);
            const int room = CellRoom(index.data().toString(), index.data(Qt::FontRole).value<QFont>().bold(),
                                      index.data(Qt::CheckStateRole).isValid());
            if (room > content_[column]) {
                content_[column] = room;
                wider = true;
            }
        }
    }
    if (!wider) return;
    ApplyWidths();
    updateGeometry();
}

bool ReportBox::CellBold(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell && cell->font().bold();
}

bool ReportBox::viewportEvent(QEvent* event)
{
    // The viewport changes with the list and with its vertical scroll bar coming and going.
    if (event->type() == QEvent::Resize) ApplyWidths();
    return QTableWidget::viewportEvent(event);
}

void ReportBox::ApplyWidths()
{
    const std::vector<int> widths = ReportColumns::Widths(ReportColumns::Rules(widths_, columnCount()), content_,
                                                          viewport()->width());
    for (std::size_t c = 0; c < widths.size(); ++c) setColumnWidth(static_cast<int>(c), widths[c]);
}

int ReportBox::CellRoom(const QString& text, bool bold, bool checkable) const
{
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.widget = this;
    option.font = font();
    option.font.setBold(bold);
    option.fontMetrics = QFontMetrics(option.font);
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    if (checkable) option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
}

int ReportBox::NeededWidth() const
{
    // The columns, the list's frame and room for a vertical scroll bar, which takes its
    // width from the columns when the rows outgrow the list.
    const int columns = ReportColumns::NeededWidth(ReportColumns::Rules(widths_, columnCount()), content_);
    return columns + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QSize ReportBox::minimumSizeHint() const
{
    return {NeededWidth(), QTableWidget::minimumSizeHint().height()};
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
