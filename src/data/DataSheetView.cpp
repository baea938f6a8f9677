#include "data/DataSheetView.h"

#include "data/SheetModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QStyle>

DataSheetView::DataSheetView(SheetModel* sheet, QWidget* parent) : QTableView(parent), sheet_(sheet)
{
    setModel(sheet);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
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
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataSheetView::HeadingClicked);
    connect(sheet, &QAbstractItemModel::modelReset, this, [this] { SetColumnWidths(widths_); });
}

void DataSheetView::SetColumnWidths(const QString& widths)
{
    widths_ = widths;
    const QStringList entries = widths.split(u',', Qt::SkipEmptyParts);
    for (int c = 0; c < entries.size() && c < model()->columnCount(); ++c) {
        bool ok = false;
        const int w = entries[c].trimmed().toInt(&ok);
        if (ok && w > 0) setColumnWidth(c, w);
    }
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

void DataSheetView::HeadingClicked(int column)
{
    // An edit still open is finished first: once the rows move, its cell would hold
    // another observation.
    if (state() == EditingState)
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    const auto it = directions_.find(column);
    const int direction = it == directions_.end() ? 1 : -it->second;
    directions_[column] = direction;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, direction < 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
    emit SortColumn(column);
}

void DataSheetView::contextMenuEvent(QContextMenuEvent* event)
{
    emit ContextClick(event->globalPos());
    event->accept();
}
