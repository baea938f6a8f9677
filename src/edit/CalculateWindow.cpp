/*
 * Lets the user pick two numeric variables and an operation, and writes the combined values as a
 * new column. Act reads the popups, hands the arithmetic to ActBeside as a function of the model,
 * and a second function writes the finished cells through ColumnWriter.
 */
#include "edit/CalculateWindow.h"

#include "data/ColumnWriter.h"
#include "data/DataSource.h"
#include "edit/Combination.h"
#include "windowkit/Popups.h"

#include <QComboBox>
#include <QLabel>

CalculateWindow::CalculateWindow(DataSource& data)
    : EditSheet(data, QStringLiteral("Combine"), {260, 160})
{
    QStringList operations;
    // The popup keeps the order of Combination::Operation, so the item chosen can be read back as
    // an operation.
    for (const QString& item : Combination::Items()) operations << item;
    XMenu = MakePopup();
    YMenu = MakePopup();
    CombineMenu = MakePopup(operations);
    Place(MakeLabel(QStringLiteral("X:")), {10, 12, 70, 20}, Left | Top);
    Place(XMenu, {85, 10, 165, 24}, Left | Top | Right);
    Place(MakeLabel(QStringLiteral("Y:")), {10, 42, 70, 20}, Left | Top);
    Place(YMenu, {85, 40, 165, 24}, Left | Top | Right);
    Place(MakeLabel(QStringLiteral("Calculate:")), {10, 72, 70, 20}, Left | Top);
    Place(CombineMenu, {85, 70, 165, 24}, Left | Top | Right);
    MakeButtons(QStringLiteral("Combine"), true);
}

void CalculateWindow::FillPopups()
{
    // X and Y get the same list. With three variables and X on the last, index 2, Y gets (2 + 1) %
    // 3 = 0; with a single variable both show it.
    DataSet->AddContinuousMenu(XMenu);
    DataSet->AddContinuousMenu(YMenu);
    // Y starts on the item after X's, or on the first when X is the last.
    if (YMenu->count() > 0) YMenu->setCurrentIndex((XMenu->currentIndex() + 1) % YMenu->count());
}

bool CalculateWindow::Act()
{
    // With no variable to choose there is nothing to compute, and true lets the sheet close.
    if (!DataSet || XMenu->currentIndex() < 0 || YMenu->currentIndex() < 0) return true;
    const auto operation = ItemOf(CombineMenu, Combination::Operation::Difference);
    // The heading and positions are read out here so that the computation captures plain values
    // and never touches a popup.
    const QString heading = PopupText(XMenu) + Combination::Sign(operation) + PopupText(YMenu);
    const int x = PopupPosition(XMenu);
    const int y = PopupPosition(YMenu);
    ActBeside<std::optional<CellColumn>>(
        {{x, y}, {}}, QStringLiteral("Computing %1...").arg(heading),
        [x, y, operation](const DataModel& data) {
            return std::optional<CellColumn>(CellColumn::FromTexts(Combination::Cells(data, x, y, operation)));
        },
        [this, heading](std::optional<CellColumn>& cells) { ColumnWriter::Write(*EditedData(), heading, std::move(cells)); });
    // The column may still be under way, so Act does not report itself done and the button's
    // handler leaves the sheet open.
    return false;
}
