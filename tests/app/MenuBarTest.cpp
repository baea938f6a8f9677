/*
 * Checks the menu bar while no data window is open: its captions and their order, its shortcuts,
 * which items are enabled, and whether the command table, the enabling rules and the bar agree on
 * names. The tests read the bar's actions through frame.Bar() and the harness's Item, drive the
 * application with Dispatch or a clipboard change, and judge the outcome by the enabled flags, the
 * document count, the beeps and the messages. An enabled flag keeps its value until something
 * refreshes it, so a test that reads one directly depends on what last refreshed the menus.
 */
#include "AppHarness.h"

#include "app/CommandTable.h"
#include "app/MenuEnabling.h"

#include <QMenu>
#include <QSet>

namespace {

// The caption of every entry of a menu in order ("-" for a separator).
QStringList captions(QMenu* menu)
{
    QStringList list;
    // A submenu counts as one entry under its own title: "Open Recent" and "Confidence" appear in
    // their parent's list by caption, and their contents take a call of their own.
    for (QAction* action : menu->actions()) list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

// Object names of the enabled entries, in the order NamedItems gives them. It reads the flags as
// they stand and refreshes nothing, so the caller runs RefreshMenus first.
QStringList namesOfEnabled(Menu& bar)
{
    QStringList names;
    // The bar's own actions are the menu titles, such as File. They are passed over, so that the
    // result names only entries inside the menus.
    for (QAction* action : bar.NamedItems())
        if (action->isEnabled() && !bar.actions().contains(action)) names << action->objectName();
    return names;
}

} // namespace

using MenuBar = AppHarness;

TEST_F(MenuBar, StartsWithTheFullBarAndNoWindow)
{
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(Front(), nullptr);
    Menu& bar = *frame.Bar();
    QStringList menus;
    for (QAction* action : bar.actions()) menus << action->text();
    EXPECT_EQ(menus, (QStringList{"File", "Edit", "Visualize", "Summarize", "Analyze", "Learn"}));

    // Submenus are found by object name, not by caption. Whole lists are compared, so an entry
    // added, moved or renamed, or a separator shifted, fails here until the expected list is
    // changed with it.
    EXPECT_EQ(captions(bar.Submenu("UntitledMenu20")),
              (QStringList{"Open...", "Open Recent", "Close", "-", "Save", "Save As...", "Save Session...", "-", "Quit"}));
    EXPECT_TRUE(bar.Submenu("FileOpenRecent")->isEmpty());
    EXPECT_EQ(captions(bar.Submenu("UntitledMenu13")),
              (QStringList{"Undo", "Redo", "-", "Copy", "Copy Legend", "Paste", "-", "Insert Row(s)", "Delete Row(s)", "Insert Column",
                           "Delete Column(s)", "-", "Slice", "Colour", "Confidence", "-", "Sample...",
                           "Split...", "-", "Types...", "Order...", "Counts...", "-", "Combine...", "Transform...", "Residuals...",
                           "-", "Swap Axes"}));
    EXPECT_EQ(captions(bar.Submenu("EditConfidence")), (QStringList{"90%", "95%", "99%"}));
    EXPECT_TRUE(bar.Submenu("EditColour")->isEmpty());
    EXPECT_EQ(captions(bar.Submenu("UntitledMenu9")),
              (QStringList{"Univariate Plots", "Bivariate Plots", "Two-Sample Plots", "-", "Trivariate Plots",
                           "Multivariate Plots", "Factor Plots", "-", "Categorical Plots", "Logistic Plot", "-",
                           "Time Plot", "Circular Plot"}));
    EXPECT_EQ(captions(bar.Submenu("UntitledMenu7")),
              (QStringList{"Statistics", "-", "Principal Components", "Correspondence"}));
    EXPECT_EQ(captions(bar.Submenu("UntitledMenu4")),
              (QStringList{"Categorical", "Two-Way Tables", "-", "Continuous", "Compare Groups", "Two-Way ANOVA", "-",
                           "Regression", "Multiple Regression", "Logistic Regression"}));
    EXPECT_EQ(captions(bar.Submenu("UntitledMenu0")),
              (QStringList{"Discrete Distributions", "Continuous Distributions", "Calculate Probabilities", "-",
                           "Random Numbers", "Noise", "-", "Sampling Variability", "Large Numbers", "-",
                           "Correlation", "Least-Squares", "Least-Squares Outliers", "-", "Power",
                           "About Tavrin..."}));

    // Every name is held once.
    QSet<QString> seen;
    for (QAction* action : bar.NamedItems()) EXPECT_FALSE(seen.contains(action->objectName())) << action->objectName().toStdString();
    for (QAction* action : bar.NamedItems()) seen.insert(action->objectName());
}

TEST_F(MenuBar, OpeningMaximisesTheFrameAndNothingElse)
{
    app.Event_Open();
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(Front(), nullptr);
}

// Covers the items listed and no others: an item missing from the table may gain or lose a
// shortcut without failing here.
TEST_F(MenuBar, ShortcutsAreTheMenuCommandKeyWithOneKey)
{
    const std::pair<const char*, const char*> shortcuts[] = {
        {"FileOpen", "Ctrl+O"},        {"FileClose", "Ctrl+W"},          {"FileSave", "Ctrl+S"},
        {"EditUndo", "Ctrl+Z"},        {"EditRedo", "Ctrl+Shift+Z"},
        {"FileQuit", "Ctrl+Q"},        {"EditCopy", "Ctrl+C"},           {"EditPaste", "Ctrl+V"},
        {"EditSlice", "Ctrl+L"},       {"EditSample", "Ctrl+R"},         {"EditTypes", "Ctrl+T"},
        {"EditResiduals", "Ctrl+D"},   {"EditSwapAxes", "Ctrl+A"},       {"VisualisePolygonPlot", "Ctrl+1"},
        {"VisualiseScatterplot", "Ctrl+2"}, {"VisualiseScatterPlot3D", "Ctrl+3"}, {"VisualiseStarPlot", "Ctrl+4"},
        {"VisualiseEffectsPlot", "Ctrl+5"}, {"VisualiseBarChart", "Ctrl+6"}, {"VisualiseLogisticPlot", "Ctrl+7"},
        {"VisualiseTimePlot", "Ctrl+8"}, {"SummariseStatistics", "Ctrl+0"}, {"VisualiseQuantilePlot", ""},
        {"VisualiseCircularPlot", ""}, {"FileSaveAs", ""},          {"AppleAboutTavrin", ""},
    };
    // PortableText gives the same spelling on every platform and in every language, so the
    // expected strings can be plain literals. The name is printed because one expectation serves
    // every row.
    for (const auto& [name, keys] : shortcuts)
        EXPECT_EQ(Item(name).shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(keys)) << name;
}

TEST_F(MenuBar, WithoutDataOnlyTheCommandsThatNeedNoneAreEnabled)
{
    app.RefreshMenus();
    QStringList expected{"FileOpen", "FileQuit", "LearnDistributions", "LearnContinuousDistributions",
                         "LearnDiscreteProbability", "LearnRandomNumbers", "LearnNoise", "LearnCorrelation",
                         "LearnLeastSquares", "LearnLSOutliers", "LearnPower", "AppleAboutTavrin"};
    // The demonstrations stand disabled until their windows are part of the program.
    QStringList enabled = namesOfEnabled(*frame.Bar());
    // This checks one direction only: whatever is enabled must be expected, but an expected item
    // may be disabled. LearnNoise passes either way, while an enabled EditSlice would fail. The
    // two loops below name items that must be enabled and items that must not.
    for (const QString& name : enabled) EXPECT_TRUE(expected.contains(name)) << name.toStdString();
    for (const char* name : {"FileOpen", "FileQuit", "AppleAboutTavrin"}) EXPECT_TRUE(Item(name).isEnabled()) << name;
    for (const char* name : {"FileOpenRecent", "EditPaste", "EditSlice", "EditOrder", "EditConfidence", "Confidence1",
                             "LearnSamplingVariability", "LearnLargeNumbers", "FileClose", "EditCopy"})
        EXPECT_FALSE(Item(name).isEnabled()) << name;

    // Paste follows the clipboard, and a command whose item is disabled does not run.
    SetClipboard(QStringLiteral("x\n1\n"));
    EXPECT_TRUE(Enabled("EditPaste"));
    // The clipboard is emptied before the dispatches below, since with the table still on it
    // EditPaste would be enabled and the dispatch would no longer test a disabled item.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(Enabled("EditPaste"));
    app.Dispatch(QStringLiteral("EditPaste"));
    app.Dispatch(QStringLiteral("EditSlice"));
    // A disabled command is dropped in silence: no beep, no window and no message.
    EXPECT_EQ(beeper.Count, 0);
    EXPECT_EQ(Documents(), 0);
    EXPECT_TRUE(messages.Sentences.empty());
}

TEST_F(MenuBar, RefreshesWhenAMenuOpensAndWhenTheClipboardChanges)
{
    EXPECT_FALSE(Item("EditPaste").isEnabled());
    // Nothing here calls RefreshMenus or lets events run before the next check, so the clipboard's
    // change must itself refresh the item, within this call. A refresh queued for later would
    // fail.
    QGuiApplication::clipboard()->setText(QStringLiteral("x\n1\n"));
    EXPECT_TRUE(Item("EditPaste").isEnabled());
    // Makes the flag stale by hand. The clipboard does not change again, so only the menu's
    // aboutToShow, emitted below without showing the menu, can enable the item again.
    Item("EditPaste").setEnabled(false);
    emit frame.Bar()->Submenu("UntitledMenu13")->aboutToShow();
    EXPECT_TRUE(Item("EditPaste").isEnabled());
}

// The bar, the enabling rules and the dispatch are made from one command table: a name in
// a rule or a record that the bar lacks would never be reached, and a command item of the
// bar that nothing serves would stay disabled for ever.
TEST_F(MenuBar, LayoutEnablingAndCommandTablesNameTheSameItems)
{
    QSet<QString> layout;
    QSet<QString> commands;
    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        layout << QString::fromLatin1(entry.name);
        // Entries of other kinds go into the layout only, so the last loop does not ask for
        // anything to serve them.
        if (entry.kind == CommandTable::Kind::Item || entry.kind == CommandTable::Kind::Choice)
            commands << QString::fromLatin1(entry.name);
    }
    auto known = [&layout](const std::string& name) { return layout.contains(QString::fromStdString(name)); };

    // The rules are taken both without a front window and with one whose counts are the defaults.
    // Only the names they give are checked, not the states.
    for (const bool withData : {false, true}) {
        std::optional<MenuEnabling::FrontCounts> front;
        if (withData) front = MenuEnabling::FrontCounts{};
        for (const MenuEnabling::ItemState& state : MenuEnabling::Rules({front, true}))
            EXPECT_TRUE(known(state.Name)) << state.Name;
    }
    QSet<QString> served;
    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        const CommandTable::Effect& does = entry.does;
        // An entry whose effect opens a window or a sheet counts as served by the table itself.
        if (std::holds_alternative<CommandTable::OpensChild>(does) ||
            std::holds_alternative<CommandTable::OpensIndependent>(does) ||
            std::holds_alternative<CommandTable::OpensSheet>(does))
            served << QString::fromLatin1(entry.name);
        if (std::holds_alternative<CommandTable::SetsConfidence>(does)) {
            served << QString::fromLatin1(entry.name);
            EXPECT_EQ(Item(entry.name).text(), QString::fromLatin1(entry.caption));
        }
    }
    for (const QString& name : served) EXPECT_TRUE(layout.contains(name)) << name.toStdString();

    // Every command of the bar is served by a command table, by the application's own
    // handlers or by the windows' own handlers.
    const QSet<QString> windowItems{"FileClose", "FileSave", "FileSaveAs", "EditCopy", "EditResiduals", "EditSwapAxes"};
    // The names in windowItems, and FileQuit, are accepted as written, without asking any window
    // for a handler. A new command that only a window handles must be added to that set, or it
    // fails here by name.
    for (const QString& name : commands)
        EXPECT_TRUE(served.contains(name) || app.HasHandler(name) || windowItems.contains(name) || name == u"FileQuit")
            << name.toStdString();
}
