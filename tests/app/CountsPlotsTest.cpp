// Every graph window on a table given as counts, page by page, against the same window on the
// table with each row repeated its count times: a page that takes the counts draws what it
// draws there (its display list, to rounding); a page of single points draws each row once,
// in the proportion the expanded table's points stand to its rows, and says that each point
// stands for its count; every other page says that each row counts once.
#include "AppHarness.h"
#include "CountedTables.h"

#include "common/BesideWait.h"
#include "common/ChildWindowAccess.h"
#include "common/DrawnShapes.h"
#include "model/SheetModel.h"
#include "plot/PlotClass.h"
#include "plots/univariate/PolygonWindow.h"
#include "windowkit/CountsNote.h"

#include <QListWidget>
#include <QTabWidget>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

// Three tables made here, each with rows counted 0 and a large count: numbers on a few
// values, numbers spread with a level counted on one row only, and a table of a repeated
// combination whose large count lies on an extreme value.
std::vector<CountedTables::Table> GraphTables()
{
    return {
        {"few values",
         QStringLiteral("X\tY\tZ\tG\tH\tn\n1\t2\t5\ta\tp\t12\n2\t3\t4\ta\tq\t0\n2\t5\t1\tb\tp\t1000\n3\t1\t2\tb\tq\t7\n"
                        "5\t4\t3\tc\tp\t0\n6\t6\t6\tc\tq\t3\n")},
        {"spread, a level on one row",
         QStringLiteral("X\tY\tZ\tG\tH\tn\n0.5\t10.25\t3\tA\tu\t5\n1.75\t8.5\t2\tA\tv\t0\n2.25\t9.75\t7\tB\tu\t3\n"
                        "4.5\t7.25\t1\tB\tv\t9\n3.125\t12.5\t4\tC\tu\t1200\n6.75\t6.5\t9\tC\tv\t4\n7.5\t11\t6\tD\tu\t2\n"
                        "8.25\t5.5\t5\tC\tv\t0\n")},
        {"a combination repeated",
         QStringLiteral("X\tY\tZ\tG\tH\tn\n10\t1\t1\tx\tm\t32\n12\t2\t3\ty\tm\t53\n15\t3\t2\tx\tf\t10\n11\t4\t5\ty\tf\t0\n"
                        "14\t2\t4\tx\tm\t36\n40\t5\t6\ty\tf\t1\n12\t2\t3\ty\tm\t2000\n")},
    };
}

// The rows of a table counted above 0, without the headings.
QString CountedRowsOf(const QString& text)
{
    QString kept;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts).mid(1))
        if (line.section(u'\t', -1).toDouble() > 0) kept += line + u'\n';
    return kept;
}

// How a page takes the counts.
// RowsOncePixels: as RowsOnce, one point a pixel (the last of those on it).
// RowsOnceLevelled: as RowsOnce, points placed by a factor's level, which a row counted 0
// has not: the rows counted 0 have none.
enum class Use { Takes, RowsOnce, RowsOncePixels, TakesRowsOnce, Not, RowsOnceLevelled };

struct GraphKind {
    const char* Command;
    std::vector<Use> Pages; // in the order of the window's tabs; one for a window without
};

const QString kNotTaken = QStringLiteral("Each row counts once here: this window does not take the counts yet.");

std::vector<GraphKind> Kinds()
{
    using enum Use;
    return {
        {"VisualisePolygonPlot", {RowsOnce, Takes, Takes, TakesRowsOnce, RowsOnce}},
        {"VisualiseScatterplot", {RowsOnce, Takes}},
        {"VisualiseQuantilePlot", {Takes, Takes, Takes, Takes}},
        {"VisualiseScatterPlot3D", {RowsOnce, RowsOnce}},
        {"VisualiseStarPlot", {RowsOncePixels, RowsOnce, RowsOnce, RowsOnce, RowsOnce}},
        {"VisualiseEffectsPlot", {Takes, RowsOnceLevelled}},
        {"VisualiseBarChart", {Takes, Takes}},
        {"VisualiseLogisticPlot", {Takes}},
        {"VisualiseTimePlot", {RowsOnce, TakesRowsOnce, Takes, Takes, Takes}},
        {"VisualiseCircularPlot", {RowsOnce}},
    };
}

// A display list as numbers and texts in drawing order, each shape tagged by its kind.
struct Drawn {
    std::vector<std::string> Tags;
    std::vector<double> Numbers;
};

void Paint(Drawn& d, const ShapePaint& p)
{
    d.Numbers.insert(d.Numbers.end(), {p.FillOpacity, p.BorderOpacity, p.BorderWidth, p.FillColour.Red * 1.0,
                                       p.FillColour.Green * 1.0, p.FillColour.Blue * 1.0});
}

// The display list; a circle drawn again where the one before it stands (an outlier repeated
// with its observations) is left out.
Drawn DrawnOf(const PlotClass& plot)
{
    Drawn d;
    const OvalShape* last = nullptr;
    std::vector<Shape> shapes;
    for (const auto& shape : DrawnShapes::Of(plot.Vectors)) shapes.push_back(shape);
    for (const Shape& shape : shapes) {
        const OvalShape* oval = std::get_if<OvalShape>(&shape);
        const bool again = oval && last && oval->X == last->X && oval->Y == last->Y && oval->Width == last->Width;
        last = oval;
        if (again) continue;
        std::visit(
            [&](const auto& s) {
                using S = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<S, LineShape>) {
                    d.Tags.push_back("line");
                    d.Numbers.insert(d.Numbers.end(), {s.X, s.Y, s.X2, s.Y2});
                } else if constexpr (std::is_same_v<S, RectShape> || std::is_same_v<S, OvalShape>) {
                    d.Tags.push_back(std::is_same_v<S, RectShape> ? "rect" : "oval");
                    Paint(d, s);
                    d.Numbers.insert(d.Numbers.end(), {s.X, s.Y, s.Width, s.Height});
                } else if constexpr (std::is_same_v<S, FigureShape>) {
                    d.Tags.push_back("figure " + std::to_string(s.Segments.size()));
                    Paint(d, s);
                    for (const auto& g : s.Segments) d.Numbers.insert(d.Numbers.end(), {g.X1, g.Y1, g.X2, g.Y2});
                } else if constexpr (std::is_same_v<S, TextShape>) {
                    d.Tags.push_back("text " + s.Text.toStdString());
                    d.Numbers.insert(d.Numbers.end(), {s.X, s.Y});
                } else {
                    d.Tags.push_back("run");
                }
            },
            shape);
    }
    return d;
}

// What one page shows: the notice, the display list and the points noted in the hit list.
struct PageShown {
    QString Said;
    Drawn Shapes;
    int Points = 0;
};

} // namespace

class CountsPlotsTest : public AppHarness {
protected:
    void TearDown() override { data.reset(); }
    void Show(const QString& text, bool counted)
    {
        data.reset();
        auto table = std::make_unique<DataWindow>();
        table->ImportData(text);
        data = ShowData(std::move(table));
        if (!counted) return;
        ASSERT_EQ(data->ChooseCounts(data->Doc().Sheet().ColumnCount()), QString());
        ASSERT_TRUE(data->Doc().Model().Counted());
    }
    // Each page of the window the command opens on the front data.
    std::vector<PageShown> Pages(const char* command, std::size_t pages)
    {
        std::vector<PageShown> shown;
        WindowHandle<ChildWindow> window;
        window = OpenThrough<ChildWindow>(command);
        EXPECT_NE(window.get(), nullptr) << command;
        if (!window) return shown;
        window->resize(700, 560);
        // The variables X, Y and Z ticked where the window lists variables to tick.
        for (QListWidget* list : window->findChildren<QListWidget*>())
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem* item = list->item(row);
                if ((item->flags() & Qt::ItemIsUserCheckable) && QStringList{"X", "Y", "Z"}.contains(item->text()))
                    item->setCheckState(Qt::Checked);
            }
        QCoreApplication::processEvents();
        EXPECT_TRUE(BesideWait::AllShown());
        QTabWidget* tabs = window->findChild<QTabWidget*>();
        for (std::size_t page = 0; page < pages; ++page) {
            if (tabs) tabs->setCurrentIndex(static_cast<int>(page));
            QCoreApplication::processEvents();
            window->DrawPlot();
            EXPECT_TRUE(BesideWait::AllShown());
            QCoreApplication::processEvents();
            PageShown p;
            p.Said = window->CountsSaid();
            auto* univariate = qobject_cast<PolygonWindow*>(window.get());
            ChildWindow::Access reach{*window};
            const PlotClass* plot = univariate ? &univariate->ShownPlot() : reach.PlotIfAny();
            if (plot) {
                p.Shapes = DrawnOf(*plot);
                p.Points = UBound(plot->SX);
            }
            shown.push_back(std::move(p));
        }
        window.reset();
        return shown;
    }

    WindowHandle<DataWindow> data;
};

TEST_F(CountsPlotsTest, EveryGraphPageTakesTheCountsOrSaysHow)
{
    for (const CountedTables::Table& table : GraphTables()) {
        const QString expanded = CountedTables::Expanded(table.Text, false);
        const double rows = CountedTables::Rows(table.Text), observations = CountedTables::Rows(expanded);
        const double countedRows = CountedTables::Rows(table.Text.section(u'\n', 0, 0) + u'\n' + CountedRowsOf(table.Text));
        for (const GraphKind& kind : Kinds()) {
            SCOPED_TRACE(std::string(table.Name) + ", " + kind.Command);
            Show(expanded, false);
            const std::vector<PageShown> plain = Pages(kind.Command, kind.Pages.size());
            Show(table.Text, true);
            const std::vector<PageShown> counted = Pages(kind.Command, kind.Pages.size());
            ASSERT_EQ(plain.size(), kind.Pages.size());
            ASSERT_EQ(counted.size(), kind.Pages.size());
            for (std::size_t page = 0; page < kind.Pages.size(); ++page) {
                SCOPED_TRACE("page " + std::to_string(page));
                const Use use = kind.Pages[page];
                const PageShown& a = plain[page];
                const PageShown& b = counted[page];
                EXPECT_EQ(a.Said, QString()) << "no counts, nothing said";
                if (use == Use::Not) {
                    EXPECT_EQ(b.Said, kNotTaken);
                    continue;
                }
                EXPECT_EQ(b.Said, use == Use::Takes ? QString() : RowsOnceNotice());
                if (use == Use::RowsOnceLevelled) {
                    EXPECT_EQ(b.Points * observations, a.Points * countedRows) << b.Points << " points of " << a.Points;
                    continue;
                }
                if (use == Use::RowsOnce || use == Use::RowsOncePixels) {
                    if (a.Points == 0) {
                        // Glyphs noted in no hit list: as many shapes each as the expanded
                        // table's observations take, once per row.
                        const double shapes = a.Shapes.Tags.size(), drawn = b.Shapes.Tags.size();
                        const double each = (shapes - drawn) / (observations - rows);
                        EXPECT_EQ(b.Points, 0);
                        EXPECT_GE(each, 1) << drawn << " shapes of " << shapes;
                        EXPECT_EQ(each, std::floor(each)) << drawn << " shapes of " << shapes;
                        EXPECT_GE(drawn, each * rows);
                    } else if (use == Use::RowsOncePixels) {
                        // One point a pixel, the last of those on it: every place the expanded
                        // table's observations fall is drawn, and rows counted 0 besides.
                        EXPECT_GE(b.Points, a.Points);
                        EXPECT_GT(a.Points, 0);
                    } else {
                        // Each row once where the expanded table draws each observation.
                        EXPECT_EQ(b.Points * observations, a.Points * rows) << b.Points << " points of " << a.Points;
                    }
                    continue;
                }
                EXPECT_FALSE(a.Shapes.Tags.empty());
                EXPECT_EQ(b.Shapes.Tags, a.Shapes.Tags);
                ASSERT_EQ(b.Shapes.Numbers.size(), a.Shapes.Numbers.size());
                for (std::size_t i = 0; i < a.Shapes.Numbers.size(); ++i)
                    EXPECT_NEAR(b.Shapes.Numbers[i], a.Shapes.Numbers[i], 1e-9 * std::max(1.0, std::abs(a.Shapes.Numbers[i])))
                        << "number " << i;
            }
        }
    }
}
