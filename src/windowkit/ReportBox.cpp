#include "windowkit/ReportBox.h"

#include "windowkit/ReportTable.h"

#include <QHeaderView>
#include <QResizeEvent>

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
}

void ReportBox::Show(const ReportTable& table)
{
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
            if (cell.Text.isEmpty() && !cell.Bold) continue;
            auto* item = new QTableWidgetItem(cell.Text);
            if (cell.Bold) item->setFont(bold);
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
    const QStringList entries = widths_.split(u',', Qt::SkipEmptyParts);
    const double listWidth = viewport()->width();
    for (int c = 0; c < columnCount() && c < entries.size(); ++c) {
        QString entry = entries[c].trimmed();
        const bool percent = entry.endsWith(u'%');
        if (percent) entry.chop(1);
        bool okay = false;
        const double size = entry.toDouble(&okay);
        if (!okay || !(size >= 0)) continue;
        const double pixels = percent ? listWidth * size / 100 : size;
        setColumnWidth(c, static_cast<int>(std::min(pixels, 32000.0)));
    }
}
