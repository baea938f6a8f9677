// Two categorical variables whose headings differ only in letter case, g (a, b, c) and
// G (x, y), are two variables in every window the menus open: each popup reaches the
// variable it shows. The same data with the two columns swapped is the reference: a window
// that reaches its variables by position shows the same output on both files for the same
// choices, while one that finds a variable by its text meets a different namesake first in
// each file.
#include "AppHarness.h"
#include "WindowCopies.h"
#include "WindowSweep.h"

#include "demos/LargeWindow.h"
#include "plot/PlotClass.h"


#include <QComboBox>
#include <QImage>
#include <QMimeData>
#include <QTabWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

// Rows counted by hand: g has 3 of each level; G has 4 x and 5 y.
const char* const kGFirst = "g\tG\tN\tM\n"
                            "a\tx\t1.2\t3.1\nb\ty\t2.5\t2.2\nc\ty\t3.1\t4.8\n"
                            "a\tx\t4.7\t1.9\nb\ty\t5.3\t6.4\nc\tx\t6.8\t5.5\n"
                            "a\ty\t7.2\t7.7\nb\tx\t8.9\t6.1\nc\ty\t9.4\t9.9\n";
const char* const kGSecond = "G\tg\tN\tM\n"
                             "x\ta\t1.2\t3.1\ny\tb\t2.5\t2.2\ny\tc\t3.1\t4.8\n"
                             "x\ta\t4.7\t1.9\ny\tb\t5.3\t6.4\nx\tc\t6.8\t5.5\n"
                             "y\ta\t7.2\t7.7\nx\tb\t8.9\t6.1\ny\tc\t9.4\t9.9\n";

// Pages whose output depends on the order of the columns by design, or on time: the
// effects window's first page draws every factor in the file's order; the law of large
// numbers grows its curve on a timer (its own test below reads its axis).
struct Unordered {
    const char* command;
    int page; // -1: every page
};
const Unordered kUnordered[] = {{"VisualiseEffectsPlot", 0}, {"LearnLargeNumbers", -1}};

bool Compared(const char* command, int page)
{
    for (const Unordered& u : kUnordered)
        if (std::string_view(u.command) == command && (u.page < 0 || u.page == page)) return false;
    return true;
}

// Which heading the n-th popup offering both (from 0) is set to.
using Choice = std::function<QString(int)>;

class CaseOnlyHeadings : public AppHarness {
protected:
    // Opens the command's window on the data, sets each popup offering both headings as
    // `choice` says, and returns its copies (empty when it did not open or offered neither
    // heading: then there is no choice to compare).
    std::vector<QByteArray> Output(DataWindow* data, const CommandTable::Entry& entry, const Choice& choice, int& offered)
    {
        // Jitter and simulations draw the same numbers on both files.
        Platform::SequenceRandom random({0.13, 0.71, 0.42, 0.90, 0.27, 0.55, 0.08, 0.66, 0.34, 0.97, 0.21});
        app.ChangeFrontDataWindow(data);
        app.RefreshMenus();
        const QSet<QWidget*> before = Sweep::Windows();
        app.Dispatch(QString::fromLatin1(entry.name));
        Sweep::Settle();
        ChildWindow* window = nullptr;
        for (QWidget* made : Sweep::Windows())
            if (!before.contains(made)) window = qobject_cast<ChildWindow*>(made);
        std::vector<QByteArray> copies;
        offered = 0;
        if (window) {
            QPointer<ChildWindow> alive(window);
            const int popups = static_cast<int>(window->findChildren<QComboBox*>().size());
            for (int p = 0; alive && p < popups && p < static_cast<int>(window->findChildren<QComboBox*>().size()); ++p) {
                QComboBox* menu = window->findChildren<QComboBox*>()[p];
                if (menu->findText(QStringLiteral("g")) < 0 || menu->findText(QStringLiteral("G")) < 0) continue;
                random.Next = 0; // a choice that draws anew draws the same numbers on both files
                menu->setCurrentIndex(menu->findText(choice(offered++)));
                Sweep::Settle();
            }
            // The copies draw the same numbers on both files too, whether or not a choice
            // above changed anything (a popup already showing its choice draws nothing).
            random.Next = 0;
            if (alive && offered > 0) copies = Sweep::Copies(*window);
        }
        Sweep::CloseNew(before);
        return copies;
    }
};

TEST_F(CaseOnlyHeadings, EveryWindowReachesTheVariableItsPopupShows)
{
    DataWindow* first = ShowData(std::make_unique<DataWindow>());
    first->ImportData(QString::fromLatin1(kGFirst));
    DataWindow* second = ShowData(std::make_unique<DataWindow>());
    second->ImportData(QString::fromLatin1(kGSecond));
    ASSERT_EQ(first->Model().Observations(), 9);
    ASSERT_EQ(second->Model().Observations(), 9);

    struct Case {
        const char* what;
        Choice choice;
    };
    const std::vector<Case> cases = {
        {"every popup G", [](int) { return QStringLiteral("G"); }},
        {"every popup g", [](int) { return QStringLiteral("g"); }},
        {"the first g, the others G", [](int n) { return n == 0 ? QStringLiteral("g") : QStringLiteral("G"); }},
    };
    int reached = 0, compared = 0, twoPopups = 0;
    for (const CommandTable::Entry* entry : Sweep::WindowCommands()) {
        if (std::string_view(entry->name) == "EditSlice") continue; // the slice copy has a test of its own
        // The cases run on this window with the popups they set. A case whose choices for
        // those popups are the same as an earlier case's takes the same steps on the same
        // files (the first choice that differs is where their runs part): its outputs are
        // that case's, compared already. So a window offering no popup is run once.
        std::vector<std::pair<const Case*, int>> run;
        const auto repeats = [&run](const Case& c) {
            for (const auto& [earlier, offered] : run) {
                bool same = true;
                for (int n = 0; n < offered && same; ++n) same = earlier->choice(n) == c.choice(n);
                if (same) return true;
            }
            return false;
        };
        for (const Case& c : cases) {
            if (repeats(c)) continue;
            int offeredFirst = 0, offeredSecond = 0;
            const std::vector<QByteArray> expected = Output(second, *entry, c.choice, offeredSecond);
            const std::vector<QByteArray> seen = Output(first, *entry, c.choice, offeredFirst);
            EXPECT_EQ(offeredFirst, offeredSecond) << entry->caption << ", " << c.what;
            run.emplace_back(&c, std::min(offeredFirst, offeredSecond));
            if (offeredFirst == 0) continue;
            ASSERT_EQ(seen.size(), expected.size()) << entry->caption;
            for (std::size_t page = 0; page < seen.size(); ++page) {
                if (Compared(entry->name, static_cast<int>(page))) {
                    EXPECT_TRUE(seen[page] == expected[page])
                        << entry->caption << ", page " << page << ", " << c.what << ": the output differs with the columns swapped";
                }
            }
            ++compared;
            twoPopups += offeredFirst >= 2;
        }
        reached += !run.empty() && run.front().second > 0;
    }
    // The windows offering a categorical variable were reached, several with two popups.
    EXPECT_GE(reached, 12);
    EXPECT_GE(compared, 30);
    EXPECT_GE(twoPopups, 6);
}

// The law of large numbers draws from the variable chosen: G's first value is x, g's a.
TEST_F(CaseOnlyHeadings, LargeNumbersDrawsFromTheVariableChosen)
{
    DataWindow* data = ShowData(std::make_unique<DataWindow>());
    data->ImportData(QString::fromLatin1(kGFirst));
    for (const auto& [heading, axis] : {std::pair{"G", "Proportion x"}, std::pair{"g", "Proportion a"}}) {
        auto* window = OpenThrough<LargeWindow>("LearnLargeNumbers");
        ASSERT_NE(window, nullptr);
        auto* menu = window->findChild<QComboBox*>();
        ASSERT_NE(menu, nullptr);
        menu->setCurrentIndex(menu->findText(QString::fromLatin1(heading)));
        window->Step(); // a running curve takes the new sample at its next step, here without the timer
        ASSERT_NE(window->CurrentPlot(), nullptr);
        QStringList texts;
        for (const Shape& shape : window->CurrentPlot()->Vectors.Shapes)
            if (const auto* text = std::get_if<TextShape>(&shape)) texts << text->Text;
        EXPECT_TRUE(texts.contains(QString::fromLatin1(axis))) << heading << ": " << texts.join(u'|').toStdString();
        window->CloseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
