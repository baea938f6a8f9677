// The bivariate plots window's choices as one value (DocumentWindow::Choices).
#include "plots/scatter/ScatterWindow.h"

#include "data/DataSource.h"
#include "plot/PlotClass.h"
#include "plots/common/ChoiceNames.h"
#include "windowkit/ChoiceTaker.h"

#include <QComboBox>
#include <QTabWidget>

using ScatterCurves::FitCurve;
using WindowChoices::Named;

// The texts that stand for the window's choices, shared by both directions: Choices turns a value
// into its text and TakeChoices finds the value again from the same table. A text changed here no
// longer matches choices written with the old one, and a new enumerator needs an entry before it
// can be written or taken.
struct ScatterWindow::ChoiceNames {
    static constexpr Named<Tab> Tabs[] = {{Tab::Scatter, "scatter"}, {Tab::Density, "density"}};
    static constexpr Named<FitCurve> Curves[] = {
        {FitCurve::None, "none"},
        {FitCurve::JoinPoints, "joinPoints"},
        {FitCurve::LSLinear, "lsLinear"},
        {FitCurve::LSQuadratic, "lsQuadratic"},
        {FitCurve::LSCubic, "lsCubic"},
        {FitCurve::LSQuartic, "lsQuartic"},
        {FitCurve::LSOrigin, "lsOrigin"},
        {FitCurve::Loess, "loess"},
        {FitCurve::Mean, "mean"},
        {FitCurve::Median, "median"},
        {FitCurve::Density, "density"},
        {FitCurve::Identity, "identity"},
        {FitCurve::Power, "power"},
        {FitCurve::LSPower, "lsPower"},
        {FitCurve::Exponential, "exponential"},
        {FitCurve::LSExponential, "lsExponential"},
    };
    // The Intervals popup's items by their places.
    static constexpr Named<int> Intervals[] = {{0, "none"}, {1, "confidence"}, {2, "prediction"}, {3, "bootstrap"}};
    static constexpr Named<DensityShow> Shows[] = {
        {DensityShow::Density, "density"}, {DensityShow::Contours, "contours"}, {DensityShow::Both, "both"}};
};

// Gathers the current state of the menus, page and sliders under the keys that TakeChoices reads,
// so a key added or renamed in one must follow in the other. Nothing in the window is changed.
QJsonObject ScatterWindow::Choices() const
{
    using Names = ChoiceNames;
    using namespace WindowChoices;
    // The curve is written by its value and not by its place in the popup; TakeChoices finds the
    // place again by asking CurveAt for each item, so the popup's order can differ from the
    // table's.
    const QString curve = NameOf(Names::Curves, ChosenCurve());
    QJsonObject choices{{QStringLiteral("y"), Variable(YVariableMenu)},
                        {QStringLiteral("yTransform"), ItemName(YTransformMenu, GraphMenus::kTransformNames)},
                        {QStringLiteral("x"), Variable(XVariableMenu)},
                        {QStringLiteral("xTransform"), ItemName(XTransformMenu, GraphMenus::kTransformNames)},
                        {QStringLiteral("page"), PageName(PlotPanel, Names::Tabs)},
                        {QStringLiteral("curve"), curve},
                        {QStringLiteral("intervals"), ItemName(IntervalsMenu, Names::Intervals)},
                        {QStringLiteral("density"), ItemName(DensityMenu, Names::Shows)},
                        {QStringLiteral("xSlider"), XSlider},
                        {QStringLiteral("ySlider"), YSlider}};
    // The point size belongs to the plot, so the key is left out while there is none, and
    // TakeChoices likewise passes over it then.
    if (Plot) choices.insert(QStringLiteral("pointSize"), Plot->PointSize);
    return choices;
}

// Takes each choice in turn from the object through one Taker, which gathers what could not be met
// for the caller. Without a data set nothing is taken and the list is empty, so an empty list
// alone does not show that the choices were applied.
QStringList ScatterWindow::TakeChoices(const QJsonObject& choices)
{
    using Names = ChoiceNames;
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("y", YVariableMenu);
    take.Item("yTransform", YTransformMenu, GraphMenus::kTransformNames);
    take.Variable("x", XVariableMenu);
    take.Item("xTransform", XTransformMenu, GraphMenus::kTransformNames);
    take.Page("page", PlotPanel, Names::Tabs);
    // The Fit Curve popup lists the curves by the window's own table: an item's place.
    if (const std::optional<FitCurve> curve = WindowChoices::ValueOf(Names::Curves, take["curve"]))
        for (int i = 0; i < Curve->count(); ++i)
            if (CurveAt(i) == *curve) WindowChoices::ShowItem(Curve, i);
    take.Item("intervals", IntervalsMenu, Names::Intervals);
    take.Item("density", DensityMenu, Names::Shows);
    take.Number("xSlider", XSlider, 0, 1);
    take.Number("ySlider", YSlider, 0, 1);
    if (Plot) take.Whole("pointSize", Plot->PointSize, 0, 12);
    // Both calls come after the last choice is taken, so that they see the window's final state
    // and not a mixture of old and new choices; they run even when some choices were not met.
    StaleDensity();
    ShowTabControls();
    return take.Unmet();
}
