// The two-sample plots window's Glimmet tab with a fixed random sequence: the packing's
// spacing, the multiplier search and its bound, the symbol sizes, selection by clicking.
#include "common/DrawnShapes.h"
#include "QQWindowHarness.h"

#include "data/DataSheetView.h"
#include "platform/TestDoubles.h"
#include "plots/qq/GlimmetPlot.h"

#include <QItemSelectionModel>
#include <QLabel>

#include <algorithm>
#include <random>

using QQTest::TwoSamples;
using QQGlimmetTest = QQTest::QQWindowHarness;

namespace {

std::vector<double> Uniforms(int n, unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<double> values;
    for (int i = 0; i < n; ++i) values.push_back(u(rng));
    return values;
}

struct Symbol {
    double X, Y, R;
};

// The symbols drawn, by their centres and radii: circles (placed 0.85 right of and below
// their centre) or squares.
std::vector<Symbol> Symbols(const VectorPicture& picture)
{
    std::vector<Symbol> symbols;
    for (const Shape& shape : DrawnShapes::Of(picture)) {
        if (const auto* oval = std::get_if<OvalShape>(&shape))
            symbols.push_back({oval->X - 0.85, oval->Y - 0.85, oval->Width / 2});
        else if (const auto* rect = std::get_if<RectShape>(&shape); rect && rect->FillOpacity == 80)
            symbols.push_back({rect->X, rect->Y, rect->Width / 2});
    }
    return symbols;
}

// The Glimmet page of V on level x against level y of TwoSamples text, in circles.
std::optional<TwoSample::GlimmetSearch> DrawXAgainstY(PlotClass& plot, const QString& text)
{
    auto table = std::make_unique<DataWindow>();
    table->ImportData(text);
    TwoSample::Choice choice;
    choice.Variable = 1;
    choice.Group = 1;
    choice.XLevel = 1;
    choice.YLevel = 2;
    return TwoSample::DrawGlimmet(plot, table->Model(), choice, TwoSample::Symbol::Circle, [] { return Platform::Rnd(); });
}

} // namespace

TEST_F(QQGlimmetTest, SymbolsKeepTheirDistancesAndTheSearchEndsOnAHalfStep)
{
    Platform::SequenceRandom random(Uniforms(100000, 3));
    OpenFixture("chickwts.txt");
    for (const char* shape : {"Circle", "Square"}) {
        SCOPED_TRACE(shape);
        PlotsTest::Choose(Reach().ShapeMenu(), shape);
        ShowTab("Glimmet");
        const std::vector<Symbol> symbols = Symbols(Picture());
        const int feed = data->Model().CategoricalID("feed");
        const auto count = [&](int k) {
            return std::count(data->Model().Code()[static_cast<std::size_t>(feed)].begin(),
                              data->Model().Code()[static_cast<std::size_t>(feed)].end(), k);
        };
        ASSERT_EQ(static_cast<long>(symbols.size()), count(1) + count(2));
        const double centre = (Plot().Left + Plot().Right) / 2;
        for (std::size_t j = 0; j < symbols.size(); ++j) {
            const Symbol& a = symbols[j];
            EXPECT_GE(a.X - a.R, Plot().Left + 2);
            EXPECT_LE(a.X + a.R, Plot().Right - 2);
            EXPECT_GE(a.Y - a.R, Plot().Top + 2);
            EXPECT_LE(a.Y + a.R, Plot().Bottom - 2);
            EXPECT_TRUE(a.X + a.R <= centre - 2 || a.X - a.R >= centre + 2);
            for (std::size_t k = 0; k < j; ++k) {
                const Symbol& b = symbols[k];
                const double gap = a.R + b.R + 2;
                if (std::string(shape) == "Circle")
                    EXPECT_GE(std::hypot(a.X - b.X, a.Y - b.Y), gap);
                else
                    EXPECT_TRUE(std::fabs(a.X - b.X) >= gap || std::fabs(a.Y - b.Y) >= gap);
            }
        }
        const QStringList parts = Reach().MultiplierText()->text().split(QStringLiteral(" / "));
        ASSERT_EQ(parts.size(), 2);
        // The text holds six figures of the multiplier over 0.9.
        const double shown = parts[0].toDouble() * 0.9;
        const double multiplier = std::round(2 * shown) / 2;
        EXPECT_NEAR(shown, multiplier, 1e-4);
        EXPECT_FALSE(Reach().MultiplierText()->isVisible());
        // The smallest value's symbol has radius 3, the largest b + 3 rounded.
        double smallest = 1e9, largest = 0;
        for (const Symbol& s : symbols) {
            smallest = std::min(smallest, s.R);
            largest = std::max(largest, s.R);
        }
        EXPECT_EQ(smallest, 3);
        EXPECT_EQ(largest, std::round(multiplier + 3));
    }
}

TEST_F(QQGlimmetTest, AClickWithinSixPixelsSelectsTheRow)
{
    Platform::SequenceRandom random(Uniforms(10000, 5));
    Open(TwoSamples({1, 2, 3}, {4, 5, 6}));
    ShowTab("Glimmet");
    ASSERT_GE(UBound(Plot().SX), 1);
    const int x = Plot().SX[1], y = Plot().SY[1], row = Plot().SObs[1];
    window->GlimmetCanvas_MouseUp(x + 3, y - 3);
    const auto selected = data->DataBox()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), row - 1);
    window->GlimmetCanvas_MouseUp(x + 4, y - 4);
    EXPECT_TRUE(data->DataBox()->selectionModel()->selectedRows().isEmpty());
}

TEST_F(QQGlimmetTest, TheSearchIsBoundedWhereNothingFits)
{
    Platform::SequenceRandom random(Uniforms(1000, 7));
    Canvas canvas;
    canvas.resize(40, 60); // a plot 20 wide and 5 high: no symbol fits
    PlotClass plot(&canvas);
    const auto search = DrawXAgainstY(plot, TwoSamples({1, 2, 3}, {4, 5}));
    ASSERT_TRUE(search);
    EXPECT_FALSE(search->Complete);
    EXPECT_EQ(search->Multiplier, 1);
    EXPECT_EQ(search->Packings, 1 + 1 + 100); // at 2, at 1.5, then the repeats at 1
}

TEST_F(QQGlimmetTest, AllZeroValuesAreSizedAsEqualValues)
{
    Platform::SequenceRandom random(Uniforms(100000, 9));
    Open(TwoSamples({0, 0, 0}, {0, 0}));
    ShowTab("Glimmet");
    const std::vector<Symbol> symbols = Symbols(Picture());
    ASSERT_EQ(symbols.size(), 5u);
    const double multiplier =
        std::round(2 * Reach().MultiplierText()->text().split(QStringLiteral(" / "))[0].toDouble() * 0.9) / 2;
    for (const Symbol& s : symbols) EXPECT_EQ(s.R, std::round(multiplier / 2 + 3));
}

// Many values: the page places an even sample of them, says so, and the search's tries stay
// within their bound whatever the groups' sizes.
TEST_F(QQGlimmetTest, ManyValuesArePlacedAsASampleWithBoundedTries)
{
    Platform::SequenceRandom random(Uniforms(100003, 11));
    const std::vector<double> x = Uniforms(3000, 12), y = Uniforms(1200, 13);
    Canvas canvas;
    canvas.resize(400, 300);
    PlotClass plot(&canvas);
    const auto search = DrawXAgainstY(plot, TwoSamples(x, y));
    ASSERT_TRUE(search);
    EXPECT_EQ(search->Values, 4200);
    EXPECT_EQ(search->Shown, TwoSample::MostSymbols);
    EXPECT_LE(search->Trials, TwoSample::MostTrials);
    EXPECT_EQ(static_cast<int>(Symbols(plot.Vectors).size()), TwoSample::MostSymbols);
    EXPECT_EQ(UBound(plot.SObs), TwoSample::MostSymbols);
    bool said = false;
    for (const Shape& shape : plot.Vectors.Shapes)
        if (const auto* text = std::get_if<TextShape>(&shape)) said |= text->Text == u"2000 of the 4200 values shown, taken evenly";
    EXPECT_TRUE(said);
}

// The placement search's length follows the symbols placed, not the rows: a Glimmet page of
// a full sample counts as a long step (the busy cursor from its start) on few rows too,
// while the other pages of the same rows do not.
TEST_F(QQGlimmetTest, AFullSampleOfSymbolsIsALongStepOnFewRows)
{
    Open(TwoSamples(Uniforms(1500, 21), Uniforms(1500, 22)));
    EXPECT_FALSE(window->ExpectsLongStep());
    Reach().PlotPanel()->setCurrentIndex(4);
    EXPECT_TRUE(window->ExpectsLongStep());
    Reach().PlotPanel()->setCurrentIndex(1);
    EXPECT_FALSE(window->ExpectsLongStep());
}
