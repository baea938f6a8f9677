// A choice made in a window stays the choice it names when a change of the data renumbers
// levels, adds one or changes a column's kind: every window offering a level popup or a
// check list (the terms of a model, the variables of the components), brought to the front
// after a cell edit, Edit > Order, a sort, a slice, Edit > Types, a column written, a sample
// or an Undo of a slice or a sample, shows on every page what the same window opened afresh
// on the changed data shows with the same choices made, and its popups show the levels it
// computed with.
#include "windowkit/ReportBox.h"
#include "AppHarness.h"
#include "WindowCopies.h"
#include "WindowSweep.h"

#include "common/CutWindowAccess.h"
#include "common/DataWindowAccess.h"
#include "data/ColumnWriter.h"
#include "model/QtText.h"

#include <QComboBox>
#include <QMdiSubWindow>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Counted by hand: y holds a 7 times (the fifth written "A") and b 5 times; g holds p 7 times
// and q 5 times; s is v on the first four rows, u on the others. Among the rows of u, b (5)
// outnumbers a (3), q (5) outnumbers p (3), and the first a is the one written "A". n is a
// number of two values, 0 and 1, that Edit > Types may make categorical.
const char* const kData = "y\tg\ts\tx\tn\n"
                          "a\tp\tv\t3.1\t0\na\tp\tv\t4.7\t1\na\tp\tv\t2.2\t0\na\tp\tv\t5.9\t0\nA\tp\tu\t4.4\t1\n"
                          "a\tq\tu\t6.3\t1\na\tq\tu\t5.1\t0\nb\tp\tu\t7.8\t1\nb\tp\tu\t3.6\t1\nb\tq\tu\t8.2\t0\n"
                          "b\tq\tu\t5.5\t1\nb\tq\tu\t7.1\t0\n";

// The texts of the data's categorical cells: a popup whose every item is one of them lists levels.
const QStringList kLevelTexts = {"a", "b", "p", "q", "u", "v"};

bool IsLevelText(const QString& text)
{
    for (const QString& level : kLevelTexts)
        if (Text::Equals(level, text)) return true;
    return false;
}

// The places among the window's popups of those that list levels.
std::vector<int> LevelPopups(const ChildWindow& window)
{
    std::vector<int> places;
    const QList<QComboBox*> popups = window.findChildren<QComboBox*>();
    for (int p = 0; p < popups.size(); ++p) {
        bool levels = popups[p]->count() > 0;
        for (int i = 0; levels && i < popups[p]->count(); ++i) levels = IsLevelText(popups[p]->itemText(i));
        if (levels) places.push_back(p);
    }
    return places;
}

QComboBox* PopupAt(const ChildWindow& window, int place) { return window.findChildren<QComboBox*>().at(place); }

// The window's lists with a check box in some row (the terms of a model, the variables of
// the components).
std::vector<ReportBox*> CheckLists(const ChildWindow& window)
{
    std::vector<ReportBox*> lists;
    for (ReportBox* list : window.findChildren<ReportBox*>()) {
        bool checkable = false;
        for (int r = 0; !checkable && r < list->rowCount(); ++r) checkable = list->CellCheckable(r, 0);
        if (checkable) lists.push_back(list);
    }
    return lists;
}

// Ticks every box of the window's check lists, one at a time as a user does (a tick may
// rebuild its list, so each row is found again).
void TickEvery(const ChildWindow& window, const char* except = nullptr)
{
    for (ReportBox* list : CheckLists(window))
        for (int r = 0; r < list->rowCount(); ++r) {
            if (!list->CellCheckable(r, 0) || !list->CellFlags(r, 0).testFlag(Qt::ItemIsUserCheckable) ||
                list->CellChecked(r, 0))
                continue;
            if (except && list->CellText(r, 0) == QLatin1String(except)) continue;
            list->Tick(r, 0, true);
            Sweep::Settle();
        }
}

// The item of the popup equal to the label under the system's text equality; -1 for none.
int ItemEqualTo(const QComboBox* popup, const QString& label)
{
    for (int i = 0; i < popup->count(); ++i)
        if (Text::Equals(popup->itemText(i), label)) return i;
    return -1;
}

class ChosenLevels;

// A change of the data that numbers the levels anew.
struct Change {
    const char* name;
    const char* what;
    void (*apply)(ChosenLevels& test, DataWindow& data);
    // A check box the change adds, which the window before it never offered to tick.
    const char* added = nullptr;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.what; }

class ChosenLevels : public AppHarness, public ::testing::WithParamInterface<Change> {
public:
    // A slice of the front data window on the variable, keeping the rows of the value.
    void Slice(const char* variable, const char* value)
    {
        app.RefreshMenus();
        app.Dispatch(QStringLiteral("EditSlice"));
        ASSERT_GE(UBound(Front()->Slices()), 1);
        CutWindow* slice = Front()->Slices().back();
        ASSERT_NE(slice, nullptr);
        CutWindow::Access cut{*slice};
        cut.GroupMenu()->setCurrentIndex(cut.GroupMenu()->findText(QString::fromLatin1(variable)));
        ASSERT_TRUE(cut.Tick(QString::fromLatin1(value)));
        Sweep::Settle();
    }

    // A slice keeping s = u, then a sample as Edit > Sample draws it: the slice closed,
    // then the sample opened as a new data window.
    void SliceThenSample(DataWindow& data)
    {
        Slice("s", "u");
        data.ColoursOff();
        data.SlicesOff();
        data.DrawSample({0, 4, 7, 7, 11});
    }

protected:
    DataWindow* Data()
    {
        DataWindow* data = ShowData(std::make_unique<DataWindow>());
        data->ImportData(QString::fromLatin1(kData));
        return data;
    }
    // The window the command opens on the data window, or null.
    ChildWindow* Open(DataWindow* data, const CommandTable::Entry& entry)
    {
        app.ChangeFrontDataWindow(data);
        app.RefreshMenus();
        const QSet<QWidget*> before = Sweep::Windows();
        app.Dispatch(QString::fromLatin1(entry.name));
        Sweep::Settle();
        for (QWidget* made : Sweep::Windows())
            if (auto* window = qobject_cast<ChildWindow*>(made); window && !before.contains(made)) return window;
        return nullptr;
    }
    // Every page's copy, then the levels the popups at those places show.
    std::vector<QByteArray> Shown(ChildWindow& window, const std::vector<int>& places)
    {
        random.Next = 0; // a page that draws anew draws the same numbers in both windows
        std::vector<QByteArray> shown = Sweep::Copies(window);
        // A term list names the ticked terms a change took out, which a fresh list never had.
        for (QByteArray& page : shown) {
            QList<QByteArray> lines = page.split('\n');
            lines.removeIf([](const QByteArray& line) { return line.startsWith("No longer in the list after the data changed"); });
            page = lines.join('\n');
        }
        QStringList chosen;
        for (const int place : places) chosen << PopupAt(window, place)->currentText();
        shown.push_back(chosen.join(u'|').toUtf8());
        return shown;
    }
    // Every window closed, the data windows too, their edits dropped; but for the data window
    // kept, with its slice windows, when one is given.
    void CloseAll(const DataWindow* kept = nullptr)
    {
        messages.Answer = Platform::SaveAnswer::DontSave;
        for (QMdiSubWindow* sub : frame.Area()->subWindowList())
            if (!kept || sub->widget() != kept) sub->close();
        for (QWidget* window : Sweep::Windows()) {
            auto* slice = qobject_cast<CutWindow*>(window);
            if (!kept || !slice || std::find(kept->Slices().begin(), kept->Slices().end(), slice) == kept->Slices().end())
                window->close();
        }
        Sweep::Settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Platform::SequenceRandom random{{0.13, 0.71, 0.42, 0.90, 0.27, 0.55, 0.08, 0.66, 0.34, 0.97, 0.21}};
};

const Change kChanges[] = {
    {"Edit", "three cells a to b and p to q",
     [](ChosenLevels&, DataWindow& data) {
         for (int row = 0; row < 3; ++row) {
             DataWindow::Access{data}.Edit(row, 0, QStringLiteral("b"));
             DataWindow::Access{data}.Edit(row, 1, QStringLiteral("q"));
         }
     }},
    {"Order", "Edit > Order reverses y and g",
     [](ChosenLevels&, DataWindow& data) {
         for (const char* name : {"y", "g"}) {
             const int v = data.Model().CategoricalID(QString::fromLatin1(name));
             const std::vector<QString>& labels = data.Model().Group()[static_cast<std::size_t>(v)].Name;
             data.ReorderLevels(v, {0, 2, 1}, {QString(), labels[2], labels[1]});
         }
         data.UpdateChildren();
         data.MarkEdited();
     }},
    // Equal counts put the level that appears last first: the edit leaves a first; the sort,
    // which brings the smallest x (an a) to the top, counts them again: b now stands first.
    {"Sort", "a cell a to b, then a sort by x",
     [](ChosenLevels&, DataWindow& data) {
         DataWindow::Access{data}.Edit(0, 0, QStringLiteral("b"));
         ASSERT_EQ(data.Model().Group()[1].Name[1], "a");
         data.DataBox_SortColumn(3);
         ASSERT_EQ(data.Model().Group()[1].Name[1], "b");
     }},
    {"Slice", "a slice keeping s = u", [](ChosenLevels& test, DataWindow&) { test.Slice("s", "u"); }},
    {"SliceWithoutA", "a slice keeping y = b, so that a is gone",
     [](ChosenLevels& test, DataWindow&) { test.Slice("y", "b"); }},
    {"SliceTickUndone", "a slice keeping s = u, v ticked too, then that tick undone",
     [](ChosenLevels& test, DataWindow& data) {
         test.Slice("s", "u");
         ASSERT_TRUE(CutWindow::Access{*data.Slices().back()}.Tick(QStringLiteral("v")));
         data.Undo();
     }},
    {"Sample", "a slice keeping s = u, then a sample, which closes the slice",
     [](ChosenLevels& test, DataWindow& data) { test.SliceThenSample(data); }},
    {"SampleUndone", "a slice keeping s = u, a sample, then both undone",
     [](ChosenLevels& test, DataWindow& data) {
         test.SliceThenSample(data);
         data.Undo();
         data.Undo();
     }},
    {"NewLevel", "a cell of y edited to a new level c, one of g to r",
     [](ChosenLevels&, DataWindow& data) {
         DataWindow::Access{data}.Edit(0, 0, QStringLiteral("c"));
         DataWindow::Access{data}.Edit(11, 1, QStringLiteral("r"));
     }},
    {"Types", "Edit > Types makes n categorical",
     [](ChosenLevels&, DataWindow& data) {
         data.TreatColumnAs(5, true);
         data.TypesChanged();
     }},
    {"Writer", "a column written beside the data, then a cell of x edited",
     [](ChosenLevels&, DataWindow& data) {
         std::vector<QString> cells;
         for (int r = 0; r < data.Model().Observations(); ++r) cells.push_back(QString::number(r % 3));
         ColumnWriter::Write(data, QStringLiteral("k"), cells);
         DataWindow::Access{data}.Edit(0, 3, QStringLiteral("13.1"));
     },
     "k"},
};

TEST_P(ChosenLevels, EveryWindowComputesTheLevelItsPopupShows)
{
    const Change& change = GetParam();
    struct Choice {
        const char* what;
        int (*item)(const QComboBox*);
    };
    const std::vector<Choice> choices = {
        {"every level popup on its first level", [](const QComboBox*) { return 0; }},
        {"every level popup on its last level", [](const QComboBox* popup) { return popup->count() - 1; }},
    };

    // The windows that offer a level popup or a check list on these data, and those among
    // them with a level popup; found once for every change.
    static std::vector<const CommandTable::Entry*> offering;
    static std::set<const CommandTable::Entry*> withLevels;
    if (offering.empty())
        for (const CommandTable::Entry* entry : Sweep::WindowCommands()) {
            if (!std::holds_alternative<CommandTable::OpensChild>(entry->does)) continue;
            ChildWindow* window = Open(Data(), *entry);
            const bool levels = window && !LevelPopups(*window).empty();
            if (levels) withLevels.insert(entry);
            if (levels || (window && !CheckLists(*window).empty())) offering.push_back(entry);
            CloseAll();
        }
    std::set<std::string> caught;
    // The data with the change made, once: every fresh window opens on it and closes.
    QPointer<DataWindow> changed;
    for (const CommandTable::Entry* entry : offering) {
        for (const Choice& choice : choices) {
            // Without a level popup the choices are one.
            if (&choice != &choices.front() && !withLevels.contains(entry)) continue;
            const std::string where = std::string(entry->caption) + ", " + change.what + ", " + choice.what;
            DataWindow* data = Data();
            ChildWindow* window = Open(data, *entry);
            ASSERT_NE(window, nullptr) << where;
            TickEvery(*window);
            const std::vector<int> places = LevelPopups(*window);
            QStringList labels;
            for (const int place : places) {
                QComboBox* popup = PopupAt(*window, place);
                popup->setCurrentIndex(choice.item(popup));
                labels << popup->currentText();
                Sweep::Settle();
            }
            change.apply(*this, *data);
            frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(data->parentWidget()));
            frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
            Sweep::Settle();
            const std::vector<QByteArray> seen = Shown(*window, places);

            if (!changed) {
                changed = Data();
                change.apply(*this, *changed);
            }
            ChildWindow* fresh = Open(changed, *entry);
            ASSERT_NE(fresh, nullptr) << where;
            TickEvery(*fresh, change.added);
            // A model's partial F test compares with the fit before it: refreshed once, as a
            // change of the data refreshes the other, the fresh window has none either.
            fresh->UpdateWindow();
            Sweep::Settle();
            for (std::size_t p = 0; p < places.size(); ++p) {
                // A level that is gone leaves the popup as it opened.
                QComboBox* popup = PopupAt(*fresh, places[p]);
                const int item = ItemEqualTo(popup, labels[static_cast<int>(p)]);
                if (item >= 0) popup->setCurrentIndex(item);
                Sweep::Settle();
            }
            const std::vector<QByteArray> expected = Shown(*fresh, places);
            ASSERT_EQ(seen.size(), expected.size()) << where;
            for (std::size_t page = 0; page < seen.size(); ++page) {
                const bool same = seen[page] == expected[page];
                EXPECT_TRUE(same) << where << ", page " << page << ":\n"
                                  << seen[page].left(400).toStdString() << "\nwhere afresh:\n"
                                  << expected[page].left(400).toStdString();
                if (!same) caught.insert(entry->caption);
            }
            CloseAll(changed);
        }
    }
    CloseAll();
    std::string names;
    for (const CommandTable::Entry* entry : offering) names += std::string(entry->caption) + "; ";
    // Categorical, Two-Way Tables, Compare Groups, Logistic Regression, Logistic Plot and
    // Two-Sample Plots offer levels; Multiple Regression and Principal Components check lists.
    EXPECT_GE(offering.size(), 8u) << names;
    for (const std::string& name : caught) ADD_FAILURE() << "differs: " << name;
}

INSTANTIATE_TEST_SUITE_P(Changes, ChosenLevels, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

} // namespace
