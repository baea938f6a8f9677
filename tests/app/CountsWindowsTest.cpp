// Every analysis window and every demonstration that reads a data set, on a table given as
// counts: a window that takes the counts copies, page by page, what the same window copies
// on the table with each row repeated its count times; one that does not says so at its
// foot. Three tables made here, each with a row counted 0 and one large count.
//
// How the copies are compared: the expanded table keeps the counts column as an ordinary
// variable (each repeated row its count), so that both documents offer the same variables
// and a window that reads the counts column as a variable reads the same observations of it.
// Only where a window lists its n does the counted copy say more: the line that rows counted
// 0 were left out, which is taken out of it, with the line end before it, before the
// comparison (and must be found on some page of some window of each table, so that the row
// counted 0 is said).
#include "AppHarness.h"
#include "CountedTables.h"
#include "WindowSweep.h"

#include "app/CommandTable.h"
#include "common/BesideWait.h"
#include "model/SheetModel.h"

#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The tables' columns: a number Y, a number X, a factor A of two levels and a factor B, then
// the counts n.
// Counts chosen so that the cells of A by B hold alike counts of observations in the second
// table (a balanced two-way design) and not in the others.
std::vector<CountedTables::Table> AnalysisTables()
{
    return {
        {"small groups and a thousand",
         QStringLiteral("Y\tX\tA\tB\tn\n1.5\t2\ta\tp\t3\n2.5\t3\ta\tq\t0\n3.1\t1\tb\tp\t1000\n0.7\t5\tb\tq\t2\n4.2\t4\ta\tp\t1\n"
         "2.2\t2\tb\tq\t5\n3.3\t6\ta\tq\t4\n5.1\t3\tb\tp\t2\n")},
        {"balanced cells",
         QStringLiteral("Y\tX\tA\tB\tn\n10.5\t1\ta\tp\t1000\n11.25\t2\ta\tp\t4\n9\t3\ta\tq\t998\n12\t4\ta\tq\t6\n8.5\t2\tb\tp\t500\n"
         "9.75\t5\tb\tp\t504\n14\t1\tb\tq\t1004\n13\t6\tb\tq\t0\n")},
        {"three levels",
         QStringLiteral("Y\tX\tA\tB\tn\n0.25\t10\tyes\tlow\t7\n0.5\t20\tno\tmid\t1000\n0.75\t15\tyes\thigh\t0\n1\t25\tno\tlow\t12\n"
         "1.25\t30\tyes\tmid\t9\n2\t35\tno\thigh\t3\n1.5\t40\tyes\tlow\t1\n0.6\t12\tno\thigh\t4\n1.8\t22\tyes\tmid\t6\n"
         "0.9\t33\tno\tlow\t2\n1.1\t18\tyes\thigh\t5\n0.4\t28\tno\tmid\t8\n")},
    };
}

// Every window kind that reads a data set, by its command, and whether it takes the counts.
// A demonstration that draws at random says how it takes them (Says); what it draws from a
// table given as counts is compared in its own tests, under scripted uniform numbers.
struct WindowKind {
    const char* Command;
    bool TakesCounts;
    const char* Says = nullptr;
};
const char* const kDrawnFromCounts =
    "Each draw is one of the observations the counts stand for: a row is drawn in proportion to its count.";
const WindowKind kWindowKinds[] = {
    {"SummariseStatistics", true},       {"SummarisePCA", true},          {"SummariseCorrespondence", true},
    {"AnalyseCategorical", true},        {"AnalyseChiSquare", true},      {"AnalyseContinuous", true},
    {"AnalyseCompareGroups", true},      {"AnalyseTwoWayANOVA", true},    {"AnalyseRegression", true},
    {"AnalyseMultipleRegression", true}, {"AnalyseLogisticRegression", true},
    {"LearnSamplingVariability", true, kDrawnFromCounts}, {"LearnLargeNumbers", true, kDrawnFromCounts},
};

// The line a window adds where it lists its n ("1 row counted 0 is left out."), with the line
// end before it.
const QRegularExpression kCountedZero(QStringLiteral("\\n[^\\n]*\\d+ rows? counted 0 (is|are) left out\\.[^\\n]*"));

class CountsWindows : public AppHarness {
protected:
    // The table's data window as the front one, its counts column named the counts or not.
    DataWindow* Show(const QString& file, const QByteArray& text, bool counted)
    {
        OpenFile(file, text);
        DataWindow* data = Front();
        EXPECT_NE(data, nullptr);
        if (!data || !counted) return data;
        EXPECT_EQ(data->ChooseCounts(data->Doc().Sheet().ColumnCount()), QString());
        EXPECT_TRUE(data->Model().Counted());
        return data;
    }

    // The window the command opens on the data window, or null; every check box of its
    // reports ticked (the variables of Principal Components, the terms of the regressions),
    // so that it computes from every variable it lists.
    ChildWindow* Open(DataWindow* data, const char* command)
    {
        app.ChangeFrontDataWindow(data);
        app.RefreshMenus();
        const QSet<QWidget*> before = Sweep::Windows();
        app.Dispatch(QString::fromLatin1(command));
        EXPECT_TRUE(BesideWait::AllShown()) << command;
        ChildWindow* opened = nullptr;
        for (QWidget* made : Sweep::Windows())
            if (!before.contains(made)) opened = qobject_cast<ChildWindow*>(made);
        if (!opened) return nullptr;
        auto step = [](const std::function<void()>& act, const std::string&) {
            act();
            EXPECT_TRUE(BesideWait::AllShown());
        };
        Sweep::TickReports(*opened, step);
        return opened;
    }

    // Each page's Copy, the report's text or the plot's picture (its size and pixels), at one
    // size.
    struct Copy {
        QByteArray Bytes;
        bool Picture = false;
        bool operator==(const Copy&) const = default;
    };
    std::vector<Copy> Copies(ChildWindow& window)
    {
        window.resize(700, 560);
        std::vector<Copy> copies;
        QTabWidget* tabs = window.findChild<QTabWidget*>();
        const int pages = tabs ? static_cast<int>(tabs->count()) : 1;
        for (int page = 0; page < pages; ++page) {
            if (tabs) tabs->setCurrentIndex(page);
            EXPECT_TRUE(BesideWait::AllShown());
            window.DrawPlot();
            EXPECT_TRUE(BesideWait::AllShown());
            QGuiApplication::clipboard()->clear();
            window.MenuAction(Command::EditCopy);
            const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
            Copy copy;
            if (copied && copied->hasImage()) {
                const QImage image = qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_ARGB32);
                copy.Bytes = QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ':' +
                             QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
                copy.Picture = true;
            } else if (copied) {
                copy.Bytes = copied->text().toUtf8();
            }
            copies.push_back(copy);
        }
        return copies;
    }
};

} // namespace

// The list above holds every window of the Summarize and Analyze menus.
TEST_F(CountsWindows, TheListHoldsEveryAnalysisWindow)
{
    QSet<QString> listed;
    for (const WindowKind& kind : kWindowKinds) listed.insert(QString::fromLatin1(kind.Command));
    std::set<std::string_view> menus;
    for (const CommandTable::Entry& entry : CommandTable::Entries())
        if (entry.kind == CommandTable::Kind::Menu &&
            (std::string_view(entry.caption) == "Summarize" || std::string_view(entry.caption) == "Analyze"))
            menus.insert(entry.name);
    ASSERT_EQ(menus.size(), 2u);
    int analyses = 0;
    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        if (!menus.contains(entry.parent) || !std::holds_alternative<CommandTable::OpensChild>(entry.does)) continue;
        ++analyses;
        EXPECT_TRUE(listed.contains(QString::fromLatin1(entry.name))) << entry.name;
    }
    EXPECT_EQ(analyses, 11);
}

TEST_F(CountsWindows, EachWindowCopiesWhatItCopiesOnTheExpandedTableOrSaysItCountsRowsOnce)
{
    int tables = 0;
    for (const CountedTables::Table& table : AnalysisTables()) {
        SCOPED_TRACE(table.Name);
        ++tables;
        DataWindow* expanded = Show(QStringLiteral("expanded%1.txt").arg(tables), CountedTables::Expanded(table.Text, true).toUtf8(), false);
        DataWindow* counted = Show(QStringLiteral("counted%1.txt").arg(tables), table.Text.toUtf8(), true);
        ASSERT_NE(expanded, counted);
        ASSERT_TRUE(expanded && counted);
        bool zeroSaid = false;
        for (const WindowKind& kind : kWindowKinds) {
            SCOPED_TRACE(kind.Command);
            ChildWindow* onExpanded = Open(expanded, kind.Command);
            ASSERT_NE(onExpanded, nullptr);
            EXPECT_EQ(onExpanded->CountsSaid(), QString()) << "the expanded table names no counts";
            const bool compared = kind.TakesCounts && !kind.Says;
            const std::vector<Copy> expected = compared ? Copies(*onExpanded) : std::vector<Copy>();
            onExpanded->CloseWindow();

            ChildWindow* onCounted = Open(counted, kind.Command);
            ASSERT_NE(onCounted, nullptr);
            if (!kind.TakesCounts) {
                EXPECT_TRUE(onCounted->CountsSaid().startsWith(QStringLiteral("Each row counts once here")))
                    << onCounted->CountsSaid().toStdString();
                onCounted->CloseWindow();
                continue;
            }
            if (kind.Says) {
                EXPECT_EQ(onCounted->CountsSaid(), QString::fromLatin1(kind.Says));
                onCounted->CloseWindow();
                continue;
            }
            EXPECT_EQ(onCounted->CountsSaid(), QString()) << "it takes the counts";
            const std::vector<Copy> copies = Copies(*onCounted);
            onCounted->CloseWindow();
            ASSERT_EQ(copies.size(), expected.size());
            for (std::size_t page = 0; page < copies.size(); ++page) {
                if (copies[page].Picture) {
                    EXPECT_TRUE(copies[page] == expected[page]) << "the picture of page " << page;
                    continue;
                }
                QString text = QString::fromUtf8(copies[page].Bytes);
                if (text.contains(kCountedZero)) zeroSaid = true;
                text.remove(kCountedZero);
                EXPECT_EQ(text.toStdString(), expected[page].Bytes.toStdString()) << "page " << page;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(zeroSaid) << "some window lists its n and says the row counted 0 was left out";
    }
}
