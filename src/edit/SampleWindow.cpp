/*
 * Asks for a sample size and whether rows may repeat, then has the data source draw that sample.
 * FillPopups offers sizes based on the number of observations; Act reads the choice back from the
 * popup's text, gets row numbers from Sampling::Rows and passes them to DrawSample. Every path
 * through Act closes the sheet.
 */
#include "edit/SampleWindow.h"

#include "data/DataSource.h"
#include "model/SheetModel.h"
#include "edit/Sampling.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>

SampleWindow::SampleWindow(DataSource& data)
    : EditSheet(data, QStringLiteral("Sample"), {240, 150})
{
    SizeMenu = MakePopup();
    ReplacementBox = new QCheckBox(QStringLiteral("With Replacement"), this);
    Place(MakeLabel(QStringLiteral("Sample size:")), {10, 14, 90, 20}, Left | Top);
    Place(SizeMenu, {105, 12, 125, 24}, Left | Top | Right);
    Place(ReplacementBox, {105, 48, 125, 20}, Left | Top);
    MakeButtons(QStringLiteral("Sample"), true);
    setFixedSize(sizeHint());
}

QStringList SampleWindow::Sizes(int n)
{
    // Sorting puts n in its place among the fixed sizes: n = 12 gives 4, 9, 10, 12, 16 and so on.
    // An n that equals a fixed size is listed twice.
    std::vector<int> sizes = {4, 9, 10, 16, 20, 25, 30, 50, 100, n};
    std::sort(sizes.begin(), sizes.end());
    QStringList items;
    for (int size : sizes) items << QString::number(size);
    return items;
}

void SampleWindow::FillPopups()
{
    SizeMenu->addItems(Sizes(DataSet->Model().Observations()));
    SizeMenu->setCurrentIndex(0);
}

bool SampleWindow::Act()
{
    if (!DataSet || SizeMenu->currentIndex() < 0) return true;
    const DataSource& source = *DataSet;
    const SheetModel& sheet = *source.Model().Sheet();
    const int n = sheet.RowCount();
    const int s = SizeMenu->currentText().toInt();
    const bool replacement = ReplacementBox->isChecked();
    // The popup also offers sizes above n, so this case is reachable: 25 from 12 rows is refused
    // here, yet allowed with replacement.
    if (!replacement && n < s) {
        Platform::ShowMessage("Cannot sample " + SizeMenu->currentText().toStdString() + " without replacement from " +
                              std::to_string(n) + ".");
        return true;
    }
    if (DataSource* edited = EditedData()) edited->DrawSample(Sampling::Rows(n, s, replacement));
    return true;
}
