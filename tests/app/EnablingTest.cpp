/*
 * Checks which menu items are enabled, checked or greyed, first from the rules alone and then in
 * the running menus. The MenuEnablingRules tests hand MenuEnabling::Rules a hand-made set of
 * counts, or none for no front data window, and look up the states it returns by item name. The
 * Enabling tests run on AppHarness instead: they paste or open tables, switch windows and dispatch
 * commands, then read the actions themselves. Both groups use the same item names and reason
 * sentences, so a change to the rules' wording or needs shows up in each.
 */
#include "AppHarness.h"

#include "app/MenuEnabling.h"

#include <QMenu>
#include <QStatusBar>
#include <QTest>

#include <map>

namespace {

using MenuEnabling::FrontCounts;

// Indexes the rule states by item name. The tests look names up with at(), which throws for an
// unknown name, so a renamed or dropped item fails its test instead of passing as disabled.
std::map<std::string, bool> enabledByRules(const std::optional<FrontCounts>& front, bool clipboard = false)
{
    std::map<std::string, bool> states;
    for (const auto& s : MenuEnabling::Rules({front, clipboard})) states[s.Name] = s.Enabled;
    return states;
}

// The arguments run continuous, categorical, possibly continuous, non-index, rows. The lists of
// convertible column names are left as constructed; tests that need them fill them in afterwards.
FrontCounts counts(int c, int k, int p, int n, int rows)
{
    FrontCounts f;
    f.Continuous = c;
    f.Categorical = k;
    f.PossiblyContinuous = p;
    f.NonIndex = n;
    f.Observations = rows;
    f.ConfidencePercent = 95;
    return f;
}

// Items named in neither list are not checked for that case, so each list holds the items whose
// state the counts are meant to decide.
struct Case {
    const char* what;
    FrontCounts front;
    std::vector<const char*> on;
    std::vector<const char*> off;
};

} // namespace

TEST(MenuEnablingRules, FollowTheFrontDataWindowsCounts)
{
    // Neighbouring cases differ in the one count that matters. An identifier-like column counts as
    // categorical but not as non-index, so counts(0, 1, 0, 0, 12) enables EditSlice yet leaves
    // VisualiseBarChart off. With two continuous columns and 0 rows VisualiseScatterplot stays on
    // while EditSample, which needs observations, goes off.
    const Case cases[] = {
        {"only an identifier-like text column",
         counts(0, 1, 0, 0, 12),
         {"EditSlice", "EditOrder", "EditSample", "SummariseStatistics", "LearnSamplingVariability", "LearnLargeNumbers"},
         {"VisualiseBarChart", "AnalyseCategorical", "AnalyseLogisticRegression", "VisualisePolygonPlot", "EditSplit",
          "EditTypes"}},
        {"one numeric column that may serve as categories",
         counts(1, 0, 1, 0, 5),
         {"EditTypes", "EditSplit", "EditTransform", "VisualisePolygonPlot", "AnalyseRegression", "SummarisePCA"},
         {"EditSlice", "EditOrder", "EditDifference", "VisualiseScatterplot"}},
        {"headings without rows",
         counts(2, 1, 0, 1, 0),
         {"VisualiseScatterplot", "EditDifference"},
         {"EditSample", "SummariseStatistics", "LearnSamplingVariability", "LearnLargeNumbers"}},
        {"two continuous and one non-index categorical",
         counts(2, 1, 0, 1, 6),
         {"VisualiseScatterplot", "VisualiseTimePlot", "EditDifference", "VisualiseQuantilePlot", "VisualiseEffectsPlot",
          "AnalyseCompareGroups", "VisualiseLogisticPlot"},
         {"VisualiseScatterPlot3D", "AnalyseChiSquare", "SummariseCorrespondence", "AnalyseTwoWayANOVA"}},
        {"three continuous and two non-index categorical",
         counts(3, 2, 0, 2, 6),
         {"VisualiseScatterPlot3D", "AnalyseChiSquare", "SummariseCorrespondence", "AnalyseTwoWayANOVA"},
         {"EditCopyLegend", "EditTypes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto states = enabledByRules(c.front);
        for (const char* name : c.on) EXPECT_TRUE(states.at(name)) << name;
        for (const char* name : c.off) EXPECT_FALSE(states.at(name)) << name;
        // The confidence menu depends on there being a front data window, not on what it holds, so
        // it is on even in the case without rows.
        EXPECT_TRUE(states.at("EditConfidence"));
    }
}

TEST(MenuEnablingRules, WithoutDataEveryDataItemIsOffAndTheLearnItemsOn)
{
    auto states = enabledByRules(std::nullopt, true);
    // Runs over everything Rules returns, not a chosen list: a new item must either be off without
    // data or be added to the exceptions below.
    for (const auto& [name, on] : states) {
        // rfind with position 0 tests for a prefix. Two Learn items are left out of the exception
        // because they draw on the front window's rows, as the zero-row case above shows.
        const bool alwaysOn = name == "FileOpen" || name == "AppleAboutTavrin" || name == "EditPaste" ||
                              (name.rfind("Learn", 0) == 0 && name != "LearnSamplingVariability" &&
                               name != "LearnLargeNumbers");
        EXPECT_EQ(on, alwaysOn) << name;
    }
    EXPECT_FALSE(enabledByRules(std::nullopt, false).at("EditPaste"));
}

TEST(MenuEnablingRules, CheckTheConfidenceLevelInForce)
{
    FrontCounts f = counts(1, 0, 0, 0, 1);
    f.ConfidencePercent = 99;
    // Checked has three states: true, false, and empty for an item that carries no checkmark at
    // all.
    std::map<std::string, std::optional<bool>> checked;
    for (const auto& s : MenuEnabling::Rules({f, false})) checked[s.Name] = s.Checked;
    // An empty optional equals neither true nor false, so these comparisons also fail if a
    // confidence item vanishes from the rules or loses its checkmark.
    EXPECT_EQ(checked["Confidence"], false);
    EXPECT_EQ(checked["Confidence1"], false);
    EXPECT_EQ(checked["Confidence2"], true);
    EXPECT_FALSE(checked["EditSample"].has_value());
}

using Enabling = AppHarness;

TEST_F(Enabling, FollowsTheFrontDataWindow)
{
    // Name is identifier-like (more than ten rows, all distinct); Group has two levels.
    QString text = QStringLiteral("Name\tGroup\tX\tY\n");
    // Odd rows get group a and even rows b, so Group repeats its values while Name never does.
    for (int i = 1; i <= 12; ++i)
        text += QStringLiteral("n%1\t%2\t%3\t%4\n").arg(i).arg(i % 2 ? "a" : "b").arg(i * 1.5).arg(i * i);
    DataWindow* first = PasteTable(text);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Enabled("EditSlice"));
    EXPECT_TRUE(Enabled("EditConfidence"));
    EXPECT_TRUE(Enabled("Confidence"));
    EXPECT_FALSE(Enabled("EditCopyLegend"));
    // The data window's own items come from its own enabling.
    EXPECT_TRUE(Enabled("FileClose"));
    EXPECT_TRUE(Enabled("EditCopy"));
    // A command that the rules allow but whose window is not part of the program stays off.
    EXPECT_EQ(Enabled("SummariseStatistics"), app.HasHandler(QStringLiteral("SummariseStatistics")));

    // A second window holding one numeric column: no categorical variable, so no Slice.
    PasteTable(QStringLiteral("Only\n1\n"));
    EXPECT_FALSE(Enabled("EditSlice"));
    EXPECT_TRUE(Enabled("EditConfidence"));
    // Back to the first window.
    frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    // Reads the action without a call to RefreshMenus here: activating the window must itself have
    // brought the item up to date.
    EXPECT_TRUE(Item("EditSlice").isEnabled());
}

TEST_F(Enabling, ConfidenceItemsCarryTheFrontWindowsCheckmark)
{
    DataWindow* first = PasteTable(QStringLiteral("X\n1\n2\n"));
    app.RefreshMenus();
    EXPECT_TRUE(Item("Confidence1").isChecked());
    EXPECT_FALSE(Item("Confidence").isChecked());
    app.Dispatch(QStringLiteral("Confidence2"));
    EXPECT_EQ(first->ConfidencePercentage(), QStringLiteral("99%"));
    // No refresh comes between the dispatch and this line, so the command has to move the
    // checkmark itself.
    EXPECT_TRUE(Item("Confidence2").isChecked());
    EXPECT_FALSE(Item("Confidence1").isChecked());
    // Another data window in front: its own level is checked.
    PasteTable(QStringLiteral("Y\n1\n"));
    app.RefreshMenus();
    EXPECT_TRUE(Item("Confidence1").isChecked());
    EXPECT_FALSE(Item("Confidence2").isChecked());
    app.Dispatch(QStringLiteral("Confidence"));
    EXPECT_EQ(Front()->ConfidencePercentage(), QStringLiteral("90%"));
    // The level belongs to the window: setting 90% in the second leaves the first at 99%.
    EXPECT_EQ(first->ConfidencePercentage(), QStringLiteral("99%"));
}

// Why a greyed item is greyed: the first need the front data window falls short of, with
// what Edit > Types could do about it; an enabled item has no reason.
TEST(MenuEnablingRules, AGreyedItemSaysWhatItNeeds)
{
    // Two continuous columns and no categorical one, so AnalyseRegression is enabled while the
    // categorical commands are not. The names below appear in the reason in the order given here.
    FrontCounts codes = counts(2, 0, 3, 0, 189);
    codes.CanBeCategorical = {"low", "smoke", "race"};
    // One categorical column that is not non-index, and no names that could be converted: the
    // reason then explains identifiers instead of pointing to Edit > Types.
    FrontCounts identifiers = counts(1, 1, 0, 0, 20);
    FrontCounts typed = counts(0, 1, 1, 1, 5);
    typed.CanBeContinuous = {"dose"};
    struct Reason {
        const char* what;
        std::optional<FrontCounts> front;
        const char* item;
        const char* reason; // "" for an enabled item
    };
    const Reason cases[] = {
        {"0/1 codes", codes, "AnalyseCategorical", "Needs a categorical variable: Edit > Types can make low, smoke and race categorical"},
        {"0/1 codes", codes, "AnalyseTwoWayANOVA", "Needs 2 categorical variables: Edit > Types can make low, smoke and race categorical"},
        {"0/1 codes", codes, "AnalyseRegression", ""},
        {"0/1 codes", codes, "EditTypes", ""},
        {"an identifier only", identifiers, "AnalyseCategorical",
         "Needs a categorical variable (a text variable with a different value in nearly every row is an identifier, not a category)"},
        {"a code made categorical", typed, "AnalyseContinuous", "Needs a continuous variable: Edit > Types can make dose continuous"},
        {"headings without rows", counts(2, 1, 0, 1, 0), "SummariseStatistics", "Needs observations: the data set has no rows"},
        {"no data", std::nullopt, "AnalyseRegression", "Needs a data set: open one with File > Open"},
        {"no data", std::nullopt, "EditPaste", "The clipboard holds no text to paste"},
        {"no window", std::nullopt, "FileSaveSession",
         "Needs a window to keep: open a data set with File > Open, or a demonstration from Learn"},
    };
    for (const Reason& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + c.item);
        // The clipboard is passed as empty, which the EditPaste case relies on for its reason.
        for (const auto& s : MenuEnabling::Rules({c.front, false}))
            if (s.Name == c.item) {
                EXPECT_EQ(s.Reason, c.reason);
                // Holds the two fields together: an item is enabled exactly when its reason is
                // empty.
                EXPECT_EQ(s.Enabled, s.Reason.empty());
            }
    }
    // Five names and more: the first three and how many more.
    codes.CanBeCategorical = {"a", "b", "c", "d", "e"};
    for (const auto& s : MenuEnabling::Rules({codes, false}))
        if (s.Name == "AnalyseCategorical")
            EXPECT_EQ(s.Reason, "Needs a categorical variable: Edit > Types can make a, b, c and 2 more categorical");
}

// birthwt's categories are 0/1 and 1-3 codes: each greyed Analyze command says, as its
// tooltip and its status text, that Edit > Types can make them categorical, and says
// nothing once it is enabled. Hovering over a greyed item puts its reason in the status bar.
TEST_F(Enabling, GreyedAnalyzeCommandsNameTheCodesTypesCanMakeCategorical)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/edit/birthwt.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    OpenFile(QStringLiteral("birthwt.txt"), file.readAll());
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    const char* analyze[] = {"AnalyseCategorical", "AnalyseChiSquare", "AnalyseContinuous", "AnalyseCompareGroups",
                             "AnalyseTwoWayANOVA", "AnalyseRegression", "AnalyseMultipleRegression",
                             "AnalyseLogisticRegression"};
    // Refreshes the menus, then collects the status text of the greyed commands. Enabled ones are
    // left out, so comparing the whole map checks both which commands are greyed and what each
    // says. The checks inside are EXPECT because a fatal ASSERT cannot be used in a function that
    // returns a value.
    auto reasons = [&] {
        std::map<std::string, QString> greyed;
        app.RefreshMenus();
        for (const char* name : analyze) {
            QAction& item = Item(name);
            // Comparing two booleans tests both directions: an enabled item must show its caption,
            // and a greyed one must show something else.
            EXPECT_EQ(item.toolTip() == item.text(), item.isEnabled()) << name; // Qt's own tooltip is the caption
            EXPECT_EQ(item.statusTip().isEmpty(), item.isEnabled()) << name;
            if (!item.isEnabled()) greyed[name] = item.statusTip();
        }
        return greyed;
    };
    const QString needsOne = QStringLiteral("Needs a categorical variable: Edit > Types can make low, smoke, race and 1 more categorical");
    const QString needsTwo = QStringLiteral("Needs 2 categorical variables: Edit > Types can make low, smoke, race and 1 more categorical");
    // The outer parentheses keep the macro from splitting the map at its commas. The three
    // commands missing from it, AnalyseContinuous, AnalyseRegression and
    // AnalyseMultipleRegression, must therefore be enabled.
    EXPECT_EQ(reasons(), (std::map<std::string, QString>{{"AnalyseCategorical", needsOne},
                                                         {"AnalyseChiSquare", needsTwo},
                                                         {"AnalyseCompareGroups", needsOne},
                                                         {"AnalyseTwoWayANOVA", needsTwo},
                                                         {"AnalyseLogisticRegression", needsOne}}));
    EXPECT_EQ(Item("AnalyseChiSquare").toolTip(), needsTwo);

    // The status bar shows the reason of the greyed item under the pointer.
    QMenu* menu = nullptr;
    // An action does not know its menu directly; it lists the objects it was added to, and the
    // cast picks out the menu among them.
    for (QObject* object : Item("AnalyseChiSquare").associatedObjects())
        if (auto* holder = qobject_cast<QMenu*>(object)) menu = holder;
    ASSERT_NE(menu, nullptr);
    // popup returns at once, unlike exec, so the test can go on to move the mouse. Events are
    // processed first so that the menu is on screen before the item's position is used.
    menu->popup(frame.mapToGlobal(QPoint(20, 20)));
    QCoreApplication::processEvents();
    QTest::mouseMove(menu, menu->actionGeometry(&Item("AnalyseChiSquare")).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.statusBar()->currentMessage(), needsTwo);
    menu->hide();

    // low made categorical: the commands that need one category are enabled and say nothing.
    ASSERT_TRUE(data->TreatColumnAs(1, true));
    data->TypesChanged();
    // With low converted, three of the four candidates remain, so all are named and the "and 1
    // more" ending disappears.
    const QString stillTwo = QStringLiteral("Needs 2 categorical variables: Edit > Types can make smoke, race and age categorical");
    EXPECT_EQ(reasons(), (std::map<std::string, QString>{{"AnalyseChiSquare", stillTwo}, {"AnalyseTwoWayANOVA", stillTwo}}));
}
