// Every list, table, legend and axis of a variable's levels follows the order the user chose
// with Edit > Order, wherever the window would otherwise order the levels itself (by count,
// by mean, as they first occur): in a window open through the change, as in one opened
// afresh after it, and back to what it showed before with the change's Undo.
#include "AppHarness.h"
#include "WindowCopies.h"
#include "WindowSweep.h"

#include "common/CutWindowAccess.h"
#include "plot/PlotClass.h"
#include "plot/Shapes.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// g's levels stand in five orders, none the order chosen below or its reverse: kiwi, plum,
// fig as they first occur; plum (4), kiwi (3), fig (2) by count; fig, kiwi, plum by name;
// plum (1.75), kiwi (5), fig (8.5) by the mean of x and the reverse of that. h holds u 5
// times and v 4 times.
const char* const kData = "x\tg\th\n"
                          "5.0\tkiwi\tu\n1.0\tplum\tv\n9.0\tfig\tu\n2.0\tplum\tu\n5.5\tkiwi\tv\n"
                          "1.5\tplum\tv\n8.0\tfig\tv\n4.5\tkiwi\tu\n2.5\tplum\tu\n";
const QStringList kLevels = {QStringLiteral("kiwi"), QStringLiteral("plum"), QStringLiteral("fig")};
const QStringList kChosen = {QStringLiteral("kiwi"), QStringLiteral("fig"), QStringLiteral("plum")};

// A window kind with the choices that make it show g's levels (a window's own choices, as
// a session keeps them), and the pages to read (all of them when none is named).
struct Kind {
    const char* name;
    const char* command;
    const char* choices; // JSON
    std::vector<const char*> pages = {};
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

const Kind kKinds[] = {
    {"StatisticsBy", "SummariseStatistics", R"({"variable":{"heading":"x"},"by":{"heading":"g"}})"},
    {"StatisticsFrequencies", "SummariseStatistics", R"({"variable":{"heading":"g"}})"},
    {"StatisticsTwoWayRows", "SummariseStatistics", R"({"variable":{"heading":"g"},"by":{"heading":"h"}})"},
    {"StatisticsTwoWayColumns", "SummariseStatistics", R"({"variable":{"heading":"h"},"by":{"heading":"g"}})"},
    {"Categorical", "AnalyseCategorical", R"({"variable":{"heading":"g"}})", {"chiSquare"}},
    {"TwoWayTablesRows", "AnalyseChiSquare", R"({"response":{"heading":"g"},"group":{"heading":"h"}})",
     {"chiSquare"}},
    {"TwoWayTablesColumns", "AnalyseChiSquare", R"({"response":{"heading":"h"},"group":{"heading":"g"}})",
     {"chiSquare"}},
    {"CompareGroups", "AnalyseCompareGroups", R"({"variable":{"heading":"x"},"group":{"heading":"g"}})",
     {"intervals"}},
    {"BarChart", "VisualiseBarChart", R"({"variable":{"heading":"g"},"page":"bar"})"},
    {"Mosaic", "VisualiseBarChart", R"({"variable":{"heading":"g"},"split":{"heading":"h"},"page":"area"})"},
};

// The levels of g in the order they first appear in the text, as whole words; empty when
// the text does not name every one.
QStringList OrderInText(const QString& text)
{
    std::vector<std::pair<qsizetype, QString>> found;
    for (const QString& level : kLevels) {
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\b%1\\b").arg(level)).match(text);
        if (!match.hasMatch()) return {};
        found.emplace_back(match.capturedStart(), level);
    }
    std::sort(found.begin(), found.end());
    QStringList order;
    for (const auto& [at, level] : found) order << level;
    return order;
}

// The levels of g in the order a plot places their names: along the axis they spread over
// (across, else down), each where it is first written; empty when it does not write each.
QStringList OrderInPlot(const PlotClass& plot)
{
    std::vector<const TextShape*> names;
    for (const QString& level : kLevels) {
        const TextShape* first = nullptr;
        for (const Shape& shape : plot.Vectors.Shapes)
            if (const auto* text = std::get_if<TextShape>(&shape); !first && text && text->Text == level) first = text;
        if (!first) return {};
        names.push_back(first);
    }
    const auto spread = [&](double TextShape::*at) {
        const auto [low, high] = std::minmax_element(names.begin(), names.end(),
                                                     [at](const TextShape* a, const TextShape* b) { return a->*at < b->*at; });
        return (*high)->*at - (*low)->*at;
    };
    double TextShape::*along = spread(&TextShape::X) >= spread(&TextShape::Y) ? &TextShape::X : &TextShape::Y;
    std::sort(names.begin(), names.end(), [along](const TextShape* a, const TextShape* b) { return a->*along < b->*along; });
    QStringList order;
    for (const TextShape* name : names) order << name->Text;
    return order;
}

class ChosenOrder : public AppHarness, public ::testing::WithParamInterface<Kind> {
protected:
    DataWindow* Data()
    {
        DataWindow* data = ShowData(std::make_unique<DataWindow>());
        data->ImportData(QString::fromLatin1(kData));
        return data;
    }
    // The window the command opens on the data window, with the kind's choices made.
    ChildWindow* Open(DataWindow* data, const Kind& kind)
    {
        app.ChangeFrontDataWindow(data);
        app.RefreshMenus();
        const QSet<QWidget*> before = Sweep::Windows();
        app.Dispatch(QString::fromLatin1(kind.command));
        Sweep::Settle();
        ChildWindow* window = nullptr;
        for (QWidget* made : Sweep::Windows())
            if (auto* child = qobject_cast<ChildWindow*>(made); child && !before.contains(made)) window = child;
        if (!window) return nullptr;
        const QStringList unmet = window->TakeChoices(QJsonDocument::fromJson(kind.choices).object());
        EXPECT_TRUE(unmet.isEmpty()) << kind.name << ": " << unmet.join(u' ').toStdString();
        window->UpdateWindow();
        Sweep::Settle();
        return window;
    }
    // Edit > Order as its sheet gives it: g's levels in the order listed.
    void Order(DataWindow& data, const QStringList& order)
    {
        const int v = data.Model().CategoricalID(QStringLiteral("g"));
        ASSERT_GE(v, 1);
        const std::vector<QString>& names = data.Model().Group()[static_cast<std::size_t>(v)].Name;
        std::vector<int> newLevel(static_cast<std::size_t>(order.size()) + 1, 0);
        std::vector<QString> labels(static_cast<std::size_t>(order.size()) + 1);
        for (int k = 1; k <= order.size(); ++k) {
            newLevel[static_cast<std::size_t>(k)] = static_cast<int>(order.indexOf(names[static_cast<std::size_t>(k)])) + 1;
            labels[static_cast<std::size_t>(k)] = order[k - 1];
        }
        data.ReorderLevels(v, newLevel, labels);
        data.UpdateChildren();
        Sweep::Settle();
    }
    // What the window shows: each page's copy, and the order of g's levels on each page
    // read (the pages named, else every one) and in every popup listing them.
    struct Shown {
        std::vector<QByteArray> Copies;
        std::vector<QStringList> Orders;
        std::vector<std::size_t> Read; // the pages read
    };
    Shown Read(ChildWindow& window, const Kind& kind)
    {
        Shown shown;
        QTabWidget* tabs = window.findChild<QTabWidget*>();
        std::vector<QString> pages(kind.pages.begin(), kind.pages.end());
        const QJsonObject choices = QJsonDocument::fromJson(kind.choices).object();
        if (pages.empty() && choices.contains(QStringLiteral("page")))
            pages.push_back(choices.value(QStringLiteral("page")).toString());
        shown.Copies = Sweep::Copies(window);
        for (std::size_t p = 0; p < shown.Copies.size(); ++p) {
            if (tabs) tabs->setCurrentIndex(static_cast<int>(p));
            Sweep::Settle();
            window.DrawPlot();
            const QString name = window.Choices().value(QStringLiteral("page")).toString();
            if (!pages.empty() && std::find(pages.begin(), pages.end(), name) == pages.end()) continue;
            QStringList order = OrderInText(QString::fromUtf8(shown.Copies[p]));
            // A picture: the names its plot writes.
            if (order.isEmpty() && window.CurrentPlot()) order = OrderInPlot(*window.CurrentPlot());
            shown.Orders.push_back(order);
            shown.Read.push_back(p);
        }
        for (const QComboBox* popup : window.findChildren<QComboBox*>()) {
            QStringList items;
            for (int i = 0; i < popup->count(); ++i) items << popup->itemText(i);
            if (items.size() == kLevels.size() && std::all_of(items.begin(), items.end(), [](const QString& item) {
                    return kLevels.contains(item);
                }))
                shown.Orders.push_back(items);
        }
        return shown;
    }
};

TEST_P(ChosenOrder, ListsTheLevelsInTheOrderChosenAndBackAfterItsUndo)
{
    const Kind& kind = GetParam();
    DataWindow* data = Data();
    ChildWindow* window = Open(data, kind);
    ASSERT_NE(window, nullptr);
    const Shown before = Read(*window, kind);
    ASSERT_FALSE(before.Orders.empty());
    for (const QStringList& order : before.Orders) {
        ASSERT_EQ(order.size(), kLevels.size()) << "a page that lists g";
    }

    Order(*data, kChosen);
    const Shown ordered = Read(*window, kind);
    ASSERT_EQ(ordered.Orders.size(), before.Orders.size());
    for (std::size_t i = 0; i < ordered.Orders.size(); ++i)
        EXPECT_EQ(ordered.Orders[i], kChosen) << "list " << i << " after Edit > Order";

    // A window opened afresh on the data so ordered shows the same.
    ChildWindow* fresh = Open(data, kind);
    ASSERT_NE(fresh, nullptr);
    const Shown afresh = Read(*fresh, kind);
    ASSERT_EQ(afresh.Copies.size(), ordered.Copies.size());
    for (const std::size_t p : ordered.Read)
        if (!window->CurrentPlot())
            EXPECT_EQ(afresh.Copies[p].toStdString(), ordered.Copies[p].toStdString()) << "page " << p << ", afresh";
    fresh->close();
    Sweep::Settle();

    data->Undo();
    Sweep::Settle();
    const Shown undone = Read(*window, kind);
    ASSERT_EQ(undone.Orders.size(), before.Orders.size());
    for (std::size_t i = 0; i < undone.Orders.size(); ++i)
        EXPECT_EQ(undone.Orders[i], before.Orders[i]) << "list " << i << " after the Undo";
}

INSTANTIATE_TEST_SUITE_P(Windows, ChosenOrder, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

// The slice window lists a variable's labels in the order chosen for its levels, each
// keeping its tick; an open window follows the order and its Undo at once, and a window
// opened after lists the same.
TEST_F(ChosenOrder, SliceWindowListsTheLabelsInTheOrderChosen)
{
    DataWindow* data = Data();
    const auto slice = [&] {
        app.ChangeFrontDataWindow(data);
        app.RefreshMenus();
        app.Dispatch(QStringLiteral("EditSlice"));
        Sweep::Settle();
        CutWindow* window = data->Slices().back();
        CutWindow::Access cut{*window};
        cut.GroupMenu()->setCurrentIndex(cut.GroupMenu()->findText(QStringLiteral("g")));
        Sweep::Settle();
        return window;
    };
    CutWindow* open = slice();
    ASSERT_NE(open, nullptr);
    CutWindow::Access cut{*open};
    ASSERT_EQ(cut.Texts(), kLevels);
    // Every label kept, so that each is a level to order.
    for (const QString& level : kLevels) ASSERT_TRUE(cut.Tick(level));
    Sweep::Settle();

    Order(*data, kChosen);
    EXPECT_EQ(cut.Texts(), kChosen);
    for (const QString& level : kLevels) EXPECT_TRUE(open->IncludeCase(level)) << level.toStdString();
    // The tick taken off plum, now last, leaves plum out and keeps the others.
    cut.Tick(2, false);
    Sweep::Settle();
    EXPECT_FALSE(open->IncludeCase(QStringLiteral("plum")));
    EXPECT_TRUE(open->IncludeCase(QStringLiteral("fig")));

    data->Undo(); // the tick
    data->Undo(); // the order
    Sweep::Settle();
    EXPECT_EQ(cut.Texts(), kLevels);
    for (const QString& level : kLevels) EXPECT_TRUE(open->IncludeCase(level)) << level.toStdString();

    data->Redo();
    Sweep::Settle();
    EXPECT_EQ(cut.Texts(), kChosen);
    CutWindow* later = slice();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(CutWindow::Access{*later}.Texts(), kChosen);
}

} // namespace
