/*
 * Keeps the response and group popups, the level popups that depend on them and one page of
 * results in step. A change of variable refills its level popup and then calls ShowResults, which
 * copies the controls into plain values and starts the computation of the page showing through
 * Compute. That computation works from the data and the copied values, and its result goes to a
 * show function that fills the report box or a label. The level popups have entries just for
 * variables of two levels, so the order is refill, then read, then compute.
 */
#include "analyses/ChiSquareWindow.h"

#include "analyses/CategoricalChoice.h"
#include "analyses/ChoiceNames.h"
#include "analyses/PageControls.h"
#include "analyses/RatioReport.h"
#include "analyses/ResultText.h"
#include "analyses/TwoProportions.h"
#include "analyses/TwoWayChiSquare.h"
#include "data/DataSource.h"
#include "numerics/Arrays.h"
#include "platform/Platform.h"
#include "plot/ReportCopy.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/LevelPopup.h"
#include "windowkit/Popups.h"
#include "windowkit/ReportBox.h"
#include "windowkit/ReportMeasure.h"
#include "windowkit/ReportTable.h"
#include "windowkit/SnapshotWork.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

using Arrays::At;

namespace {

// The method panel's pages, in tab order.
enum class Page { ChiSquare, Proportion, Ratio };

Page Shown(const QTabWidget* panel) { return ShownPage(panel, Page::ChiSquare); }

// Choices writes these names and TakeChoices looks them up, so a page is kept by name and not by
// its tab position or caption.
constexpr auto kPageNames = std::to_array<WindowChoices::Named<Page>>({
    {Page::ChiSquare, "chiSquare"}, {Page::Proportion, "proportion"}, {Page::Ratio, "ratio"}});

// The word that, typed while the relative risk shows, earns a word of thanks.
const QString kWord = QStringLiteral("counted");

// A label centres its text vertically by default; a report of several lines has to start at the
// top. The placeholder text stands until a result replaces or clears it.
QLabel* ReportText(QWidget* parent)
{
    auto* text = new QLabel(QStringLiteral("Label:"), parent);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return text;
}

} // namespace

// The signals are connected last: filling the fixed popups and adding the tabs changes current
// items, and a handler run then would meet controls, or working_, not yet made.
ChiSquareWindow::ChiSquareWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Two-Way Tables"), QSize(430, 330), QSize(430, 330), Activation::Follows)
{
    RowText = MakeLabel(QStringLiteral("Response:"));
    RowMenu = MakePopup();
    ColumnText = MakeLabel(QStringLiteral("Group:"));
    ColumnMenu = MakePopup();
    ShowText = MakeLabel(QStringLiteral("Success:"));
    ShowMenu = MakePopup();
    MethodPanel = new QTabWidget(this);
    for (const char* tab : {"Chi-Square", "Proportion", "Ratio"}) AddPage(MethodPanel, new QWidget, QString::fromLatin1(tab));
    // The page controls are the window's own, placed over the panel by window coordinates;
    // the panel's selection shows or hides them.
    StatsBox = new ReportBox(this);
    StatsBox->setShowGrid(false);
    StatsBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ZText = ReportText(this);
    Separator2 = MakeSeparator();
    StaticText4 = MakeLabel(QStringLiteral("Standard Error Calculation:"));
    SEMenu = MakePopup({QStringLiteral("Separate"), QStringLiteral("Pooled")});
    AlternativeText = MakeLabel(QStringLiteral("Alternative Hypothesis:"));
    AlternativeMenu =
        MakePopup({QStringLiteral("Not equal"), QStringLiteral("Greater than"), QStringLiteral("Less than")});
    ORText = ReportText(this);
    Separator1 = MakeSeparator();
    StaticText1 = MakeLabel(QStringLiteral("Ratio:"));
    RatioMenu = MakePopup({QStringLiteral("Odds Ratio"), QStringLiteral("Relative Risk")});
    StaticText6 = MakeLabel(QStringLiteral("Numerator:"));
    NumeratorMenu = MakePopup();

    // Controls of different pages share places: SEMenu and RatioMenu both sit at 302, 256 and
    // AlternativeMenu and NumeratorMenu both at 302, 288. This works because ShowPageControls
    // shows one page's set at a time, so a control added here must be added there too.
    Place(RowText, {5, 7, 80, 20}, Left | Top);
    Place(RowMenu, {97, 7, 108, 20}, Left | Top);
    Place(ColumnText, {5, 35, 80, 20}, Left | Top);
    Place(ColumnMenu, {97, 35, 108, 20}, Left | Top);
    Place(ShowText, {219, 7, 80, 20}, Top | Right);
    Place(ShowMenu, {309, 7, 108, 20}, Top | Right);
    Place(MethodPanel, {13, 67, 404, 249}, Left | Top | Right | Bottom);
    Place(StatsBox, {20, 107, 390, 203}, Left | Top | Right | Bottom);
    Place(ZText, {20, 103, 390, 132}, 0);
    Place(Separator2, {20, 240, 390, 4}, Left | Right | Bottom);
    Place(StaticText4, {128, 256, 162, 20}, Right | Bottom);
    Place(SEMenu, {302, 256, 108, 20}, Right | Bottom);
    Place(AlternativeText, {128, 288, 162, 20}, Right | Bottom);
    Place(AlternativeMenu, {302, 288, 108, 20}, Right | Bottom);
    Place(ORText, {20, 103, 390, 134}, 0);
    Place(Separator1, {20, 240, 390, 2}, Left | Right | Bottom);
    Place(StaticText1, {207, 256, 83, 20}, Right | Bottom);
    Place(RatioMenu, {302, 256, 108, 20}, Right | Bottom);
    Place(StaticText6, {207, 288, 83, 20}, Right | Bottom);
    Place(NumeratorMenu, {302, 288, 108, 20}, Right | Bottom);
    // Called by hand once, since currentChanged is not connected yet and the controls of all three
    // pages would otherwise lie over one another.
    ShowPageControls();
    working_ = new BesideWork(this);
    ResultPlace::Mark(*MethodPanel);

    // The two variable popups have handlers of their own because their level popups must be
    // refilled before the computation. The options below change no other control and go straight
    // to ShowResults.
    QObject::connect(RowMenu, &QComboBox::currentIndexChanged, this, &ChiSquareWindow::RowMenu_Change);
    QObject::connect(ColumnMenu, &QComboBox::currentIndexChanged, this, &ChiSquareWindow::ColumnMenu_Change);
    QObject::connect(MethodPanel, &QTabWidget::currentChanged, this, &ChiSquareWindow::MethodPanel_Change);
    for (QComboBox* option : {ShowMenu, SEMenu, AlternativeMenu, NumeratorMenu, RatioMenu})
        QObject::connect(option, &QComboBox::currentIndexChanged, this, &ChiSquareWindow::ShowResults);
}

void ChiSquareWindow::FillPopups()
{
    DataSet->AddNonIndexMenu(RowMenu);
    DataSet->AddNonIndexMenu(ColumnMenu);
    // Moves the group popup on from the response's item, so that the window need not open with a
    // variable tabulated against itself.
    ColumnMenu->setCurrentIndex(Graphs::NextItem(*RowMenu));
    typed_.clear();
}

int ChiSquareWindow::Chosen(const QComboBox* menu) const { return ChosenCategorical(DataSet, menu); }

int ChiSquareWindow::ListedLevels(const QComboBox* variable) const
{
    // The number is how many levels the popup is to list, so there is no middle way: a variable of
    // 2 levels gives 2, one of 3 levels gives 0 and an empty popup. Filling, refilling and reading
    // a level popup all pass through here and so agree on the number.
    return LevelPopup::Levels(DataSet->Model(), Chosen(variable)) == 2 ? 2 : 0;
}

void ChiSquareWindow::FillLevels(const QComboBox* variable, QComboBox* levels)
{
    // One recompute follows the refill.
    LevelPopup::Fill(levels, DataSet->Model(), Chosen(variable), ListedLevels(variable));
}

int ChiSquareWindow::ChosenLevel(const QComboBox* variable, const QComboBox* levels) const
{
    return LevelPopup::Chosen(levels, DataSet->Model(), Chosen(variable), ListedLevels(variable));
}

void ChiSquareWindow::Refresh()
{
    if (!AllowPlot || !DataSet) return;
    // Both level popups are brought up to date before ShowResults reads level codes from them; the
    // other way round, the codes would be those of the data before the change.
    LevelPopup::Refill(ShowMenu, DataSet->Model(), Chosen(RowMenu), ListedLevels(RowMenu));
    LevelPopup::Refill(NumeratorMenu, DataSet->Model(), Chosen(ColumnMenu), ListedLevels(ColumnMenu));
    ShowResults();
}

void ChiSquareWindow::RowMenu_Change()
{
    // The success popup belongs to the response variable, so it is refilled before ShowResults
    // asks it for a level. ColumnMenu_Change does the same for the numerator and the group.
    FillLevels(RowMenu, ShowMenu);
    ShowResults();
}

void ChiSquareWindow::ColumnMenu_Change()
{
    FillLevels(ColumnMenu, NumeratorMenu);
    ShowResults();
}

// The success label and popup serve two pages, Proportion and Ratio, so they are hidden on
// Chi-Square alone; the other controls belong to one page each.
void ChiSquareWindow::ShowPageControls()
{
    const Page page = Shown(MethodPanel);
    ShowText->setVisible(page != Page::ChiSquare);
    ShowMenu->setVisible(page != Page::ChiSquare);
    StatsBox->setVisible(page == Page::ChiSquare);
    for (QWidget* control : std::initializer_list<QWidget*>{ZText, Separator2, StaticText4, SEMenu, AlternativeText,
                                                            AlternativeMenu})
        control->setVisible(page == Page::Proportion);
    for (QWidget* control :
         std::initializer_list<QWidget*>{ORText, Separator1, StaticText1, RatioMenu, StaticText6, NumeratorMenu})
        control->setVisible(page == Page::Ratio);
}

void ChiSquareWindow::MethodPanel_Change()
{
    ShowPageControls();
    ShowResults();
}

// Starts the computation of the page showing and of no other, which is why a change of page has to
// come back here. The controls are read now and captured by value, because the computation may run
// beside the window while the user goes on changing them.
void ChiSquareWindow::ShowResults()
{
    if (!AllowPlot || !DataSet) return;
    const int response = Chosen(RowMenu), group = Chosen(ColumnMenu);
    switch (Shown(MethodPanel)) {
    case Page::ChiSquare:
        // The fonts are copied into the computation so that the table's columns are measured where
        // the table is made and not in the window afterwards.
        Compute<ReportTable>(
            [response, group, fonts = StatsBox->Fonts()](const DataModel& data) {
                return ReportColumns::Measured(TwoWay::ChiSquareTable(data, response, group), fonts);
            },
            [this](ReportTable& table) { ShowChiSquare(table); });
        return;
    case Page::Proportion: {
        TwoWay::ProportionsChoice choice;
        // The popup's level is turned into the code it has in the data now; 0 means that none is
        // chosen, as when the response has three levels and the popup is empty.
        choice.Success = ChosenLevel(RowMenu, ShowMenu);
        choice.Error = ItemOf(SEMenu, TwoWay::TestError::Separate);
        choice.Sides = ItemOf(AlternativeMenu, Categorical::Alternative::NotEqual);
        choice.Alpha = DataSet->ConfidenceAlpha();
        choice.Percentage = DataSet->ConfidencePercentage();
        ShowTwoByTwo(*ZText, [choice](const TwoWay::TwoByTwo& table) { return TwoWay::TwoProportionReport(table, choice); });
        return;
    }
    case Page::Ratio: {
        TwoWay::RatioChoice choice;
        choice.Kind = ItemOf(RatioMenu, TwoWay::Ratio::Odds);
        choice.Event = ChosenLevel(RowMenu, ShowMenu);
        choice.Numerator = ChosenLevel(ColumnMenu, NumeratorMenu);
        choice.Alpha = DataSet->ConfidenceAlpha();
        choice.Percentage = DataSet->ConfidencePercentage();
        ShowTwoByTwo(*ORText, [choice](const TwoWay::TwoByTwo& table) { return TwoWay::RatioText(table, choice); });
        return;
    }
    }
}

// The label is captured by reference and used when the result arrives, possibly after this call
// has returned. That holds because callers pass one of the window's own labels, not a local
// object.
void ChiSquareWindow::ShowTwoByTwo(QLabel& text, std::function<QString(const TwoWay::TwoByTwo&)> report)
{
    const int response = Chosen(RowMenu), group = Chosen(ColumnMenu);
    Compute<QString>(
        [response, group, report = std::move(report)](const DataModel& data) {
            const auto table = TwoWay::TwoByTwoTable(data, response, group);
            // Variables that make no two-by-two table give an empty string, which clears the
            // label, so no earlier report stays under the new choice.
            return table ? report(*table) : QString();
        },
        [&text](QString& shown) { Inference::ShowResultOrClear(&text, shown); });
}

// Both pages' kinds of result, a table and a string, come through here. The empty list stands
// where CompareGroupsWindow passes its continuous variable: a two-way table needs just the two
// categorical ones. The last function is ShowResults and not this computation, so running it reads
// the controls afresh.
template <class Result>
void ChiSquareWindow::Compute(std::function<Result(const DataModel&)> compute, std::function<void(Result&)> show)
{
    SnapshotWork::Start<Result>(
        *working_, *DataSet, {}, {Chosen(RowMenu), Chosen(ColumnMenu)},
        QStringLiteral("Tabulating %1 by %2...").arg(RowMenu->currentText(), ColumnMenu->currentText()),
        [compute = std::move(compute)](const DataModel& data, BesideWork::Run&) { return compute(data); }, std::move(show),
        [this] { ShowResults(); });
}

void ChiSquareWindow::ShowChiSquare(const ReportTable& table)
{
    StatsBox->Show(table);
    if (!table.ColumnCount) return; // the scroll bar stays as the last full table set it
    // The first column holds the labels and has its own width. A table of 4 columns therefore
    // needs LabelWidth plus 3 times ColumnWidth, and the scroll bar appears when the box is
    // narrower than that.
    const int needed = TwoWay::LabelWidth + TwoWay::ColumnWidth * (*table.ColumnCount - 1);
    StatsBox->setHorizontalScrollBarPolicy(StatsBox->width() < needed ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAlwaysOff);
}

// Follows what is typed while the relative risk shows. Keys that give no text, such as the arrows,
// leave the typed word as it is.
void ChiSquareWindow::keyPressEvent(QKeyEvent* event)
{
    if (Shown(MethodPanel) == Page::Ratio && ItemOf(RatioMenu, TwoWay::Ratio::Odds) == TwoWay::Ratio::Risk &&
        !event->text().isEmpty()) {
        // Keeps the last seven characters, so the word is found wherever it begins: "xcounte" and
        // then "d" make "xcounted", cut to "counted". The next character pushes the "c" out, and
        // the message does not repeat until the word is typed again.
        typed_ = (typed_ + event->text()).right(kWord.size());
        if (typed_ == kWord)
            Platform::ShowMessage("Thank you for counting so carefully.");
    }
    ChildWindow::keyPressEvent(event); // the key is never consumed here
}

// Returning false says that the command was not handled here; Copy is handled on each of the three
// pages and takes what the page showing displays.
bool ChiSquareWindow::OwnMenuAction(Command command)
{
    if (command != Command::EditCopy) return false;
    switch (Shown(MethodPanel)) {
    case Page::ChiSquare:
        StatsBox->Copy();
        break;
    case Page::Proportion:
        Graphs::CopyStaticText(*ZText);
        break;
    case Page::Ratio:
        Graphs::CopyStaticText(*ORText);
        break;
    }
    return true;
}

void ChiSquareWindow::EnableOwnMenuItems(Enabler& enable) { enable.Enable(Command::EditCopy, true); }

// Reads the controls and not the result showing, so the choices are complete even while a
// computation is still running. The options of pages not showing are included as well.
QJsonObject ChiSquareWindow::Choices() const
{
    using namespace WindowChoices;
    using namespace ChoiceNames;
    return {{QStringLiteral("response"), Variable(RowMenu)},
            {QStringLiteral("group"), Variable(ColumnMenu)},
            {QStringLiteral("page"), NameOf(kPageNames, Shown(MethodPanel))},
            {QStringLiteral("success"), Level(ShowMenu)},
            {QStringLiteral("standardError"), NameOf(kTestError, ItemOf(SEMenu, TwoWay::TestError::Separate))},
            {QStringLiteral("alternative"),
             NameOf(kProportionAlternative, ItemOf(AlternativeMenu, Categorical::Alternative::NotEqual))},
            {QStringLiteral("ratio"), NameOf(kRatio, ItemOf(RatioMenu, TwoWay::Ratio::Odds))},
            {QStringLiteral("numerator"), Level(NumeratorMenu)}};
}

QStringList ChiSquareWindow::TakeChoices(const QJsonObject& choices)
{
    using namespace ChoiceNames;
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    // The order matters: the variables are taken first, then the level popups are filled for them,
    // and then the levels are looked for in those lists. A level taken earlier would be sought
    // among the levels of the previous variable.
    take.Variable("response", RowMenu, QStringLiteral("response"));
    take.Variable("group", ColumnMenu, QStringLiteral("group"));
    FillLevels(RowMenu, ShowMenu);
    FillLevels(ColumnMenu, NumeratorMenu);
    take.Level("success", ShowMenu, QStringLiteral("success"));
    take.Level("numerator", NumeratorMenu, QStringLiteral("numerator"));
    take.Item("standardError", SEMenu, kTestError, QStringLiteral("standard error"));
    take.Item("alternative", AlternativeMenu, kProportionAlternative, QStringLiteral("alternative"));
    take.Item("ratio", RatioMenu, kRatio, QStringLiteral("ratio"));
    take.Page("page", MethodPanel, kPageNames, QStringLiteral("page"));
    return take.Unmet();
}
