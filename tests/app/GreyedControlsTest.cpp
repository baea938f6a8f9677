// A control that a window greys says why, as its tooltip and in the frame's status bar while
// the pointer is over it, and says nothing once it can be used again: every window the
// menus open, on every page, and the noise window under each colour.
#include "AppHarness.h"
#include "WindowSweep.h"

#include <QComboBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <set>
#include <string>

namespace {

// x holds one value only, g three levels and t two.
const char* const kData = "y\tx\tg\tt\n"
                          "3.1\t2\ta\tu\n4.7\t2\tb\tv\n2.2\t2\tc\tu\n5.9\t2\ta\tv\n"
                          "4.4\t2\tb\tu\n6.3\t2\tc\tv\n5.1\t2\ta\tu\n7.8\t2\tb\tv\n";

class GreyedControls : public AppHarness {
protected:
    // The reasons the window's greyed controls in view give, each once. A greyed control
    // that gives none, or a status text other than its tooltip, fails here.
    std::set<std::string> Reasons(QWidget& window, const std::string& where)
    {
        std::set<std::string> reasons;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            // Greyed by the window itself (not only as part of a greyed parent), and in view.
            if (!control->testAttribute(Qt::WA_ForceDisabled) || !control->isVisible()) continue;
            const std::string said = control->toolTip().toStdString();
            EXPECT_FALSE(said.empty()) << where << ": a greyed " << control->metaObject()->className() << " says nothing";
            EXPECT_EQ(control->statusTip().toStdString(), said) << where;
            if (!said.empty()) reasons.insert(said);
        }
        return reasons;
    }
    // The window the command opened, or null.
    QWidget* Open(const char* command)
    {
        const QSet<QWidget*> before = Sweep::Windows();
        app.RefreshMenus();
        app.Dispatch(QString::fromLatin1(command));
        Sweep::Settle();
        for (QWidget* made : Sweep::Windows())
            if (!before.contains(made)) return made;
        return nullptr;
    }
};

const std::string kTwoGroups = "The two-sample tests need 2 groups: g has 3 levels";
const std::string kAddTerm = "Select one row to add its square, or two rows to add their interaction";
// The reason names x as the plot transforms it: the walk tries every transform of x.
std::set<std::string> FlatX()
{
    std::set<std::string> reasons;
    for (const char* x : {"x", "Ln(x)", "Log10(x)", "Exp(x)", "Exp10(x)", "Reciprocal(x)", "Square Root(x)", "Square(x)",
                          "Cube Root(x)", "Cube(x)"})
        reasons.insert(std::string("Needs x values that differ: every value of ") + x + " is the same");
    return reasons;
}

TEST_F(GreyedControls, EveryGreyedControlInEveryWindowSaysWhy)
{
    DataWindow* data = ShowData(std::make_unique<DataWindow>());
    data->ImportData(QString::fromLatin1(kData));
    // The reasons shown on some page of these windows; every other window greys nothing here
    // or says why as the walk checks.
    const std::map<std::string, std::set<std::string>> expected = {
        {"Compare Groups", {kTwoGroups}},
        {"Multiple Regression", {kAddTerm}},
        {"Logistic Regression", {kAddTerm}},
        {"Bivariate Plots", FlatX()},
    };
    std::map<std::string, std::set<std::string>> seen;
    for (const CommandTable::Entry* entry : Sweep::WindowCommands()) {
        app.ChangeFrontDataWindow(data);
        const QSet<QWidget*> before = Sweep::Windows();
        QWidget* window = Open(entry->name);
        if (!window) continue;
        QPointer<QWidget> alive(window);
        auto step = [&](const std::function<void()>& act, const std::string& = {}) {
            act();
            Sweep::Settle();
            if (!alive) return;
            const std::set<std::string> reasons = Reasons(*window, entry->caption);
            seen[entry->caption].insert(reasons.begin(), reasons.end());
        };
        step([] {}, "open");
        Sweep::ShowEveryPage(*window, step);
        Sweep::CloseNew(before);
    }
    for (const auto& [caption, reasons] : expected) EXPECT_EQ(seen[caption], reasons) << caption;
}

// The reason is in the status bar while the pointer is over the greyed control, and gone
// with the rule that greyed it: the groups popup set to t, of two levels, lets the
// two-sample options be used, and they say nothing.
TEST_F(GreyedControls, TheStatusBarSaysWhyAndTheReasonGoesWithTheRule)
{
    DataWindow* data = ShowData(std::make_unique<DataWindow>());
    data->ImportData(QString::fromLatin1(kData));
    QWidget* window = Open("AnalyseCompareGroups");
    ASSERT_NE(window, nullptr);
    auto tabs = window->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    QComboBox* greyed = nullptr;
    for (int page = 0; !greyed && page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        Sweep::Settle();
        for (QComboBox* popup : window->findChildren<QComboBox*>())
            if (!popup->isEnabled() && popup->isVisible()) greyed = popup;
    }
    ASSERT_NE(greyed, nullptr);
    QTest::mouseMove(greyed, greyed->rect().center());
    Sweep::Settle();
    EXPECT_EQ(frame.statusBar()->currentMessage().toStdString(), kTwoGroups);

    QComboBox* groups = nullptr;
    for (QComboBox* popup : window->findChildren<QComboBox*>())
        if (popup->currentText() == u"g" && popup->findText(QStringLiteral("t")) >= 0) groups = popup;
    ASSERT_NE(groups, nullptr);
    groups->setCurrentIndex(groups->findText(QStringLiteral("t")));
    Sweep::Settle();
    EXPECT_TRUE(greyed->isEnabled());
    EXPECT_TRUE(greyed->toolTip().isEmpty());
    EXPECT_TRUE(greyed->statusTip().isEmpty());
}

// Brown noise greys "Use Dice" and says why; White and Pink let it be ticked again.
TEST_F(GreyedControls, TheNoiseWindowSaysWhyBrownNoiseTakesNoDice)
{
    app.RefreshMenus();
    app.Dispatch(QStringLiteral("LearnNoise"));
    Sweep::Settle();
    QMdiSubWindow* shown = frame.Area()->activeSubWindow();
    ASSERT_NE(shown, nullptr);
    QWidget* window = shown->widget();
    ASSERT_NE(window, nullptr);
    QComboBox* colours = nullptr;
    for (QComboBox* popup : window->findChildren<QComboBox*>())
        if (popup->findText(QStringLiteral("Brown")) >= 0) colours = popup;
    ASSERT_NE(colours, nullptr);
    for (const char* colour : {"Brown", "White", "Brown", "Pink"}) {
        colours->setCurrentIndex(colours->findText(QString::fromLatin1(colour)));
        Sweep::Settle();
        const std::set<std::string> brown = {
            "Brown noise chooses for itself: its Discrete walk always throws dice, its Continuous walk never does"};
        EXPECT_EQ(Reasons(*window, colour), std::string_view(colour) == "Brown" ? brown : std::set<std::string>{}) << colour;
    }
}

} // namespace
