/*
 * Lets the user name the column that holds the counts, or none. Each popup item carries its sheet
 * column as data, and Act passes that number to ChooseCounts, whose returned text is empty on
 * success and otherwise the reason shown.
 */
#include "edit/CountsWindow.h"

#include "data/DataSource.h"
#include "document/DataDocument.h"
#include "model/DataModel.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"
#include "platform/Platform.h"
#include "windowkit/Popups.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

CountsWindow::CountsWindow(DataSource& data) : EditSheet(data, QStringLiteral("Counts"), {280, 120})
{
    ColumnMenu = MakePopup();
    Place(MakeLabel(QStringLiteral("Counts:")), {10, 14, 70, 20}, Left | Top);
    Place(ColumnMenu, {85, 12, 185, 24}, Left | Top | Right);
    MakeButtons(QStringLiteral("Count"), true);
    setFixedSize(sizeHint());
}

void CountsWindow::FillPopups()
{
    // Filling the popup and setting its choice would emit change signals; they stay blocked until
    // this function returns.
    const QSignalBlocker quiet(ColumnMenu);
    const DataModel& model = DataSet->Model();
    const SheetModel& sheet = DataSet->Doc().Sheet();
    AddShownItem(ColumnMenu, QStringLiteral("None"), 0);
    // The column now named is listed even if it no longer counts as numeric, so the present choice
    // stays visible. Heading counts from 0, hence c - 1.
    for (int c = 1; c <= sheet.ColumnCount(); ++c)
        if (model.NumericOfColumn(c) >= 1 || c == DataSet->Doc().CountsColumn()) AddShownItem(ColumnMenu, sheet.Heading(c - 1), c);
    // Searched by column, since items skip columns: if only 2 and 5 are numeric, column 5 is item
    // 2. A column not found falls back to "None".
    const int named = ColumnMenu->findData(DataSet->Doc().CountsColumn());
    ColumnMenu->setCurrentIndex(named >= 0 ? named : 0);
}

bool CountsWindow::Act()
{
    DataSource* edited = EditedData();
    if (!edited || ColumnMenu->currentIndex() < 0) return true;
    const QString refusal = edited->ChooseCounts(ColumnMenu->currentData().toInt());
    if (refusal.isEmpty()) return true;
    Platform::ShowMessage(refusal.toStdString());
    return false;
}
