#include "plots/star/VariableCheckList.h"

#include "document/ColumnMove.h"
#include "model/CellText.h"

#include <QMimeData>

#include <algorithm>

VariableCheckList::VariableCheckList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    // Items are not editable, so a change is always a toggled box.
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { emit CellAction(row(item)); });
}

// Where a row keeps the whole name it shows the beginning of.
constexpr int kWholeTextRole = Qt::UserRole + 1;

void VariableCheckList::AddRow(const QString& text, int column)
{
    // A row shows at most the beginning of a long name, as every list does (CellText).
    auto* item = new QListWidgetItem(CellText::Shown(text));
    item->setData(Qt::UserRole, column);
    item->setData(kWholeTextRole, text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
    item->setCheckState(Qt::Unchecked);
    const QSignalBlocker quiet(this);
    addItem(item);
}

void VariableCheckList::SetHeading(int row, const QString& heading)
{
    QListWidgetItem* cell = item(row);
    if (!cell || cell->data(kWholeTextRole).toString() == heading) return;
    // Only the text changes: no box is toggled.
    const QSignalBlocker quiet(this);
    cell->setText(CellText::Shown(heading));
    cell->setData(kWholeTextRole, heading);
}

bool VariableCheckList::Ticked(int row) const
{
    const QListWidgetItem* cell = item(row);
    return cell && cell->checkState() == Qt::Checked;
}

void VariableCheckList::SetTicked(int row, bool ticked)
{
    if (QListWidgetItem* cell = item(row)) cell->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

int VariableCheckList::Column(int row) const
{
    const QListWidgetItem* cell = item(row);
    return cell ? cell->data(Qt::UserRole).toInt() : 0;
}

QString VariableCheckList::Heading(int row) const
{
    const QListWidgetItem* cell = item(row);
    return cell ? cell->data(kWholeTextRole).toString() : QString();
}

int VariableCheckList::SelectedColumn() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? 0 : Column(row(chosen.front()));
}

void VariableCheckList::MoveColumns(const ColumnMove& move)
{
    const QSignalBlocker quiet(this);
    for (int r = count() - 1; r >= 0; --r) {
        if (const int now = move.Of(Column(r)); now > 0) item(r)->setData(Qt::UserRole, now);
        else gone_.push_back({move.Change, r, std::unique_ptr<QListWidgetItem>(takeItem(r))});
    }
    if (!move.Restores) return;
    // Back in the order they stood, so that each row's place counts the rows above it again.
    std::vector<GoneRow> back;
    for (auto waiting = gone_.begin(); waiting != gone_.end();) {
        if (waiting->Change == move.Change) {
            back.push_back(std::move(*waiting));
            waiting = gone_.erase(waiting);
        } else {
            ++waiting;
        }
    }
    std::sort(back.begin(), back.end(), [](const GoneRow& a, const GoneRow& b) { return a.Row < b.Row; });
    for (GoneRow& row : back) insertItem(std::min(row.Row, count()), row.Item.release());
}

QMimeData* VariableCheckList::mimeData(const QList<QListWidgetItem*>& items) const
{
    auto* data = new QMimeData;
    if (!items.isEmpty()) data->setText(items.front()->data(kWholeTextRole).toString());
    return data;
}
