/*
 * Turns the state of the popups into one table of statistics and shows only the display popups
 * that bear on it. A popup change first brings the other popups into line where they depend on it,
 * then ends in Refresh, which reads all of them into one Stats::Choice, starts the computation and
 * leaves the finished table to ShowTable. AllowPlot gates Refresh, and the proportions popup is
 * refilled with its signals blocked, so that one change by the user does not start several
 * computations. The same popup choices can be written out as JSON and taken back.
 */
#include "analyses/StatsWindow.h"

#include "analyses/ChoiceNames.h"
#include "analyses/StatsTables.h"
#include "data/DataSource.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/Popups.h"
#include "windowkit/ReportBox.h"
#include "windowkit/ReportMeasure.h"
#include "windowkit/SnapshotWork.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

StatsWindow::StatsWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Summary Statistics"), QSize(430, 440), QSize(430, 320),
                  Activation::Follows)
{
    VariableMenu = MakePopup();
    StaticText1 = MakeLabel(QStringLiteral("Variable:"));
    StaticText2 = MakeLabel(QStringLiteral("By:"));
    GroupMenu = MakePopup({QStringLiteral("None")});
    StatsBox = new ReportBox(this);
    ProportionsMenu = MakePopup({QStringLiteral("Total"), QStringLiteral("Variable"), QStringLiteral("Group")});
    ProportionsText = MakeLabel(QStringLiteral("Calculate Within:"));
    ShowText = MakeLabel(QStringLiteral("Show:"));
    ShowMenu = MakePopup({QStringLiteral("Count"), QStringLiteral("Proportion"), QStringLiteral("Odds")});
    MethodMenu = MakePopup({QStringLiteral("Covariance"), QStringLiteral("Pearson"), QStringLiteral("Spearman"),
                            QStringLiteral("Repeatability")},
                           1);

    Place(VariableMenu, {83, 7, 108, 20}, Left | Top);
    Place(StaticText1, {10, 7, 61, 20}, Left | Top);
    Place(StaticText2, {239, 7, 61, 20}, Top | Right);
    Place(GroupMenu, {312, 7, 108, 20}, Top | Right);
    // In the 430 by 440 layout the list ends at 39 + 317 = 356, which leaves room below it for the
    // two rows of display popups at 368 and 400.
    Place(StatsBox, {10, 39, 410, 317}, Left | Top | Right | Bottom);
    Place(ProportionsMenu, {312, 400, 108, 20}, Right | Bottom);
    Place(ProportionsText, {207, 400, 93, 20}, Right | Bottom);
    Place(ShowText, {207, 368, 93, 20}, Right | Bottom);
    Place(ShowMenu, {312, 368, 108, 20}, Right | Bottom);
    Place(MethodMenu, {20, 368, 108, 20}, Right | Bottom);
    CopyFrom(StatsBox);
    working_ = new BesideWork(this);
    ResultPlace::Mark(*StatsBox);

    // Connected only after every popup has its first items, so that filling them above runs no
    // slot. The proportions and method popups go straight to Refresh because no other control's
    // visibility depends on them.
    QObject::connect(VariableMenu, &QComboBox::currentIndexChanged, this, &StatsWindow::VariableMenu_Change);
    QObject::connect(GroupMenu, &QComboBox::currentIndexChanged, this, &StatsWindow::GroupMenu_Change);
    QObject::connect(ProportionsMenu, &QComboBox::currentIndexChanged, this, &StatsWindow::Refresh);
    QObject::connect(ShowMenu, &QComboBox::currentIndexChanged, this, &StatsWindow::ShowMenu_Change);
    QObject::connect(MethodMenu, &QComboBox::currentIndexChanged, this, &StatsWindow::Refresh);
}

void StatsWindow::FillPopups()
{
    DataSet->AddVariableMenu(VariableMenu);
    // The By popup already holds "None" from the constructor; it must stay the first item, since
    // CurrentChoice takes index 0 as no By variable.
    DataSet->AddVariableMenu(GroupMenu);
    UpdateMenus();
}

Stats::Choice StatsWindow::CurrentChoice() const
{
    Stats::Choice choice;
    choice.Variable = PopupPosition(VariableMenu);
    // Below 1 covers both "None" (index 0) and a popup without a selection (index -1); By then
    // keeps its default 0.
    choice.NoBy = GroupMenu->currentIndex() < 1;
    if (!choice.NoBy) choice.By = PopupPosition(GroupMenu);
    choice.ShowAs = ItemOf(ShowMenu, Stats::Show::Count);
    // Without a selection this falls back to Nothing, not Total, so that no proportion is shown
    // for a choice nobody made.
    choice.WithinAs = ItemOf(ProportionsMenu, Stats::Within::Nothing);
    choice.Measure = ItemOf(MethodMenu, Stats::Method::Pearson);
    return choice;
}

void StatsWindow::Refresh()
{
    // Whoever clears AllowPlot must call Refresh after restoring it, as GroupMenu_Change does: a
    // call held back here is not remembered.
    if (!AllowPlot || !DataSet) return;
    const Stats::Choice choice = CurrentChoice();
    const SnapshotWork::Variables named =
        SnapshotWork::OfColumns(DataSet->Model(), {choice.Variable, choice.NoBy ? 0 : choice.By});
    const QString what = QStringLiteral("Computing the statistics of %1...").arg(VariableMenu->currentText());
    // The computation captures the choice and the fonts by value and reads no control, so a popup
    // changed meanwhile cannot mix two choices in one table. Only the two callbacks after it use
    // the window.
    SnapshotWork::Start<ReportTable>(
        *working_, *DataSet, named.Numerics, named.Categoricals, what,
        [choice, fonts = StatsBox->Fonts()](const DataModel& data, BesideWork::Run&) {
            return ReportColumns::Measured(Stats::StatisticsTable(data, choice), fonts);
        },
        [this](ReportTable& table) { ShowTable(table); }, [this] { Refresh(); });
}

void StatsWindow::ShowTable(const ReportTable& table)
{
    // Measured beside, in the list's fonts: the list lays it out without measuring again.
    StatsBox->Show(table);
}

void StatsWindow::UpdateMenus()
{
    if (!DataSet) return;
    // The same test by column opens Stats::StatisticsTable, so the popups shown match the kind of
    // table computed.
    if (DataSet->Model().IsCategoricalColumn(PopupPosition(VariableMenu))) {
        ShowText->show();
        ShowMenu->show();
        // Proportion and Odds both need to know what they are taken within; a count does not.
        const bool proportions = ItemOf(ShowMenu, Stats::Show::Count) != Stats::Show::Count;
        ProportionsText->setVisible(proportions);
        ProportionsMenu->setVisible(proportions);
        MethodMenu->hide();
        return;
    }
    // The Show popup is hidden but keeps its selection, so Proportion is still chosen when a
    // categorical variable returns. The proportions popup goes back to Total instead.
    ShowMenu->hide();
    ProportionsText->hide();
    ProportionsMenu->hide();
    {
        // Every caller recomputes the table next.
        const QSignalBlocker quiet(ProportionsMenu);
        ProportionsMenu->setCurrentIndex(0);
    }
    ShowText->hide();
    // A method applies only to two continuous variables. The index is tested first so that "None"
    // is never looked up as a column.
    MethodMenu->setVisible(GroupMenu->currentIndex() >= 1 && DataSet->Model().IsContinuousColumn(PopupPosition(GroupMenu)));
}

void StatsWindow::RefillProportionsMenu()
{
    // Every caller recomputes the table next.
    const QSignalBlocker quiet(ProportionsMenu);
    ProportionsMenu->clear();
    // Each item carries its Stats::Within value, so a variable that is itself headed "Total" stays
    // distinct from this item. The values 0, 1 and 2 also equal the items' places.
    ProportionsMenu->addItem(QStringLiteral("Total"), static_cast<int>(Stats::Within::Total));
    if (GroupMenu->currentIndex() >= 1) {
        ProportionsMenu->addItem(VariableMenu->currentText(), static_cast<int>(Stats::Within::Variable));
        ProportionsMenu->addItem(GroupMenu->currentText(), static_cast<int>(Stats::Within::By));
    }
    // An earlier selection is dropped on purpose of the refill: after a change of either variable,
    // proportions start again from the whole table.
    ProportionsMenu->setCurrentIndex(0);
}

void StatsWindow::VariableMenu_Change()
{
    UpdateMenus();
    RefillProportionsMenu();
    Refresh();
}

void StatsWindow::GroupMenu_Change()
{
    // The old value is put back rather than true, so that a caller already holding refreshes back
    // keeps them held.
    const bool allowed = AllowPlot;
    AllowPlot = false;
    RefillProportionsMenu();
    UpdateMenus();
    AllowPlot = allowed;
    Refresh();
}

// Does not refill the proportions popup, so a selection there survives a switch from Odds to Count
// and back.
void StatsWindow::ShowMenu_Change()
{
    UpdateMenus();
    Refresh();
}

QJsonObject StatsWindow::Choices() const
{
    using namespace WindowChoices;
    // The display choices are kept by name rather than by index. An empty proportions popup is
    // written as Total here, whereas CurrentChoice reads it as Nothing.
    return {{QStringLiteral("variable"), Variable(VariableMenu)},
            {QStringLiteral("by"), Variable(GroupMenu)},
            {QStringLiteral("show"), NameOf(ChoiceNames::kShow, ItemOf(ShowMenu, Stats::Show::Count))},
            {QStringLiteral("within"), NameOf(ChoiceNames::kWithin, ItemOf(ProportionsMenu, Stats::Within::Total))},
            {QStringLiteral("method"), NameOf(ChoiceNames::kMethod, ItemOf(MethodMenu, Stats::Method::Pearson))}};
}

QStringList StatsWindow::TakeChoices(const QJsonObject& choices)
{
    using namespace ChoiceNames;
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    // The two variables come first because the refill below takes its items from them and selects
    // Total; a proportions choice taken before it would be lost.
    take.Variable("variable", VariableMenu);
    take.Variable("by", GroupMenu, QStringLiteral("By"));
    // The proportions popup names the two variables, as after a change of either.
    RefillProportionsMenu();
    take.Item("show", ShowMenu, kShow, QStringLiteral("display"));
    take.Item("within", ProportionsMenu, kWithin, QStringLiteral("proportions"));
    take.Item("method", MethodMenu, kMethod, QStringLiteral("association"));
    // Comes last because visibility depends on the variables and on Show; for a continuous
    // variable it also sets the proportions back to Total.
    UpdateMenus();
    return take.Unmet();
}
