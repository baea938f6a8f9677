/*
 * Computes a new column from one variable by a chosen transformation and heads it with the
 * transformation's caption and the variable's name. The choice of variable decides which
 * transformations are listed, and the choice of transformation decides whether the censoring
 * controls show; each step is driven by the popup before it. Act reads the popups once, then
 * follows a categorical or a numeric path, both of which compute through ActBeside and write
 * through ColumnWriter.
 */
#include "edit/TransformWindow.h"

#include "data/ColumnWriter.h"
#include "data/DataSource.h"
#include "windowkit/Popups.h"

#include <QComboBox>
#include <QLabel>

TransformWindow::TransformWindow(DataSource& data)
    : EditSheet(data, QStringLiteral("Transform"), {260, 160})
{
    XMenu = MakePopup();
    TMenu = MakePopup();
    CensoringText = MakeLabel(QStringLiteral("Censored:"));
    CensoringMenu = MakePopup({QStringLiteral("None")});
    Place(MakeLabel(QStringLiteral("Variable:")), {10, 12, 95, 20}, Left | Top);
    Place(XMenu, {110, 10, 140, 24}, Left | Top | Right);
    Place(MakeLabel(QStringLiteral("Transformation:")), {10, 42, 95, 20}, Left | Top);
    Place(TMenu, {110, 40, 140, 24}, Left | Top | Right);
    Place(CensoringText, {10, 72, 95, 20}, Left | Top);
    Place(CensoringMenu, {110, 70, 140, 24}, Left | Top | Right);
    CensoringText->hide();
    CensoringMenu->hide();
    MakeButtons(QStringLiteral("Transform"), true);
    setFixedSize(sizeHint());
    QObject::connect(XMenu, &QComboBox::currentIndexChanged, this, &TransformWindow::XMenu_Change);
    QObject::connect(TMenu, &QComboBox::currentIndexChanged, this, &TransformWindow::TMenu_Change);
}

void TransformWindow::FillPopups()
{
    DataSet->AddVariableMenu(XMenu);
    DataSet->AddBinaryMenu(CensoringMenu);
    // Puts the choice back on None, the entry the popup was made with, whichever item the filling
    // left chosen.
    CensoringMenu->setCurrentIndex(0);
}

bool TransformWindow::ChosenIsCategorical() const
{
    return DataSet && DataSet->Model().IsCategoricalColumn(PopupPosition(XMenu));
}

void TransformWindow::XMenu_Change()
{
    // Clearing and refilling the popup would otherwise run TMenu_Change on a partly filled list;
    // it is called once at the end, when the new choice stands.
    const QSignalBlocker quiet(TMenu);
    TMenu->clear();
    const bool categorical = ChosenIsCategorical();
    for (const Transformation::Item& item :
         categorical ? Transformation::CategoricalItems() : Transformation::NumericItems())
        TMenu->addItem(QString::fromLatin1(item.caption), static_cast<int>(item.kind));
    // A categorical variable starts on the first entry of its list, a numeric one on the second.
    TMenu->setCurrentIndex(categorical ? 0 : 1);
    TMenu_Change();
}

// The kind is kept as the item's data, so it does not depend on the item's place in either list.
// With no item chosen the data are empty and toInt gives 0, which would pass for a kind; callers
// check currentIndex first.
Transformation::Kind TransformWindow::ChosenTransform() const
{
    return static_cast<Transformation::Kind>(TMenu->currentData().toInt());
}

void TransformWindow::TMenu_Change()
{
    const bool reliability = TMenu->currentIndex() >= 0 && ChosenTransform() == Transformation::Kind::Reliability;
    CensoringText->setVisible(reliability);
    CensoringMenu->setVisible(reliability);
}

bool TransformWindow::Act()
{
    // With nothing to transform the sheet closes and no column is written.
    if (!DataSet || XMenu->currentIndex() < 0 || TMenu->currentIndex() < 0) return true;
    const int column = PopupPosition(XMenu);
    const Transformation::Kind transform = ChosenTransform();
    const QString heading = Transformation::Caption(transform) + u'(' + PopupText(XMenu) + u')';
    const QString what = QStringLiteral("Computing %1...").arg(heading);
    if (ChosenIsCategorical()) {
        // The popup gives a column number over variables of both kinds. It is translated into the
        // number among the categorical variables here, and among the numeric ones further down,
        // because the model's arrays and the named variables go by those.
        const int g = DataSet->Model().CategoricalOfColumn(column);
        const bool days = transform == Transformation::Kind::Days;
        // The lambda takes g and days by value instead of asking the popups, since it may run
        // beside the window thread, where controls must not be touched.
        ActBeside<std::optional<CellColumn>>(
            {{}, {g}}, what,
            [g, days](const DataModel& data) {
                return std::optional<CellColumn>(
                    CellColumn::FromTexts(days ? Transformation::Days(data, g) : Transformation::Codes(data, g)));
            },
            [this, heading](std::optional<CellColumn>& cells) { ColumnWriter::Write(*EditedData(), heading, std::move(cells)); });
        // False because ActBeside closes the sheet itself once the column is written; true would
        // close it before the work is done.
        return false;
    }
    // "Reliability" writes no cell: a column found keeps what it holds, a new one is empty.
    const int v = DataSet->Model().NumericOfColumn(column);
    ActBeside<std::optional<CellColumn>>(
        {{v}, {}}, what, [v, transform](const DataModel& data) { return Transformation::Numeric(data, v, transform); },
        [this, heading](std::optional<CellColumn>& cells) { ColumnWriter::Write(*EditedData(), heading, std::move(cells)); });
    return false;
}
