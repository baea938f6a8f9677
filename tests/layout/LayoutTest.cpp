// Every window the menus reach, opened as a user opens it on a few small tables, shows its
// texts whole and in one font: each tab page, and each list with check boxes once every box
// is ticked; and what the Sample and Sampling Variability sheets and a slice window make.
#include "ClippedTexts.h"

#include "app/AppHarness.h"
#include "app/CommandTable.h"
#include "common/CutWindowAccess.h"
#include "data/CutWindow.h"
#include "demos/DemoWindow.h"
#include "demos/SamplingVariabilityAccess.h"
#include "edit/EditSheet.h"
#include "edit/EditSheetAccess.h"
#include "windowkit/WindowFont.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include <cstdio>
#include <ostream>
#include <string_view>
#include <vector>

namespace {

struct Fixture {
    const char* Name;
    const char* Path; // below tests/fixtures
    // Pages that must have been looked at with texts in their lists: "menu item/page"
    // ("menu item/" for a window without pages, "/" for the data window).
    std::vector<const char*> Pages;
};

const Fixture kFixtures[] = {
    // a table like iris: four measures, one group
    {"iris", "analyses/iris.txt",
     {"AnalyseCompareGroups/ANOVA", "AnalyseRegression/Fit", "AnalyseRegression/ANOVA", "AnalyseMultipleRegression/t",
      "AnalyseMultipleRegression/ANOVA", "SummarisePCA/"}},
    {"mtcars", "layout/mtcars-names.txt", {"/"}},                       // long row names in the first column
    {"warpbreaks", "analyses/warpbreaks.txt", {"AnalyseTwoWayANOVA/"}}, // a count by two factors
    {"hair-eye", "analyses/hair-eye.txt", {}},                          // a two-way case table
    {"nile", "layout/nile.txt", {}},                                    // a single numeric column, a series
    {"chickwts", "layout/chickwts.txt", {"AnalyseCompareGroups/ANOVA"}}, // a weight by six feeds
};

void PrintTo(const Fixture& fixture, std::ostream* os) { *os << fixture.Name; }

// The menu items that open a window on the front data window or on none.
bool OpensWindow(std::string_view item)
{
    for (std::string_view prefix : {"Visualise", "Summarise", "Analyse", "Learn"})
        if (item.substr(0, prefix.size()) == prefix) return true;
    for (std::string_view sheet : {"EditSample", "EditSplit", "EditTypes", "EditOrder", "EditDifference",
                                   "EditTransform", "EditSlice"})
        if (item == sheet) return true;
    return false;
}

QByteArray FixtureBytes(const char* path)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/") + QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

void Settle()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

class Layout : public AppHarness, public ::testing::WithParamInterface<Fixture> {
protected:
    Layout()
    {
        // Room for the largest window the test accepts, as a maximised frame gives it.
        frame.resize(LayoutCheck::kLargestWindow + QSize(40, 80));
    }

    // The windows shown now: the frame's documents and the floating ones.
    QSet<QWidget*> Shown() const
    {
        QSet<QWidget*> shown;
        for (QMdiSubWindow* sub : frame.Area()->subWindowList())
            if (sub->widget()) shown.insert(sub->widget());
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != &frame) shown.insert(top);
        return shown;
    }

    // Every finding in the window, on each of its tab pages and with every box ticked;
    // `item` is the menu item that opened it.
    void Look(QWidget* window, const QString& name, const QString& item = QString())
    {
        item_ = item;
        ++windows;
        Settle();
        // The analysis, graph and demonstration windows share one font.
        if (qobject_cast<ChildWindow*>(window) || qobject_cast<DemoWindow*>(window))
            EXPECT_EQ(window->font(), WindowFont::Small()) << name.toStdString();
        Add(window, name, QString(), item_ + u'/');
        const QList<QTabWidget*> panels = window->findChildren<QTabWidget*>();
        for (QTabWidget* panel : panels) {
            if (!panel->isVisible()) continue;
            for (int page = 0; page < panel->count(); ++page) {
                ++pages;
                panel->setCurrentIndex(page);
                Settle();
                Add(window, name, panel->tabText(page), item_ + u'/' + panel->tabText(page));
                if (TickEveryBox(window)) Add(window, name, panel->tabText(page) + QStringLiteral(", every box ticked"));
            }
            panel->setCurrentIndex(0);
        }
        if (panels.isEmpty() && TickEveryBox(window)) Add(window, name, QStringLiteral("every box ticked"));
    }

    // Ticks every unticked box of the visible lists, each once, as a user clicks them (a
    // tick may rebuild the list); true when there was one.
    static bool TickEveryBox(QWidget* window)
    {
        QSet<QString> clicked;
        for (int round = 0; round < 200; ++round) {
            bool found = false;
            for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
                if (!view->isVisible() || !view->model() || qobject_cast<QListWidget*>(view)) continue;
                QAbstractItemModel* model = view->model();
                for (int r = 0; r < model->rowCount() && !found; ++r)
                    for (int c = 0; c < model->columnCount() && !found; ++c) {
                        const QModelIndex index = model->index(r, c);
                        const QVariant state = index.data(Qt::CheckStateRole);
                        if (!state.isValid() || state.toInt() == Qt::Checked) continue;
                        const QString where = QStringLiteral("%1 %2 %3").arg(quintptr(view)).arg(r).arg(c);
                        if (clicked.contains(where)) continue;
                        clicked.insert(where);
                        model->setData(index, Qt::Checked, Qt::CheckStateRole);
                        found = true;
                    }
                if (found) break;
            }
            if (!found) return !clicked.isEmpty();
            Settle();
        }
        ADD_FAILURE() << "the boxes were still not all ticked after 200 clicks";
        return true;
    }

    // The findings of the window as it stands; a text clipped on several pages counts once.
    // `seen` names the page for the pages a fixture must cover.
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

    // Closes what opened since `before`, the data window excepted.
    void CloseNew(const QSet<QWidget*>& before, DataWindow* data)
    {
        for (QWidget* window : Shown()) {
            if (before.contains(window) || window == data) continue;
            if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->close();
            else window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What a sheet or a slice window makes when its button is pressed: a new data window.
    void LookAtWhatItMakes(QWidget* window, const QString& name)
    {
        QPushButton* button = nullptr;
        if (auto* sheet = qobject_cast<EditSheet*>(window); sheet && name.contains(u"EditSample"))
            button = EditSheet::Access{*sheet}.ActionButton();
        if (auto* sampling = qobject_cast<SamplingVariability*>(window)) button = SamplingVariability::Access{*sampling}.GenerateButton();
        if (auto* slice = qobject_cast<CutWindow*>(window)) {
            if (CutWindow::Access{*slice}.ValuesBox()->count() > 0) CutWindow::Access{*slice}.ValuesBox()->item(0)->setCheckState(Qt::Checked);
            button = CutWindow::Access{*slice}.PushButton1();
        }
        if (!button) return;
        const QSet<QWidget*> before = Shown();
        button->click();
        Settle();
        for (QWidget* made : Shown())
            if (!before.contains(made)) Look(made, name + QStringLiteral(" > ") + made->windowTitle());
    }

    // Each clipped text with the page it was first seen on.
    QMap<QString, QString> findings;
    int windows = 0;
    int pages = 0;
    int measured = 0; // texts measured
    QSet<QString> seenPages;
    QString item_; // the menu item of the window looked at
};

TEST_P(Layout, EveryWindowShowsItsTextsWhole)
{
    const Fixture fixture = GetParam();
    OpenFile(QString::fromLatin1(fixture.Path).section(u'/', -1), FixtureBytes(fixture.Path));
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    Look(data, QString::fromLatin1(fixture.Name));
    int opened = 0;
    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        if (entry.kind != CommandTable::Kind::Item || !OpensWindow(entry.name)) continue;
        frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(data->parentWidget()));
        app.ChangeFrontDataWindow(data);
        if (!Enabled(entry.name)) continue;
        const QSet<QWidget*> before = Shown();
        app.Dispatch(QString::fromLatin1(entry.name));
        Settle();
        for (QWidget* window : Shown()) {
            if (before.contains(window)) continue;
            ++opened;
            const QString name = QStringLiteral("%1 %2 (%3)").arg(fixture.Name, entry.caption, entry.name);
            Look(window, name, QString::fromLatin1(entry.name));
            LookAtWhatItMakes(window, name);
        }
        CloseNew(before, data);
    }
    EXPECT_GT(opened, 10);
    for (const char* page : fixture.Pages) EXPECT_TRUE(seenPages.contains(QString::fromLatin1(page))) << page << " was not looked at with texts in its lists";
    std::printf("%s: %d texts measured in %d windows and %d tab pages\n", fixture.Name, measured, windows, pages);
    QStringList found;
    for (auto it = findings.cbegin(); it != findings.cend(); ++it)
        found << (it.value().isEmpty() ? it.key() : it.key() + QStringLiteral(" [") + it.value() + u']');
    EXPECT_TRUE(found.isEmpty()) << found.size() << " clipped texts in " << windows << " windows and " << pages
                                 << " tab pages:\n"
                                 << found.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(SmallTables, Layout, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<Fixture>& info) {
                             std::string name = info.param.Name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

} // namespace
