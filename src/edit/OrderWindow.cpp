/*
 * Lets the user drag the levels of a categorical variable into a new order and passes that order
 * to the data source as a renumbering. Filling the popup ends in ShowValues, which runs again on
 * each new choice and loads the chosen variable's labels into the movable list. Until the action
 * button is pressed, the pending order lives in the list's rows alone; Act then reads them and
 * hands over a map from old to new numbers.
 */
#include "edit/OrderWindow.h"

#include "data/DataSource.h"
#include "data/LevelList.h"
#include "numerics/Arrays.h"
#include "windowkit/Popups.h"

#include <QLabel>
#include <QComboBox>
#include <QListView>

#include <algorithm>

using Arrays::At;

OrderWindow::OrderWindow(DataSource& data)
    : EditSheet(data, QStringLiteral("Change Order"), {260, 300})
{
    VariableMenu = MakePopup();
    Levels = new LevelList(LevelList::Kind::Movable, this);
    ValuesBox = MakeLevelView(*Levels, this);
    ValuesBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Place(MakeLabel(QStringLiteral("Variable:")), {10, 12, 70, 20}, Left | Top);
    Place(VariableMenu, {85, 10, 165, 24}, Left | Top);
    Place(ValuesBox, {10, 44, 240, 206}, Left | Top);
    MakeButtons(QStringLiteral("Change"), true);
    QObject::connect(VariableMenu, &QComboBox::currentIndexChanged, this, &OrderWindow::ShowValues);
}

void OrderWindow::FillPopups()
{
    // Without the blocker the first item added would become current and run ShowValues on a
    // half-filled popup.
    const QSignalBlocker quiet(VariableMenu);
    for (int v = 1; v <= UBound(DataSet->Model().CategoricalVariable()); ++v)
        if (v <= UBound(DataSet->Model().TreatAsCategorical()) && DataSet->Model().TreatAsCategorical()[At(v)])
            AddShownItem(VariableMenu, DataSet->Model().CategoricalVariable()[At(v)], v);
    if (VariableMenu->count() > 0) VariableMenu->setCurrentIndex(0);
    ShowValues();
}

void OrderWindow::ShowValues()
{
    const int v = PopupPosition(VariableMenu);
    // The model's labels, shared.
    if (DataSet && v >= 1 && v <= UBound(DataSet->Model().Group()) && v <= UBound(DataSet->Model().Groups()))
        Levels->SetTexts(DataSet->Model().Group()[At(v)].Name.Entries(), DataSet->Model().Groups()[At(v)]);
    else
        Levels->SetTexts(nullptr, 0);
}

bool OrderWindow::Act()
{
    const int v = PopupPosition(VariableMenu);
    if (!DataSet || v < 1 || v > UBound(DataSet->Model().Code()) || v > UBound(DataSet->Model().Group())) return true;
    DataSource& data = *EditedData();
    const int levels = Levels->Count();
    // newLevel[old level] = the row its label now stands in, from 1.
    std::vector<int> newLevel(At(levels) + 1, 0);
    std::vector<QString> labels(At(levels) + 1);
    // List rows count from 0, levels from 1. With A, B, C dragged to C, A, B the rows carry the
    // old numbers 3, 1, 2, so newLevel[1..3] becomes 2, 3, 1 and labels[1..3] reads C, A, B; index
    // 0 is unused in both.
    for (int row = 1; row <= levels; ++row) {
        const int old = Levels->Number(row - 1);
        if (old >= 1 && old <= levels) newLevel[At(old)] = row;
        labels[At(row)] = Levels->Text(row - 1);
    }
    // Recorded, and the window marked modified, only when a level moved.
    data.ReorderLevels(v, newLevel, labels);
    data.UpdateChildren();
    return true;
}
