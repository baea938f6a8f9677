// Every window the menus reach, opened as a user opens it on a few small tables, shows its
// texts whole and in one font: each tab page, and each list with check boxes once every box
// is ticked; and what the Sample and Sampling Variability sheets and a slice window make.
// None paints a control inside the paint of a canvas.
#include "ClippedTexts.h"
#include "OpenedWindows.h"
#include "PaintsInsideCanvas.h"

#include "data/DataSheetView.h"
#include "demos/DemoWindow.h"
#include "windowkit/ChildWindow.h"
#include "windowkit/WindowFont.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QMap>
#include <QSet>
#include <QTabWidget>
#include <QTest>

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
};

class Layout : public OpenedWindows::Walk, public ::testing::WithParamInterface<OpenedWindows::DataSet> {
protected:
    Layout()
    {
        // Room for the largest window the test accepts, as a maximised frame gives it.
        frame.resize(LayoutCheck::kLargestWindow + QSize(40, 80));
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
        const QList<QTabWidget*> panels = window->findChildren<QTabWidget*>();
        for (QTabWidget* panel : panels) {
            if (!panel->isVisible()) continue;
            for (int page = 0; page < panel->count(); ++page) {
                ++pages;
                panel->setCurrentIndex(page);
                OpenedWindows::Settle();
                Add(window, name, panel->tabText(page), item + u'/' + panel->tabText(page));
                if (OpenedWindows::TickEveryBox(window))
                    Add(window, name, panel->tabText(page) + QStringLiteral(", every box ticked"));
            }
            panel->setCurrentIndex(0);
        }
        if (panels.isEmpty() && OpenedWindows::TickEveryBox(window)) Add(window, name, QStringLiteral("every box ticked"));
    }

    // The findings of the window as it stands; a text clipped on several pages counts once.
    // `seen` names the page for the pages a data set must cover.
    void Add(QWidget* window, const QString& name, const QString& page, const QString& seen = QString())
    {
        for (const QString& finding : LayoutCheck::Clipped(window, name, &measured))
            if (!findings.contains(finding)) findings.insert(finding, page);
        if (!seen.isEmpty() && ListTexts(window) > 0) seenPages.insert(seen);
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
    std::printf("%s: %d texts measured in %d windows and %d tab pages at device pixel ratio %g\n", set.Name, measured, windows,
                pages, data->devicePixelRatioF());
    QStringList found;
    for (auto it = findings.cbegin(); it != findings.cend(); ++it)
        found << (it.value().isEmpty() ? it.key() : it.key() + QStringLiteral(" [") + it.value() + u']');
    EXPECT_TRUE(found.isEmpty()) << found.size() << " clipped texts in " << windows << " windows and " << pages
                                 << " tab pages:\n"
                                 << found.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(SmallTables, Layout, ::testing::ValuesIn(OpenedWindows::kDataSets), OpenedWindows::ParamName);

} // namespace
