#include "analyses/StatsWindow.h"

#include "analyses/ReportBox.h"
#include "analyses/StatsTables.h"
#include "data/DataWindow.h"
#include "plot/ReportCopy.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <initializer_list>

namespace {

constexpr int Left = AnchoredLayout::Left;
constexpr int Top = AnchoredLayout::Top;
constexpr int Right = AnchoredLayout::Right;
constexpr int Bottom = AnchoredLayout::Bottom;

// A popup whose items stand, by place, for the values of an enumeration (in its order);
// fallback when nothing is selected.
template <class Enumeration>
Enumeration ItemOf(const QComboBox* menu, int items, Enumeration fallback)
{
    const int i = menu->currentIndex();
    return i >= 0 && i < items ? static_cast<Enumeration>(i) : fallback;
}

} // namespace

StatsWindow::StatsWindow(QWidget* parent) : ChildWindow(parent)
{
    setWindowTitle(QStringLiteral("Summary Statistics"));
    resize(430, 440);
    setMinimumSize(430, 320);
    setMaximumSize(32000, 32000);
    CreateControls();
    Open();
}

void StatsWindow::CreateControls()
{
    QFont small = font();
    // The small control font: 11 against the standard 13 points.
    if (small.pointSizeF() > 0) small.setPointSizeF(small.pointSizeF() * 11 / 13);

    auto popup = [this](const QStringList& items, int selected) {
        auto* menu = new QComboBox(this);
        menu->addItems(items);
        if (!items.isEmpty()) menu->setCurrentIndex(selected);
        return menu;
    };
    auto label = [this](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    VariableMenu = popup({}, 0);
    StaticText1 = label(QStringLiteral("Variable:"));
    StaticText2 = label(QStringLiteral("By:"));
    GroupMenu = popup({QStringLiteral("None")}, 0);
    StatsBox = new ReportBox(this);
    ProportionsMenu = popup({QStringLiteral("Total"), QStringLiteral("Variable"), QStringLiteral("Group")}, 0);
    ProportionsText = label(QStringLiteral("Calculate Within:"));
    ShowText = label(QStringLiteral("Show:"));
    ShowMenu = popup({QStringLiteral("Count"), QStringLiteral("Proportion"), QStringLiteral("Odds")}, 0);
    MethodMenu = popup({QStringLiteral("Covariance"), QStringLiteral("Pearson"), QStringLiteral("Spearman"),
                        QStringLiteral("Repeatability")},
                       1);
    for (QWidget* lower : std::initializer_list<QWidget*>{ProportionsMenu, ProportionsText, ShowText, ShowMenu, MethodMenu})
        lower->setFont(small);

    layout_.Place(VariableMenu, {83, 7, 108, 20}, Left | Top);
    layout_.Place(StaticText1, {10, 7, 61, 20}, Left | Top);
    layout_.Place(StaticText2, {239, 7, 61, 20}, Top | Right);
    layout_.Place(GroupMenu, {312, 7, 108, 20}, Top | Right);
    layout_.Place(StatsBox, {10, 39, 410, 317}, Left | Top | Right | Bottom);
    layout_.Place(ProportionsMenu, {312, 400, 108, 20}, Right | Bottom);
    layout_.Place(ProportionsText, {207, 400, 93, 20}, Right | Bottom);
    layout_.Place(ShowText, {207, 368, 93, 20}, Right | Bottom);
    layout_.Place(ShowMenu, {312, 368, 108, 20}, Right | Bottom);
    layout_.Place(MethodMenu, {20, 368, 108, 20}, Right | Bottom);

    // The handlers join once the initial selections are made, so that those run none.
    auto onChange = [this](QComboBox* menu, void (StatsWindow::*handler)()) {
        connect(menu, &QComboBox::currentIndexChanged, this, [this, handler] { (this->*handler)(); });
    };
    onChange(VariableMenu, &StatsWindow::VariableMenu_Change);
    onChange(GroupMenu, &StatsWindow::GroupMenu_Change);
    onChange(ProportionsMenu, &StatsWindow::ProportionsMenu_Change);
    onChange(ShowMenu, &StatsWindow::ShowMenu_Change);
    onChange(MethodMenu, &StatsWindow::MethodMenu_Change);
}

void StatsWindow::Open()
{
    if (!TakeFrontDataWindow()) {
        close();
        return;
    }
    Ready = false;
    DataSet->AddVariableMenu(VariableMenu);
    DataSet->AddVariableMenu(GroupMenu);
    UpdateMenus();
    Ready = true;
    ShowStatistics();
    AppServices::Current().ShowDocumentWindow(this);
}

Stats::Choice StatsWindow::CurrentChoice() const
{
    Stats::Choice choice;
    choice.Variable = VariableMenu->currentText();
    choice.NoBy = GroupMenu->currentIndex() < 1;
    if (!choice.NoBy) choice.By = GroupMenu->currentText();
    choice.ShowAs = ItemOf(ShowMenu, 3, Stats::Show::Count);
    choice.WithinAs = ItemOf(ProportionsMenu, 3, Stats::Within::Nothing);
    choice.Measure = ItemOf(MethodMenu, 4, Stats::Method::Pearson);
    return choice;
}

void StatsWindow::ShowStatistics()
{
    if (!Ready || !DataSet) return;
    StatsBox->Show(Stats::StatisticsTable(*DataSet, CurrentChoice()));
}

void StatsWindow::UpdateMenus()
{
    if (!DataSet) return;
    if (DataSet->IsCategorical(VariableMenu->currentText())) {
        ShowText->show();
        ShowMenu->show();
        const bool proportions = ShowMenu->currentIndex() != 0; // not "Count"
        ProportionsText->setVisible(proportions);
        ProportionsMenu->setVisible(proportions);
        MethodMenu->hide();
        return;
    }
    ShowMenu->hide();
    ProportionsText->hide();
    ProportionsMenu->hide();
    {
        // Every caller recomputes the table next.
        const QSignalBlocker quiet(ProportionsMenu);
        ProportionsMenu->setCurrentIndex(0);
    }
    ShowText->hide();
    MethodMenu->setVisible(GroupMenu->currentIndex() >= 1 && DataSet->IsContinuous(GroupMenu->currentText()));
}

void StatsWindow::RefillProportionsMenu()
{
    // Every caller recomputes the table next.
    const QSignalBlocker quiet(ProportionsMenu);
    ProportionsMenu->clear();
    ProportionsMenu->addItem(QStringLiteral("Total"));
    if (GroupMenu->currentIndex() >= 1) {
        ProportionsMenu->addItem(VariableMenu->currentText());
        ProportionsMenu->addItem(GroupMenu->currentText());
    }
    ProportionsMenu->setCurrentIndex(0);
}

void StatsWindow::VariableMenu_Change()
{
    UpdateMenus();
    RefillProportionsMenu();
    ShowStatistics();
}

void StatsWindow::GroupMenu_Change()
{
    Ready = false;
    RefillProportionsMenu();
    UpdateMenus();
    Ready = true;
    ShowStatistics();
}

void StatsWindow::ProportionsMenu_Change() { ShowStatistics(); }

void StatsWindow::ShowMenu_Change()
{
    UpdateMenus();
    ShowStatistics();
}

void StatsWindow::MethodMenu_Change() { ShowStatistics(); }

void StatsWindow::Event_Activate()
{
    ChildWindow::Event_Activate();
    if (TakeUpdateFlag()) UpdateMenus();
    ShowStatistics();
}

bool StatsWindow::MenuAction(const QString& item)
{
    if (item == u"FileClose") {
        close();
        return true;
    }
    if (item == u"EditCopy") {
        Graphs::CopyListBox(*StatsBox);
        return true;
    }
    return false;
}

void StatsWindow::EnableMenuItems(Enabler& enable)
{
    enable.Enable(QStringLiteral("FileClose"), true);
    enable.Enable(QStringLiteral("EditCopy"), true);
}

void StatsWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    layout_.Apply(size());
}
