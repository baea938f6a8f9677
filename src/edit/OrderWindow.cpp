#include "edit/OrderWindow.h"

#include "data/DataWindow.h"
#include "numerics/Arrays.h"
#include "windowkit/Popups.h"

#include <QLabel>
#include <QComboBox>
#include <QListWidget>

using Arrays::At;

OrderWindow::OrderWindow(DataWindow& data)
    : EditSheet(data, QStringLiteral("Change Order"), {260, 300})
{
    VariableMenu = MakePopup();
    ValuesBox = new QListWidget(this);
    ValuesBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ValuesBox->setDragDropMode(QAbstractItemView::InternalMove);
    ValuesBox->setDefaultDropAction(Qt::MoveAction);
    ValuesBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Place(MakeLabel(QStringLiteral("Variable:")), {10, 12, 70, 20}, Left | Top);
    Place(VariableMenu, {85, 10, 165, 24}, Left | Top);
    Place(ValuesBox, {10, 44, 240, 206}, Left | Top);
    MakeButtons(QStringLiteral("Change"), true);
    connect(VariableMenu, &QComboBox::currentIndexChanged, this, &OrderWindow::ShowValues);
}

void OrderWindow::FillPopups()
{
    const QSignalBlocker quiet(VariableMenu);
    for (int v = 1; v <= UBound(DataSet->Model().CategoricalVariable); ++v)
        if (v <= UBound(DataSet->Model().TreatAsCategorical) && DataSet->Model().TreatAsCategorical[At(v)])
            VariableMenu->addItem(DataSet->Model().CategoricalVariable[At(v)], v);
    if (VariableMenu->count() > 0) VariableMenu->setCurrentIndex(0);
    ShowValues();
}

void OrderWindow::ShowValues()
{
    ValuesBox->clear();
    const int v = PopupPosition(VariableMenu);
    if (!DataSet || v < 1 || v > UBound(DataSet->Model().Group) || v > UBound(DataSet->Model().Groups)) return;
    const auto& labels = DataSet->Model().Group[At(v)].Name;
    for (int k = 1; k <= DataSet->Model().Groups[At(v)] && k <= UBound(labels); ++k) {
        auto* row = new QListWidgetItem(labels[At(k)], ValuesBox);
        row->setData(Qt::UserRole, k);
    }
}

bool OrderWindow::Act()
{
    const int v = PopupPosition(VariableMenu);
    if (!DataSet || v < 1 || v > UBound(DataSet->Model().Code) || v > UBound(DataSet->Model().Group)) return true;
    DataWindow& data = *DataSet;
    const int levels = ValuesBox->count();
    // newLevel[old level] = the row its label now stands in, from 1.
    std::vector<int> newLevel(At(levels) + 1, 0);
    std::vector<QString> labels(At(levels) + 1);
    bool moved = false;
    for (int row = 1; row <= levels; ++row) {
        const QListWidgetItem* item = ValuesBox->item(row - 1);
        const int old = item->data(Qt::UserRole).toInt();
        if (old >= 1 && old <= levels) newLevel[At(old)] = row;
        moved = moved || old != row;
        labels[At(row)] = item->text();
    }
    data.ReorderLevels(v, newLevel, labels);
    data.UpdateChildren();
    if (moved) data.MarkEdited();
    return true;
}
