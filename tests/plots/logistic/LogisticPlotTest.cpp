// The logistic plot window through the application, on mtcars with am, vs and cyl as text:
// its popups, the fitted curve and equation against R's glm, the bands, one curve per
// colour level, the groups that give no curve, and copying.
#include "LogisticPlotAccess.h"
#include "common/DataWindowAccess.h"
#include "model/Extraction.h"
#include "plot/Colours.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plot/PlotTestDoubles.h"

#include "analyses/ControlReading.h"
#include "analyses/DataFixtures.h"
#include "analyses/FrozenValues.h"
#include "app/AppHarness.h"
#include "plots/PlotTestHelpers.h"
#include "plots/common/RefusalText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QContextMenuEvent>
#include <QMenu>

#include <cmath>
#include <map>
#include <tuple>

using AnalysesTest::Choose;
using AnalysesTest::Items;

namespace {

double R(const std::string& key) { return AnalysesTest::Frozen("logistic/logistic-reference.txt", key); }

// The sloped segments of the plot (the curves; axes and ticks are level or upright) by colour.
std::map<std::tuple<int, int, int>, std::vector<LineShape>> Curves(const PlotClass& plot)
{
    std::map<std::tuple<int, int, int>, std::vector<LineShape>> curves;
    for (const Shape& shape : plot.Vectors.Shapes)
        if (const auto* line = std::get_if<LineShape>(&shape); line && line->X != line->X2 && line->Y != line->Y2)
            curves[{line->BorderColour.Red, line->BorderColour.Green, line->BorderColour.Blue}].push_back(*line);
    return curves;
}

std::tuple<int, int, int> Key(Colour c) { return {c.Red, c.Green, c.Blue}; }

class LogisticPlotTest : public AppHarness {
protected:
    void Open(std::unique_ptr<DataWindow> table)
    {
        data = ShowData(std::move(table));
        window = OpenThrough<LogisticPlot>("VisualiseLogisticPlot");
        ASSERT_NE(window.get(), nullptr);
    }
    void OpenCars()
    {
        Open(AnalysesTest::DataFromFixture("logistic/mtcars-logistic.txt"));
        Choose(Reach().YVariableMenu(), "vs");
        Choose(Reach().XVariableMenu(), "mpg");
    }
    void TearDown() override
    {
        window.reset();
        data.reset();
    }
    LogisticPlot::Access Reach() const { return {*window}; }
    // What is wrong with the sentence as drawn on the plot; empty when it reads whole, inside.
    std::string Said(const std::string& sentence) const
    {
        return PlotsTest::SentenceOffTheWindow(Plot(), *Reach().LogisticCanvas(), *window, sentence);
    }
    const PlotClass& Plot() const { return *Reach().LogisticCanvas()->Plot(); }
    int Segments() const { return (Plot().Right - Plot().Left) / 4; }
    // The pixel row of the fitted probability at the left edge of the plot.
    double LeftRow(double a, double b) const
    {
        return PlotTest::CanvasY(Plot(), 1 / (1 + std::exp(-(a + b * Plot().Xmin))));
    }

    WindowHandle<DataWindow> data;
    WindowHandle<LogisticPlot> window;
};

TEST_F(LogisticPlotTest, OpensWithItsPopupsAndDrawsTheFittedCurveWithItsEquation)
{
    Open(AnalysesTest::DataFromFixture("logistic/mtcars-logistic.txt"));
    EXPECT_EQ(window->windowTitle(), "Logistic Plot");
    EXPECT_EQ(window->size(), QSize(430, 380));
    EXPECT_EQ(Reach().YVariableMenu()->currentText(), "cyl");
    EXPECT_EQ(Items(Reach().ShowMenu()), (std::vector<std::string>{"c8", "c4", "c6"}));
    Choose(Reach().YVariableMenu(), "vs");
    EXPECT_EQ(Items(Reach().ShowMenu()), (std::vector<std::string>{"V", "straight"}));
    Choose(Reach().XVariableMenu(), "mpg");
    // R's glm gives 8.8331 and -0.43041 (plot.a, plot.b), in three significant figures.
    EXPECT_EQ(Reach().AlphaText()->text(), "Ln(odds) = 8.83-0.430 mpg");
    auto curves = Curves(Plot());
    ASSERT_EQ(curves.size(), 1u);
    const auto& black = curves[Key(Colours::Black)];
    ASSERT_EQ(static_cast<int>(black.size()), Segments());
    EXPECT_NEAR(black.front().Y, LeftRow(R("plot.a"), R("plot.b")), 1e-6);

    // The other level mirrors the curve, and the equation's signs change.
    Choose(Reach().ShowMenu(), "straight");
    EXPECT_EQ(Reach().AlphaText()->text(), "Ln(odds) = -8.83+0.430 mpg");
    EXPECT_NEAR(Curves(Plot())[Key(Colours::Black)].front().Y, LeftRow(-R("plot.a"), -R("plot.b")), 1e-6);
}

TEST_F(LogisticPlotTest, BandsFollowTheCheckBoxAndTheConfidenceLevel)
{
    OpenCars();
    Reach().CIBox()->setChecked(true);
    auto curves = Curves(Plot());
    const auto& grey = curves[Key(Colour{102, 102, 102})];
    ASSERT_EQ(static_cast<int>(grey.size()), 2 * Segments());
    const double wide = std::abs(grey[0].Y - grey[static_cast<std::size_t>(Segments())].Y);
    DataWindow::Access{*data}.ConfidenceLevel() = 90;
    data->UpdateChildren();
    curves = Curves(Plot());
    const auto& narrower = curves[Key(Colour{102, 102, 102})];
    EXPECT_LT(std::abs(narrower[0].Y - narrower[static_cast<std::size_t>(Segments())].Y), wide);
    Reach().CIBox()->setChecked(false);
    EXPECT_EQ(Curves(Plot()).count(Key(Colour{102, 102, 102})), 0u);
}

// x + 1.7e9 and x + 2e9 (seconds since 1970): the band at the left edge is glm's at offset 0,
// Xmin - c from the data, with the variance V11 + 2 u V12 + u^2 V22 taken at u near 0, where
// nothing cancels (tests/fixtures/numerics/make-logistic-offsets.R gives the same fit).
TEST_F(LogisticPlotTest, TheBandOfAPredictorFarFromZeroIsTheBandNearZero)
{
    const int outcome[] = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0,
                           1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const double a = -5.5276904835238589, b = 0.29896745383512985;
    const double v11 = 3.3490371254216318, v12 = -0.16430608259962451, v22 = 0.0088563088626652728;
    for (const double c : {1.7e9, 2e9}) {
        QString text = QStringLiteral("Y\tX\n");
        for (int i = 1; i <= 40; ++i)
            text += QStringLiteral("%1\t%2\n").arg(outcome[i - 1] ? QStringLiteral("Yes") : QStringLiteral("No")).arg(i + c, 0, 'f', 0);
        Open(AnalysesTest::DataFromText(text));
        Choose(Reach().YVariableMenu(), "Y");
        Choose(Reach().XVariableMenu(), "X");
        Choose(Reach().ShowMenu(), "Yes");
        Reach().CIBox()->setChecked(true);
        const auto curves = Curves(Plot());
        const auto found = curves.find(Key(Colour{102, 102, 102}));
        ASSERT_NE(found, curves.end()) << c;
        const std::vector<LineShape>& band = found->second;
        ASSERT_EQ(static_cast<int>(band.size()), 2 * Segments()) << c;
        const double u = Plot().Xmin - c;
        const double eta = a + b * u, se = std::sqrt(v11 + 2 * u * v12 + u * u * v22), z = 1.959963984540054;
        const double upper = PlotTest::CanvasY(Plot(), 1 / (1 + std::exp(-(eta + z * se))));
        const double lower = PlotTest::CanvasY(Plot(), 1 / (1 + std::exp(-(eta - z * se))));
        EXPECT_NEAR(std::min(band[0].Y, band[static_cast<std::size_t>(Segments())].Y), std::min(upper, lower), 1e-4) << c;
        EXPECT_NEAR(std::max(band[0].Y, band[static_cast<std::size_t>(Segments())].Y), std::max(upper, lower), 1e-4) << c;
        window.reset();
        data.reset();
    }
}

TEST_F(LogisticPlotTest, ACurvePerColourLevelWithoutAnEquation)
{
    OpenCars();
    data->ColourBy(data->Model().VariableID(QStringLiteral("am")));
    data->UpdateChildren();
    EXPECT_EQ(Reach().AlphaText()->text(), "");
    auto curves = Curves(Plot());
    ASSERT_EQ(curves.size(), 2u);
    // am's levels: auto (1), manual (2), each fitted on its own cars.
    const auto& autoCurve = curves[Key(Numerics::GroupColour(1))];
    const auto& manualCurve = curves[Key(Numerics::GroupColour(2))];
    ASSERT_EQ(static_cast<int>(autoCurve.size()), Segments());
    ASSERT_EQ(static_cast<int>(manualCurve.size()), Segments());
    EXPECT_NEAR(autoCurve.front().Y, LeftRow(R("plot.auto.a"), R("plot.auto.b")), 1e-6);
    EXPECT_NEAR(manualCurve.front().Y, LeftRow(R("plot.manual.a"), R("plot.manual.b")), 1e-6);

    // By cyl: no c8 car is straight, so c8 has no curve; c4 and c6 have theirs.
    data->ColourBy(data->Model().VariableID(QStringLiteral("cyl")));
    data->UpdateChildren();
    curves = Curves(Plot());
    EXPECT_EQ(curves.count(Key(Numerics::GroupColour(1))), 0u);
    // Coloured by the response itself: nothing but the axes.
    data->ColourBy(data->Model().VariableID(QStringLiteral("vs")));
    data->UpdateChildren();
    EXPECT_TRUE(Curves(Plot()).empty());
    EXPECT_GT(Plot().Vectors.Count(), 1);
}

// Coloured by a variable of many levels, every level's cases come from one pass over the
// rows, not one per level; each level (x 1 to 4, responses y n y n) still has its curve.
TEST_F(LogisticPlotTest, CurvesPerColourLevelReadTheRowsAFewTimesOnly)
{
    constexpr int kRows = 1200, kLevels = 300;
    QString text = QStringLiteral("r\tx\tc\n");
    for (int row = 1; row <= kRows; ++row) {
        const int x = (row - 1) / kLevels + 1;
        text += QStringLiteral("%1\t%2\tc%3\n").arg(x % 2 ? QStringLiteral("y") : QStringLiteral("n")).arg(x).arg(row % kLevels);
    }
    Open(AnalysesTest::DataFromText(text));
    Choose(Reach().YVariableMenu(), "r");
    Choose(Reach().XVariableMenu(), "x");
    const long long before = Extraction::WalkedRows.load();
    data->ColourBy(data->Model().VariableID(QStringLiteral("c")));
    EXPECT_LE(Extraction::WalkedRows.load() - before, 6LL * kRows);
    EXPECT_EQ(Curves(Plot()).count(Key(Numerics::GroupColour(kLevels))), 1u);
}

// Two columns headed c: coloured by the second (u, v), a curve per level in the colours of
// levels 1 and 2; the first c has the one level p, which would give one curve.
TEST_F(LogisticPlotTest, AColouringColumnOfASharedHeadingGivesItsOwnLevels)
{
    QString text = QStringLiteral("y\tx\tc\tc\n");
    const char* const responses[] = {"n", "y", "y", "n", "n", "y", "y", "n", "n", "y", "y", "n"};
    for (int i = 1; i <= 12; ++i)
        text += QLatin1String(responses[i - 1]) + u'\t' + QString::number(i) + QLatin1String(i % 2 ? "\tp\tu\n" : "\tp\tv\n");
    Open(AnalysesTest::DataFromText(text));
    Choose(Reach().YVariableMenu(), "y");
    Choose(Reach().XVariableMenu(), "x");
    data->ColourBy(4);
    data->UpdateChildren();
    const auto curves = Curves(Plot());
    EXPECT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves.count(Key(Numerics::GroupColour(1))), 1u);
    EXPECT_EQ(curves.count(Key(Numerics::GroupColour(2))), 1u);
}

// Each says why in the middle of the plot, over the axes.
TEST_F(LogisticPlotTest, SeparatedOrConstantDataDrawNoCurveBandOrEquationButSayWhy)
{
    const std::string noEstimates = "Could not determine maximum likelihood estimates.";
    Open(AnalysesTest::DataFromText(QStringLiteral("y\tx\na\t1\na\t2\na\t3\nb\t4\nb\t5\nb\t6\n")));
    Reach().CIBox()->setChecked(true);
    EXPECT_TRUE(Curves(Plot()).empty());
    EXPECT_EQ(Reach().AlphaText()->text(), "");
    EXPECT_EQ(Said(noEstimates), "");
    // A predictor of one value: the slope is aliased with the intercept; the axis is
    // widened about the value.
    Open(AnalysesTest::DataFromText(QStringLiteral("y\tx\na\t2\nb\t2\na\t2\nb\t2\na\t2\n")));
    EXPECT_TRUE(Curves(Plot()).empty());
    EXPECT_EQ(Reach().AlphaText()->text(), "");
    EXPECT_DOUBLE_EQ(Plot().Xmin, 1.8);
    EXPECT_EQ(Said(noEstimates), "");
    // One level only: the response is constant.
    Open(AnalysesTest::DataFromText(QStringLiteral("y\tx\na\t1\na\t2\na\t3\n")));
    EXPECT_EQ(Items(Reach().ShowMenu()), std::vector<std::string>{"a"});
    EXPECT_TRUE(Curves(Plot()).empty());
    EXPECT_EQ(Reach().AlphaText()->text(), "");
    EXPECT_EQ(Said(noEstimates), "");
}

// Every g3 car is automatic: manual on the 0/1 predictor g3 has no maximum, so no curve and no
// equation (before, a curve from the iterate where rounding stopped the steps); wt has both.
TEST_F(LogisticPlotTest, APredictorThatSeparatesALevelDrawsNoCurve)
{
    Open(AnalysesTest::DataFromFixture("logistic/mtcars-gear.txt"));
    Choose(Reach().YVariableMenu(), "am");
    Choose(Reach().ShowMenu(), "manual");
    Choose(Reach().XVariableMenu(), "g3");
    Reach().CIBox()->setChecked(true);
    EXPECT_TRUE(Curves(Plot()).empty());
    EXPECT_EQ(Reach().AlphaText()->text(), "");
    Choose(Reach().XVariableMenu(), "wt");
    EXPECT_EQ(Curves(Plot()).size(), 2u);
    EXPECT_TRUE(Reach().AlphaText()->text().startsWith("Ln(odds) = "));
}

// Shown "c": group G1 holds a, b and c; G2 holds a and b but no c, so it passes the test of the
// response's first two levels, yet its responses for "c" are all 0 and it has no curve
// (before, one flat at P near 0). G1 keeps its curve.
TEST_F(LogisticPlotTest, AColourGroupWithoutTheShownLevelDrawsNoCurve)
{
    QString text = QStringLiteral("x\tr\tG\n");
    const char* const responses[] = {"a", "c", "a", "b", "c", "b", "a", "b", "a", "b", "a", "a"};
    for (int i = 1; i <= 12; ++i)
        text += QString::number(i) + u'\t' + QLatin1String(responses[i - 1]) + QLatin1String(i <= 6 ? "\tG1\n" : "\tG2\n");
    Open(AnalysesTest::DataFromText(text));
    Choose(Reach().YVariableMenu(), "r");
    Choose(Reach().XVariableMenu(), "x");
    ASSERT_EQ(Items(Reach().ShowMenu()), (std::vector<std::string>{"a", "b", "c"}));
    Choose(Reach().ShowMenu(), "c");
    data->ColourBy(data->Model().VariableID(QStringLiteral("G")));
    data->UpdateChildren();
    // Every segment of a group's colour, level ones too: a curve at P near 0 is level.
    const int g = data->Model().CategoricalID(QStringLiteral("G"));
    auto segments = [&](const char* group) {
        int level = 0;
        for (int j = 1; j <= data->Model().Groups()[static_cast<std::size_t>(g)]; ++j)
            if (data->Model().Group()[static_cast<std::size_t>(g)].Name[static_cast<std::size_t>(j)] == QLatin1String(group)) level = j;
        EXPECT_GT(level, 0) << group;
        int count = 0;
        for (const Shape& shape : Plot().Vectors.Shapes)
            if (const auto* line = std::get_if<LineShape>(&shape);
                line && Key(line->BorderColour) == Key(Numerics::GroupColour(level)))
                ++count;
        return count;
    };
    EXPECT_EQ(segments("G1"), Segments());
    EXPECT_EQ(segments("G2"), 0);
    // Shown "a", both groups have their curves.
    Choose(Reach().ShowMenu(), "a");
    EXPECT_EQ(segments("G1"), Segments());
    EXPECT_EQ(segments("G2"), Segments());
}

TEST_F(LogisticPlotTest, TheVerticalTitleReadsTheLevelShown)
{
    Open(AnalysesTest::DataFromText(QStringLiteral("Smoker\tAge\nYes\t30\nNo\t40\nYes\t50\nNo\t20\nYes\t45\n")));
    auto title = [&] {
        for (const Shape& shape : Plot().Vectors.Shapes)
            if (const auto* text = std::get_if<TextShape>(&shape); text && text->Text.startsWith("Probability"))
                return text->Text;
        return QString();
    };
    Choose(Reach().ShowMenu(), "Yes");
    EXPECT_EQ(title(), "Probability of Smoker");
    Choose(Reach().ShowMenu(), "No");
    EXPECT_EQ(title(), "Probability of not Smoker");
    OpenCars();
    EXPECT_EQ(title(), "Probability of V");
}

TEST_F(LogisticPlotTest, CopiesAsAPictureOrMathematicaTextAndOffersTheColours)
{
    OpenCars();
    EXPECT_TRUE(window->MenuAction(Command::EditCopy));
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasImage());
    keys.Held.Shift = true;
    EXPECT_TRUE(window->MenuAction(Command::EditCopy));
    EXPECT_EQ(QApplication::clipboard()->text(), Graphs::MathematicaPicture(Plot()));
    keys.Held.Shift = false;

    // File > Save hands the picture to the export dialog.
    FixedPictureFile dialog(folder.filePath(QStringLiteral("curve.png")));
    EXPECT_TRUE(window->MenuAction(Command::FileSave));
    EXPECT_EQ(dialog.Asked, 1);
    EXPECT_TRUE(QFile::exists(dialog.Path));

    QMenu* colours = AppServices::Current().EditColour();
    ASSERT_NE(colours, nullptr);
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(20, 20),
                              Reach().LogisticCanvas()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(Reach().LogisticCanvas(), &context);
    EXPECT_TRUE(colours->isVisible());
    colours->hide();
}

} // namespace
