// Every window the menus reach, opened as a user opens it on a few small tables, shows its
// texts whole and in one font: each tab page, and each list with check boxes once every box
// is ticked; and what the Sample and Sampling Variability sheets and a slice window make.
// None paints a control inside the paint of a canvas. At the size it opens at, each window
// shows its answer without scrolling: the rows of its key figures, and its report lists
// whole unless the window is as tall as the document area lets it be.
#include "ClippedTexts.h"
#include "OpenedWindows.h"
#include "PaintsInsideCanvas.h"

#include "data/DataSheetView.h"
#include "data/WindowPlacement.h"
#include "demos/DemoWindow.h"
#include "windowkit/ChildWindow.h"
#include "windowkit/ReportBox.h"
#include "windowkit/WindowFont.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QMdiArea>
#include <QMap>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

namespace {

// Pages that must have been looked at with texts in their lists, by data set: "menu
// item/page" ("menu item/" for a window without pages, "/" for the data window).
const std::map<std::string_view, std::vector<const char*>> kPages = {
    {"iris",
     {"AnalyseCompareGroups/ANOVA", "AnalyseRegression/Fit", "AnalyseRegression/ANOVA", "AnalyseMultipleRegression/t",
      "AnalyseMultipleRegression/ANOVA", "SummarisePCA/"}},
    {"mtcars", {"/"}},
    {"warpbreaks", {"AnalyseTwoWayANOVA/"}},
    {"chickwts", {"AnalyseCompareGroups/ANOVA"}},
    {"hair-eye", {"AnalyseChiSquare/Chi-Square", "AnalyseCategorical/Chi-Square"}},
};

// The rows that hold a page's key figures, by the text of their first cell ("*": every row
// of the list), by "menu item/page" as kPages names pages.
const std::map<std::string_view, std::vector<const char*>> kKeyRows = {
    {"AnalyseChiSquare/Chi-Square", {"Chi-Square", "df", "P"}},
    {"AnalyseCategorical/Chi-Square", {"Chi-square", "DF", "P"}},
    {"AnalyseTwoWayANOVA/", {"Total"}},
    {"AnalyseCompareGroups/ANOVA", {"Total"}},
    {"AnalyseRegression/ANOVA", {"Total"}},
    {"AnalyseMultipleRegression/ANOVA", {"Total"}},
    {"SummarisePCA/", {"*"}},
};

// The rows of the lists looked at most: past it a list is as tall as any screen.
constexpr int kRowsLooked = 2000;

// Whether the list shows the row whole, without scrolling.
bool InView(const QAbstractItemView& list, int row)
{
    const QRect cell = list.visualRect(list.model()->index(row, 0));
    return cell.isValid() && list.viewport()->rect().contains(cell);
}

class Layout : public OpenedWindows::Walk, public ::testing::WithParamInterface<OpenedWindows::DataSet> {
protected:
    Layout()
    {
        // Room for the largest window the test accepts, as a maximised frame gives it: a
        // document area of that height, since a window may grow as tall as its area.
        frame.resize(LayoutCheck::kLargestWindow + QSize(40, 80));
        OpenedWindows::Settle();
        const int area = frame.Area()->viewport()->height();
        frame.resize(frame.width(), frame.height() - std::max(area - LayoutCheck::kLargestWindow.height(), 0));
    }

    // Every finding in the window, on each of its tab pages and with every box ticked;
    // `item` is the menu item that opened it.
    void Look(QWidget* window, const QString& name, const QString& item)
    {
        ++windows;
        OpenedWindows::Settle();
        // The analysis, graph and demonstration windows share one font.
        if (qobject_cast<ChildWindow*>(window) || qobject_cast<DemoWindow*>(window)) {
            EXPECT_EQ(window->font(), WindowFont::Small()) << name.toStdString();
        }
        Add(window, name, QString(), item + u'/');
        LookAtAnswer(window, name, item + u'/');
        const QList<QTabWidget*> panels = window->findChildren<QTabWidget*>();
        for (QTabWidget* panel : panels) {
            if (!panel->isVisible()) continue;
            for (int page = 0; page < panel->count(); ++page) {
                ++pages;
                panel->setCurrentIndex(page);
                OpenedWindows::Settle();
                Add(window, name, panel->tabText(page), item + u'/' + panel->tabText(page));
                LookAtAnswer(window, name, item + u'/' + panel->tabText(page));
                if (OpenedWindows::TickEveryBox(window)) {
                    Add(window, name, panel->tabText(page) + QStringLiteral(", every box ticked"));
                    LookAtAnswer(window, name, item + u'/' + panel->tabText(page));
                }
            }
            panel->setCurrentIndex(0);
        }
        if (panels.isEmpty() && OpenedWindows::TickEveryBox(window)) {
            Add(window, name, QStringLiteral("every box ticked"));
            LookAtAnswer(window, name, item + u'/');
        }
    }

    // The findings of the window as it stands; a text clipped on several pages counts once.
    // `seen` names the page for the pages a data set must cover.
    void Add(QWidget* window, const QString& name, const QString& page, const QString& seen = QString())
    {
        for (const QString& finding : LayoutCheck::Clipped(window, name, &measured))
            if (!findings.contains(finding)) findings.insert(finding, page);
        if (!seen.isEmpty() && ListTexts(window) > 0) seenPages.insert(seen);
    }

    // The page's key rows in view in its visible report lists, every one found; and each
    // report list whole unless the window is as tall as it may be.
    void LookAtAnswer(QWidget* window, const QString& name, const QString& page)
    {
        if (page.isEmpty() || !qobject_cast<ChildWindow*>(window)) return;
        const auto keys = kKeyRows.find(page.toStdString());
        const QSize room = WindowPlacement::Room(*window);
        const bool tallest = room.isValid() && window->height() >= room.height();
        QSet<QString> found;
        for (ReportBox* list : window->findChildren<ReportBox*>()) {
            if (!list->isVisible() || list->rowCount() == 0) continue;
            ++listsLooked;
            if (!tallest && list->verticalHeader()->length() > list->viewport()->height())
                answers << QStringLiteral("%1 [%2]: a list shows %3 of %4 pixels of rows in a window of %5 of %6")
                               .arg(name, page)
                               .arg(list->viewport()->height())
                               .arg(list->verticalHeader()->length())
                               .arg(window->height())
                               .arg(room.height());
            if (keys == kKeyRows.end()) continue;
            for (int r = 0; r < list->rowCount() && r < kRowsLooked; ++r) {
                const QString first = list->CellText(r, 0);
                const bool key = std::any_of(keys->second.begin(), keys->second.end(), [&](const char* text) {
                    return std::string_view(text) == "*" || first == QString::fromLatin1(text);
                });
                if (!key) continue;
                found.insert(std::string_view(keys->second.front()) == "*" ? QStringLiteral("*") : first);
                if (!InView(*list, r))
                    answers << QStringLiteral("%1 [%2]: the row \"%3\" is out of view").arg(name, page, first);
            }
        }
        if (keys == kKeyRows.end()) return;
        for (const char* text : keys->second)
            if (!found.contains(QString::fromLatin1(text)))
                answers << QStringLiteral("%1 [%2]: no row \"%3\" in its lists").arg(name, page, QString::fromLatin1(text));
        ++keyPagesLooked;
    }

    // The texts in the window's visible lists.
    static int ListTexts(QWidget* window)
    {
        int texts = 0;
        for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || !view->model()) continue;
            const QAbstractItemModel* model = view->model();
            for (int r = 0; r < model->rowCount() && r < 100; ++r)
                for (int c = 0; c < model->columnCount(); ++c) texts += !model->index(r, c).data().toString().isEmpty();
        }
        return texts;
    }

    // Each clipped text with the page it was first seen on.
    QMap<QString, QString> findings;
    int windows = 0;
    int pages = 0;
    int measured = 0; // texts measured
    QSet<QString> seenPages;
    LayoutCheck::PaintsInsideCanvas paints;
    // What the opened windows do not show of their answers.
    QStringList answers;
    int listsLooked = 0;
    int keyPagesLooked = 0;
};

TEST_P(Layout, EveryWindowShowsItsTextsWhole)
{
    const OpenedWindows::DataSet set = GetParam();
    DataWindow* data = OpenDataSet(set);
    ASSERT_NE(data, nullptr);
    const QString setName = QString::fromLatin1(set.Name);
    Look(data, setName, QString());
    const int opened = EveryWindow(data, setName, [this](QWidget* window, const QString& name, const QString& item) {
        Look(window, name, item);
    });
    EXPECT_GT(opened, 10);
    // The data window sorted by each column in turn, as a click on its heading sorts it: the
    // heading then shows the sort indicator beside its text.
    QHeaderView* headings = data->DataBox()->horizontalHeader();
    for (int column = 0; column < headings->count(); ++column) {
        data->DataBox()->scrollTo(data->DataBox()->model()->index(0, column));
        QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                          QPoint(headings->sectionViewportPosition(column) + headings->sectionSize(column) / 2,
                                 headings->height() / 2));
        OpenedWindows::Settle();
        Add(data, setName, QStringLiteral("sorted by column %1").arg(column));
    }
    if (const auto required = kPages.find(set.Name); required != kPages.end()) {
        for (const char* page : required->second)
            EXPECT_TRUE(seenPages.contains(QString::fromLatin1(page))) << page << " was not looked at with texts in its lists";
    }
    EXPECT_TRUE(paints.Found().isEmpty()) << paints.Found().join(u'\n').toStdString();
    std::printf("%s: %d texts measured in %d windows and %d tab pages at device pixel ratio %g; %d report lists and "
                "%d pages of key figures looked at\n",
                set.Name, measured, windows, pages, data->devicePixelRatioF(), listsLooked, keyPagesLooked);
    EXPECT_TRUE(answers.isEmpty()) << answers.size() << " answers not in view:\n" << answers.join(u'\n').toStdString();
    QStringList found;
    for (auto it = findings.cbegin(); it != findings.cend(); ++it)
        found << (it.value().isEmpty() ? it.key() : it.key() + QStringLiteral(" [") + it.value() + u']');
    EXPECT_TRUE(found.isEmpty()) << found.size() << " clipped texts in " << windows << " windows and " << pages
                                 << " tab pages:\n"
                                 << found.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(SmallTables, Layout, ::testing::ValuesIn(OpenedWindows::kDataSets), OpenedWindows::ParamName);

} // namespace
