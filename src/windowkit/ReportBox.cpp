#include "windowkit/ReportBox.h"

#include "windowkit/ReportTable.h"

#include <QHeaderView>
#include <QResizeEvent>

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
    for (int r = 0; r < table.RowCount(); ++r) {
        const auto& cells = table.Rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(cells.size()) && c < columnCount(); ++c) {
            const ReportCell& cell = cells[static_cast<std::size_t>(c)];
            if (cell.Text.isEmpty() && !cell.Bold) continue;
            auto* item = new QTableWidgetItem(cell.Text);
            if (cell.Bold) item->setFont(bold);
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
