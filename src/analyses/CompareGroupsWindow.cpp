/*
 * Compares a continuous variable across the levels of a group and fills five pages from a single
 * computation. CompareGroups copies the popups' settings into Options, Compare makes a Comparison
 * from the data and those options without touching the window, and ShowComparison puts it on the
 * pages. The fields vid, gid, Means and ResidualStandardDeviation change together with the pages,
 * so the residuals command finds the analysis that is showing. As one run serves all five pages,
 * turning to another page starts nothing.
 */
#include "analyses/CompareGroupsWindow.h"
#include "analyses/CategoricalChoice.h"

#include "analyses/ChoiceNames.h"
#include "analyses/OneWayAnalysis.h"
#include "analyses/PageControls.h"
#include "analyses/ResidualHandOver.h"
#include "analyses/ResultText.h"
#include "analyses/TwoSampleTests.h"
#include "analyses/TwoWayDisplay.h"
#include "data/DataSource.h"
#include "model/CountedExtraction.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "plot/ReportCopy.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/LevelPopup.h"
#include "windowkit/ManyLevelPopup.h"
#include "windowkit/Popups.h"
#include "windowkit/ReportBox.h"
#include "windowkit/ReportMeasure.h"
#include "windowkit/SnapshotWork.h"
#include "windowkit/WhyGreyed.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

using Arrays::At;

namespace {

// The method panel's pages, in tab order.
enum class Page { T, Anova, Intervals, Wilcoxon, KruskalWallis };

Page Shown(const QTabWidget* panel) { return ShownPage(panel, Page::KruskalWallis); }

// The names under which Choices writes the page showing and TakeChoices finds it again; they do
// not depend on the tabs' order or captions.
constexpr auto kPageNames = std::to_array<WindowChoices::Named<Page>>({{Page::T, "t"},
                                                                      {Page::Anova, "anova"},
                                                                      {Page::Intervals, "intervals"},
                                                                      {Page::Wilcoxon, "wilcoxon"},
                                                                      {Page::KruskalWallis, "kruskalWallis"}});

// Why a test of two groups has no result: the group has another number of levels.
QString NotTwoGroups(const QString& test, const QString& group, int levels)
{
    // The three values go into one arg call, which replaces the places in a single pass. In a
    // chain of calls a group named "%3" would have its own name replaced by the number of levels.
    return QStringLiteral("The %1 compares two groups; %2 has %3.").arg(test, group, QString::number(levels));
}

// The group's level labels in level order.
QStringList LevelLabels(const DataModel& data, int g)
{
    // Levels count from 1 but the list from 0, so level 1 is labels[0]. A group out of range gives
    // an empty list, and the loop stops at the shorter of the level count and the names held, so
    // the list can be shorter than the number of levels.
    QStringList labels;
    if (g < 1 || g > UBound(data.Group())) return labels;
    const auto& names = data.Group()[At(g)].Name;
    for (int i = 1; i <= data.Groups()[At(g)] && i <= UBound(names); ++i) labels << names[At(i)];
    return labels;
}

} // namespace

// What the comparisons are asked for, taken from the popups as they start.
struct CompareGroupsWindow::Options {
    // The options are copied whole into the computation, which may run beside the window, so a
    // popup changed meanwhile cannot alter a comparison already started.
    int Variable = 0;
    int Group = 0;
    QString GroupName;
    Inference::Degrees Degrees = Inference::Degrees::Minimum;
    Inference::Alternative Sides = Inference::Alternative::Less;
    // Stays 0 with any other number of levels, where no rank-sum test is made.
    int SumOf = 0; // the level whose ranks are summed, with two levels
    std::string SumLabel;
    Inference::Scoring Ties = Inference::Scoring::RankAveraging;
    Inference::Alternative RankSides = Inference::Alternative::Less;
    Inference::Comparisons Multiple = Inference::Comparisons::Tukey;
    double Alpha = 0.05;
    std::string Percentage;
    // The fonts of the two lists, for the tables to be measured where they are made: a list
    // of intervals of 2,000 levels holds two million rows.
    ReportColumns::ListFonts AnovaFonts, IntervalFonts;
};

// The pages' results, what they were computed for, and what the residuals need of the
// analysis of variance.
struct CompareGroupsWindow::Comparison {
    int Variable = 0;
    int Group = 0;
    // The number of levels at the time of the computation; ShowComparison decides from it, not
    // from the data as they are by then, whether the two-sample options apply.
    int Levels = 0;
    QString GroupName;
    QString T;
    std::optional<QString> RankSum; // none: the page keeps what it shows
    ReportTable Anova;
    QString RSquared;
    ReportTable Intervals;
    QString KruskalWallis;
    // Levels count from 1, so the one element is the unused place 0 and the vector holds no
    // level's mean yet.
    std::vector<double> Means{0.0};
    // Stays 0 when the analysis was not computed or gives no finite value.
    double ResidualStandardDeviation = 0;
};

CompareGroupsWindow::CompareGroupsWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Compare Groups"), QSize(430, 300), QSize(430, 300), Activation::Follows),
      EditsData(data)
{
    VariableMenu = MakePopup();
    StaticText1 = MakeLabel(QStringLiteral("Variable:"));
    GroupMenu = MakePopup();
    StaticText2 = MakeLabel(QStringLiteral("Group:"));
    MethodPanel = new QTabWidget(this);
    Place(StaticText1, {10, 7, 61, 20}, Left | Top);
    Place(VariableMenu, {83, 7, 108, 20}, Left | Top);
    Place(StaticText2, {239, 7, 61, 20}, Top | Right);
    Place(GroupMenu, {312, 7, 108, 20}, Top | Right);
    Place(MethodPanel, {10, 36, 410, 254}, Left | Top | Right | Bottom);

    // Each tab: its result above, its options in a form at the lower right.
    auto page = [this](const QString& caption) {
        auto* widget = new QWidget;
        AddPage(MethodPanel, widget, caption);
        return widget;
    };
    // Lays out a page's options as rows of label and popup. Both are made as the window's own and
    // are given to the page here, so that they show and hide with its tab without further code.
    auto options = [this](QWidget* widget, std::initializer_list<std::pair<const char*, QComboBox*>> rows) {
        auto* form = new QFormLayout;
        form->setFormAlignment(Qt::AlignRight | Qt::AlignBottom);
        for (const auto& [label, menu] : rows) {
            QLabel* text = MakeLabel(QString::fromLatin1(label));
            text->setParent(widget);
            menu->setParent(widget);
            form->addRow(text, menu);
        }
        return form;
    };
    const QStringList alternatives{QStringLiteral("Not equal"), QStringLiteral("Greater than"), QStringLiteral("Less than")};

    QWidget* t = page(QStringLiteral("t"));
    ResultsText = Inference::MakeResultText(t);
    DFMenu = MakePopup({QStringLiteral("Minimum"), QStringLiteral("Welch"), QStringLiteral("Pooled")}, 1);
    AlternativeMenu = MakePopup(alternatives);
    auto* tLayout = new QVBoxLayout(t);
    tLayout->addWidget(ResultsText, 1);
    tLayout->addWidget(MakeSeparator(t));
    tLayout->addLayout(options(t, {{"Degrees of Freedom:", DFMenu}, {"Alternative:", AlternativeMenu}}));

    QWidget* anova = page(QStringLiteral("ANOVA"));
    ANOVABox = new ReportBox(anova);
    RSText = new QLabel(QStringLiteral("R-Square:"), anova);
    auto* anovaLayout = new QVBoxLayout(anova);
    anovaLayout->addWidget(ANOVABox, 1);
    anovaLayout->addWidget(RSText);

    QWidget* ci = page(QStringLiteral("CI"));
    CIBox = new ReportBox(ci);
    MultipleMenu = MakePopup({QStringLiteral("Individual"), QStringLiteral("Bonferroni"), QStringLiteral("Tukey")});
    auto* ciLayout = new QVBoxLayout(ci);
    ciLayout->addWidget(CIBox, 1);
    ciLayout->addLayout(options(ci, {{"Comparisons:", MultipleMenu}}));

    QWidget* wilcoxon = page(QStringLiteral("Wilcoxon"));
    WilcoxonText = Inference::MakeResultText(wilcoxon);
    // Lists every level of the group, which may number hundreds of thousands.
    SumMenu = new ManyLevelPopup(this);
    LevelPopup::Adopt(SumMenu);
    TiesMenu = MakePopup({QStringLiteral("Rank Averaging"), QStringLiteral("Integer Scoring")});
    WAlternativeMenu = MakePopup(alternatives);
    auto* wLayout = new QVBoxLayout(wilcoxon);
    wLayout->addWidget(WilcoxonText, 1);
    wLayout->addWidget(MakeSeparator(wilcoxon));
    wLayout->addLayout(options(wilcoxon, {{"Sum Ranks of:", SumMenu},
                                          {"Handling Ties:", TiesMenu},
                                          {"Alternative Hypothesis:", WAlternativeMenu}}));

    QWidget* kw = page(QStringLiteral("Kruskal-Wallis"));
    KWText = Inference::MakeResultText(kw);
    (new QVBoxLayout(kw))->addWidget(KWText);
    // The panel's currentChanged is left unconnected on purpose: a comparison fills every page, so
    // there is nothing to compute when the tab changes.
    MethodPanel->setCurrentIndex(0);
    working_ = new BesideWork(this);
    ResultPlace::Mark(*MethodPanel);

    QObject::connect(VariableMenu, &QComboBox::currentIndexChanged, this, &CompareGroupsWindow::CompareGroups);
    // The rank-sum popup lists the levels of the group, so it is filled for the new group before
    // CompareGroups reads a level from it.
    QObject::connect(GroupMenu, &QComboBox::currentIndexChanged, this, [this] {
        FillSumMenu();
        CompareGroups();
    });
    for (QComboBox* option : {DFMenu, AlternativeMenu, SumMenu, TiesMenu, MultipleMenu, WAlternativeMenu})
        QObject::connect(option, &QComboBox::currentIndexChanged, this, &CompareGroupsWindow::CompareGroups);
}

void CompareGroupsWindow::FillPopups()
{
    DataSet->AddContinuousMenu(VariableMenu);
    {
        // The group popup's first item would fill the rank-sum popup through the change
        // signal, and it is filled below: once, for 500,000 levels 0.15 s.
        const QSignalBlocker quiet(GroupMenu);
        DataSet->AddNonIndexMenu(GroupMenu);
    }
    // Needed because the change signal that would have filled this popup was blocked above.
    FillSumMenu();
}


int CompareGroupsWindow::ChosenGroup() const
{
    const int g = PopupPosition(GroupMenu);
    // The popup's position is checked against the data as they are now, since variables may have
    // gone since the popup was filled; a position past the last one counts as no group.
    return DataSet && g >= 1 && g <= UBound(DataSet->Model().Groups()) ? g : 0;
}

void CompareGroupsWindow::FillSumMenu()
{
    const int g = ChosenGroup();
    LevelPopup::Fill(SumMenu, DataSet->Model(), g, LevelPopup::Levels(DataSet->Model(), g));
}

// Starts a comparison for the popups' present settings. It changes the pages itself just when
// there is nothing to compare; otherwise they wait for ShowComparison.
void CompareGroupsWindow::CompareGroups()
{
    if (!AllowPlot || !DataSet) return;
    int v = PopupPosition(VariableMenu);
    const int g = ChosenCategorical(DataSet, GroupMenu);
    // A position past the last continuous variable is treated as no choice, so the pages are
    // cleared below and the index does not reach the computation.
    if (v > UBound(DataSet->Model().ContinuousVariable())) v = 0;
    if (v == 0 || g == 0) {
        // No result stays under a variable that is gone: the pages are cleared, and the
        // table says why when the group is no longer categorical.
        working_->Cancel();
        // With both at 0 the residuals command opens nothing, and Means shrinks to its unused
        // place 0, so nothing is left of the analysis that was showing.
        vid = gid = 0;
        Means.assign(1, 0.0);
        ResidualStandardDeviation = 0;
        for (QLabel* text : {ResultsText, WilcoxonText, KWText}) text->clear();
        RSText->setText(QStringLiteral("R-Square:"));
        const QString gone = NotCategoricalNow(DataSet, GroupMenu);
        ANOVABox->Show(gone.isEmpty() ? ReportTable() : Stats::RefusedTable(gone));
        CIBox->Show(ReportTable());
        return;
    }

    // The levels may have changed order or number since the popup was filled: the label
    // shown must name the level whose ranks are summed.
    const DataModel& model = DataSet->Model();
    LevelPopup::Refill(SumMenu, model, g, LevelPopup::Levels(model, g));
    const bool two = model.Groups()[At(g)] == 2;

    // What the pages show, the two-sample options and the residuals' fields (vid, gid, Means)
    // follow the comparison when it shows (ShowComparison): until then, and after a Cancel,
    // they stay those of the comparison shown.
    using namespace Inference;
    Options options;
    options.Variable = v;
    options.Group = g;
    options.GroupName = PopupText(GroupMenu);
    options.Degrees = ItemOf(DFMenu, Degrees::Minimum);
    options.Sides = ItemOf(AlternativeMenu, Alternative::Less);
    // Asked for with two levels alone: Compare uses it just in that case, and otherwise SumOf
    // keeps its 0.
    if (two) options.SumOf = LevelPopup::Chosen(SumMenu, model, g, 2);
    // Read after the refill above, so that the label and the code in SumOf name the same level.
    options.SumLabel = PopupText(SumMenu).toStdString();
    options.Ties = ItemOf(TiesMenu, Scoring::RankAveraging);
    options.RankSides = ItemOf(WAlternativeMenu, Alternative::Less);
    options.Multiple = ItemOf(MultipleMenu, Comparisons::Tukey);
    options.Alpha = DataSet->ConfidenceAlpha();
    options.Percentage = DataSet->ConfidencePercentage().toStdString();
    options.AnovaFonts = ANOVABox->Fonts();
    options.IntervalFonts = CIBox->Fonts();
    // The computation captures the options by value and not the window; the window comes in again
    // when the result is shown. The last function is CompareGroups itself, which reads the popups
    // afresh and does not reuse these options.
    SnapshotWork::Start<Comparison>(
        *working_, *DataSet, {v}, {g}, QStringLiteral("Comparing the groups of %1...").arg(GroupMenu->currentText()),
        [options](const DataModel& data, BesideWork::Run&) { return Compare(data, options); },
        [this](Comparison& comparison) { ShowComparison(comparison); }, [this] { CompareGroups(); });
}

// Makes the results of all five pages from the data and the options alone. It reads no control and
// sets no field of the window, and has to stay so because it may run beside the window. The group
// must be a valid index, which CompareGroups sees to before it starts.
CompareGroupsWindow::Comparison CompareGroupsWindow::Compare(const DataModel& data, const Options& options)
{
    using namespace Inference;
    Comparison comparison;
    const int k = data.Groups()[At(options.Group)];
    comparison.Variable = options.Variable;
    comparison.Group = options.Group;
    comparison.Levels = k;
    comparison.GroupName = options.GroupName;
    // Each row stands for its count of observations (1 each without counts).
    CountedSamples samples = Extraction::CountedByLevel(data, options.Variable, options.Group, QString()).Samples;
    // The last levels may have no rows and then no sample. With k = 4 and samples up to 3, the
    // resize makes 5 places, 0 to 4, and level 4 gets an empty sample. Without it samples[2] below
    // could lie past the end.
    if (UBound(samples) < k) samples.resize(At(k) + 1);

    if (k == 2) {
        const QStringList labels = LevelLabels(data, options.Group);
        const TwoSampleT t = TwoSampleTTest(samples[1], samples[2], options.Degrees, options.Sides, options.Alpha);
        // The list counts from 0, so level 1 is value(0) and level 2 is value(1); value gives an
        // empty string where a label is missing, where an index would fail.
        comparison.T = QString::fromStdString(
            TwoSampleTText(t, labels.value(0).toStdString(), labels.value(1).toStdString(), options.Percentage));
        // When the t test refuses the samples no rank-sum test is made, and RankSum stays without
        // a value, which differs from an empty text: an empty text would clear the page.
        if (t.refused == TwoSampleT::Refusal::None) {
            const RankSum w = RankSumTest(samples[1], samples[2], options.SumOf, options.Ties, options.RankSides);
            comparison.RankSum = QString::fromStdString(RankSumText(w, options.SumLabel));
        }
    } else {
        // The two-sample pages then say why they have no result, while the analysis of variance
        // and what follows are computed for any number of levels.
        comparison.T = NotTwoGroups(QStringLiteral("t test"), options.GroupName, k);
        comparison.RankSum = NotTwoGroups(QStringLiteral("rank-sum test"), options.GroupName, k);
    }

    const OneWayAnova anova = OneWayAnalysis(samples);
    comparison.Means = anova.means;
    // The column count is set inside the function called on the spot, so that the table is
    // complete before its columns are measured.
    comparison.Anova = ReportColumns::Measured([&] {
        ReportTable table = AnovaTable(anova, options.GroupName);
        table.ColumnCount = 6;
        return table;
    }(), options.AnovaFonts);
    comparison.RSquared = RSquaredText(anova);
    // A table of too many pairs names no level: the labels of 500,000 levels are not copied.
    const QStringList labels = PairsOf(anova.m) > MaxPairs ? QStringList() : LevelLabels(data, options.Group);
    comparison.Intervals = IntervalTable(anova, labels, options.Multiple, options.Alpha);
    // A table that brings its own column count keeps its own layout; the four columns are for one
    // that leaves it open.
    if (!comparison.Intervals.ColumnCount) {
        comparison.Intervals.ColumnCount = 4;
        comparison.Intervals.ColumnWidths = QStringLiteral("40%,20%,40%,20");
    }
    // Measured here because of the length the list can reach: 2,000 levels make 2,000 x 1,999 / 2
    // = 1,999,000 pairs, too many to measure in the window without holding it up.
    comparison.Intervals = ReportColumns::Measured(std::move(comparison.Intervals), options.IntervalFonts);
    // Leaves KruskalWallis empty, which clears its page, and the residual standard deviation at 0.
    // The tables and the R-squared text made above are still shown.
    if (!anova.computed) return comparison;
    // The root of a negative mean square or of one that is not a number is not finite, so the 0
    // stays in place and no such value reaches the residuals dialog.
    if (std::isfinite(std::sqrt(anova.MSE))) comparison.ResidualStandardDeviation = std::sqrt(anova.MSE);
    comparison.KruskalWallis = QString::fromStdString(KruskalWallisText(KruskalWallisTest(samples)));
    return comparison;
}

// Puts a finished comparison on the pages and takes over its variable, group, means and standard
// deviation in the same step. Setting one without the others would let the residuals be taken
// about the means of a different analysis.
void CompareGroupsWindow::ShowComparison(const Comparison& comparison)
{
    using namespace Inference;
    vid = comparison.Variable;
    gid = comparison.Group;
    const bool two = comparison.Levels == 2;
    // An empty reason leaves the options enabled; any other greys them and explains why. For a
    // group of three levels called Site it ends "Site has 3 levels". The popup of multiple
    // comparisons is not in the list below, since the intervals do not need two groups.
    const QString needsTwo = two ? QString()
                                 : QStringLiteral("The two-sample tests need 2 groups: %1 has %2 levels")
                                       .arg(comparison.GroupName, QString::number(comparison.Levels));
    for (QComboBox* option : {SumMenu, DFMenu, AlternativeMenu, TiesMenu, WAlternativeMenu}) WhyGreyed::Set(*option, needsTwo);
    // With another number of levels the t page would hold just the reason it has no result, so the
    // panel turns to the analysis of variance. A user on the Wilcoxon page stays there and reads
    // its reason.
    if (!two && Shown(MethodPanel) == Page::T) MethodPanel->setCurrentIndex(static_cast<int>(Page::Anova));
    ShowResultOrClear(ResultsText, comparison.T);
    // Without a value the page is left alone; an empty text would clear it.
    if (comparison.RankSum) ShowResultOrClear(WilcoxonText, *comparison.RankSum);
    Means = comparison.Means;
    ResidualStandardDeviation = comparison.ResidualStandardDeviation;
    ANOVABox->Show(comparison.Anova);
    RSText->setText(comparison.RSquared);
    CIBox->Show(comparison.Intervals);
    ShowResultOrClear(KWText, comparison.KruskalWallis);
}

bool CompareGroupsWindow::OwnMenuAction(Command command)
{
    if (command == Command::EditResiduals) {
        // The model is the mean of each level.
        if (vid > 0 && gid > 0 && Shown(MethodPanel) != Page::Wilcoxon && !working_->Running())
            Residuals::OpenDialog(*this, *EditedData(), Residuals::AboutLevelMeans(DataSet->Model(), vid, gid, Means),
                                  ResidualStandardDeviation);
        return true;
    }
    if (command != Command::EditCopy) return false;
    // Collects what the page showing displays. The ANOVA page adds the R-squared line, which
    // stands in a label outside the table, and the intervals are headed by the confidence level
    // and the kind of comparison, which are set outside their table.
    QString text;
    switch (Shown(MethodPanel)) {
    case Page::T: text = Graphs::StaticText(*ResultsText); break;
    case Page::Anova: text = Graphs::ListBoxString(*ANOVABox) + RSText->text() + QStringLiteral("\n"); break;
    case Page::Intervals:
        text = QStringLiteral("Confidence Level: ") + DataSet->ConfidencePercentage() + QStringLiteral(" ") +
               MultipleMenu->currentText() + QStringLiteral("\n") + CIBox->TableText();
        break;
    case Page::Wilcoxon: text = Graphs::StaticText(*WilcoxonText); break;
    case Page::KruskalWallis: text = Graphs::StaticText(*KWText); break;
    }
    QGuiApplication::clipboard()->setText(text);
    return true;
}

void CompareGroupsWindow::EnableOwnMenuItems(Enabler& enable)
{
    enable.Enable(Command::EditCopy, true);
    // The residuals are of the analysis showing: none while its successor is computed.
    enable.Enable(Command::EditResiduals, Shown(MethodPanel) != Page::Wilcoxon && !working_->Running());
}

// Takes the settings from the popups, so they can run ahead of the comparison showing while a new
// one is computed. The options of all the pages are kept, with the modes by name and not by their
// place in a popup.
QJsonObject CompareGroupsWindow::Choices() const
{
    using namespace WindowChoices;
    using namespace ChoiceNames;
    using namespace Inference;
    return {{QStringLiteral("variable"), Variable(VariableMenu)},
            {QStringLiteral("group"), Variable(GroupMenu)},
            {QStringLiteral("page"), NameOf(kPageNames, Shown(MethodPanel))},
            {QStringLiteral("degrees"), NameOf(kDegrees, ItemOf(DFMenu, Degrees::Welch))},
            {QStringLiteral("alternative"), NameOf(kAlternative, ItemOf(AlternativeMenu, Alternative::NotEqual))},
            {QStringLiteral("comparisons"), NameOf(kComparisons, ItemOf(MultipleMenu, Comparisons::Individual))},
            {QStringLiteral("rankSumOf"), Level(SumMenu)},
            {QStringLiteral("ties"), NameOf(kScoring, ItemOf(TiesMenu, Scoring::RankAveraging))},
            {QStringLiteral("rankSumAlternative"),
             NameOf(kAlternative, ItemOf(WAlternativeMenu, Alternative::NotEqual))}};
}

QStringList CompareGroupsWindow::TakeChoices(const QJsonObject& choices)
{
    using namespace ChoiceNames;
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    // The variable and the group come first, and the rank-sum popup is filled for that group
    // before its level is looked for; otherwise the level would be sought among those of the
    // previous group.
    take.Variable("variable", VariableMenu);
    take.Variable("group", GroupMenu, QStringLiteral("group"));
    FillSumMenu();
    take.Level("rankSumOf", SumMenu, QStringLiteral("rank-sum"));
    take.Item("degrees", DFMenu, kDegrees, QStringLiteral("degrees of freedom"));
    take.Item("alternative", AlternativeMenu, kAlternative, QStringLiteral("alternative"));
    take.Item("comparisons", MultipleMenu, kComparisons, QStringLiteral("comparisons"));
    take.Item("ties", TiesMenu, kScoring, QStringLiteral("handling of ties"));
    take.Item("rankSumAlternative", WAlternativeMenu, kAlternative, QStringLiteral("alternative"));
    take.Page("page", MethodPanel, kPageNames, QStringLiteral("page"));
    return take.Unmet();
}
