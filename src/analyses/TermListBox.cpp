/*
 * Sets up a report list with headings and multiple selection, offers a press on a valid cell to
 * the handler before the base class sees it, and reduces the selected cells to distinct rows.
 */
#include "analyses/TermListBox.h"

#include "windowkit/ReportTable.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

TermListBox::TermListBox(const QStringList& headings, const QString& widths, QWidget* parent) : ReportBox(parent)
{
    ReportTable empty;
    empty.ColumnCount = static_cast<int>(headings.size());
    empty.ColumnWidths = widths;
    Show(empty);
    SetHeadings(headings);
    horizontalHeader()->show();
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

std::vector<int> TermListBox::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    // std::unique drops only equal neighbours, so the sort must come first: cells in rows 3, 1, 3
    // give 1, 3.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TermListBox::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && cellClick_ && cellClick_(index.row(), index.column())) {
        event->accept();
        return;
    }
    ReportBox::mousePressEvent(event);
}
