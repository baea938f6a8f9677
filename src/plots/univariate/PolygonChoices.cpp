// The univariate plots window's choices as one value (DocumentWindow::Choices): every control
// of every tab by name or heading, and the settings the Edit menu, the keys and the drags keep.
#include "plots/univariate/PolygonWindow.h"

#include "data/DataSource.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plots/common/ChoiceNames.h"
#include "plots/univariate/Dots.h"
#include "plots/univariate/HistogramChoice.h"
#include "plots/univariate/PolygonStep.h"
#include "plots/univariate/QuantilePlots.h"
#include "windowkit/ChoiceTaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

using WindowChoices::Named;

// One set of tables serves both directions: Choices writes these names and TakeChoices reads them
// back. Renaming an entry here therefore changes what is written, and choices kept under the
// former name no longer find their entry.
struct PolygonWindow::ChoiceNames {
    static constexpr Named<Tab> Tabs[] = {{Tab::Dot, "dot"},
                                          {Tab::Histogram, "histogram"},
                                          {Tab::Density, "density"},
                                          {Tab::Box, "box"},
                                          {Tab::Quantile, "quantile"}};
    // The names are separate from the popup's captions: the item shown as "Mean ± SD" is written
    // "meanSD". A caption can so be reworded without touching kept choices.
    static constexpr Named<Univariate::DotSummary> Summaries[] = {
        {Univariate::DotSummary::None, "none"},     {Univariate::DotSummary::MeanSD, "meanSD"},
        {Univariate::DotSummary::MeanSE, "meanSE"}, {Univariate::DotSummary::MeanCI, "meanCI"},
        {Univariate::DotSummary::MeanPI, "meanPI"}, {Univariate::DotSummary::BoxPlot, "boxPlot"}};
    // The Cluster popup's items by their places.
    static constexpr Named<int> Clusters[] = {{0, "none"}, {1, "2-means"}, {2, "3-means"}, {3, "4-means"}, {4, "5-means"}};
    static constexpr Named<Univariate::HistogramScale> Scales[] = {{Univariate::HistogramScale::Count, "count"},
                                                                   {Univariate::HistogramScale::Proportion, "proportion"},
                                                                   {Univariate::HistogramScale::Density, "density"}};
    static constexpr Named<Univariate::HistogramFit> Fits[] = {{Univariate::HistogramFit::None, "none"},
                                                               {Univariate::HistogramFit::Normal, "normal"},
                                                               {Univariate::HistogramFit::StandardNormal, "standardNormal"},
                                                               {Univariate::HistogramFit::Exponential, "exponential"}};
    static constexpr Named<QuantileShow> Shows[] = {{QuantileShow::Empirical, "empirical"},
                                                    {QuantileShow::Normal, "normal"},
                                                    {QuantileShow::TukeyLambda, "tukeyLambda"}};
    static constexpr Named<Univariate::QuantileLine> Lines[] = {{Univariate::QuantileLine::None, "none"},
                                                                {Univariate::QuantileLine::Mean, "mean"},
                                                                {Univariate::QuantileLine::Median, "median"}};
};

// Reads every tab's controls, not just those of the tab in front, so settings on hidden pages are
// kept too. Each key must match the one TakeChoices asks for, letter for letter, or the setting is
// written and never taken back.
QJsonObject PolygonWindow::Choices() const
{
    using Names = ChoiceNames;
    using namespace WindowChoices;
    // The point size is read from WindowPlot alone, though the dot canvas's plot has one of its
    // own; TakeChoices and the keys set both. The bins are BinSlider as it stands: negative while
    // the count is automatic, else a count.
    return {{QStringLiteral("variable"), Variable(VariableMenu)},
            {QStringLiteral("transform"), ItemName(TransformMenu, GraphMenus::kTransformNames)},
            {QStringLiteral("split"), Variable(GroupMenu)},
            {QStringLiteral("page"), PageName(PlotPanel, Names::Tabs)},
            {QStringLiteral("orderByMean"), OrderBox->isChecked()},
            {QStringLiteral("display"), ItemName(ErrorMenu, Names::Summaries)},
            {QStringLiteral("cluster"), ItemName(ClusterMenu, Names::Clusters)},
            {QStringLiteral("integerBins"), IntegerBox->isChecked()},
            {QStringLiteral("scale"), ItemName(DisplayMenu, Names::Scales)},
            {QStringLiteral("fit"), ItemName(DensityMenu, Names::Fits)},
            {QStringLiteral("cumulative"), CumulativeBox->isChecked()},
            {QStringLiteral("kernel"), ItemName(KernelMenu, GraphMenus::kKernelNames)},
            {QStringLiteral("stack"), StackBox->isChecked()},
            {QStringLiteral("notched"), NotchBox->isChecked()},
            {QStringLiteral("variableWidth"), WidthBox->isChecked()},
            {QStringLiteral("quantile"), ItemName(QuantileMenu, Names::Shows)},
            {QStringLiteral("line"), ItemName(FitMenu, Names::Lines)},
            {QStringLiteral("horizontal"), PlotHorizontal},
            {QStringLiteral("framed"), Framed},
            {QStringLiteral("gridded"), Gridded},
            {QStringLiteral("reversed"), ReverseOrder},
            {QStringLiteral("jitter"), JitterSlider},
            {QStringLiteral("bins"), BinSlider},
            {QStringLiteral("bandwidth"), Bandwidth},
            {QStringLiteral("lambda"), LambdaSlider},
            {QStringLiteral("pointSize"), WindowPlot->PointSize}};
}

// Puts the choices into the controls and fields, then brings the visible controls into line with
// them. Without a data set nothing is taken and the list returned is empty, since the variables
// can only be looked up in a model.
QStringList PolygonWindow::TakeChoices(const QJsonObject& choices)
{
    using Names = ChoiceNames;
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("variable", VariableMenu);
    take.Item("transform", TransformMenu, GraphMenus::kTransformNames);
    take.Variable("split", GroupMenu);
    take.Page("page", PlotPanel, Names::Tabs);
    take.Tick("orderByMean", OrderBox);
    take.Item("display", ErrorMenu, Names::Summaries);
    take.Item("cluster", ClusterMenu, Names::Clusters);
    take.Tick("integerBins", IntegerBox);
    take.Item("scale", DisplayMenu, Names::Scales);
    take.Item("fit", DensityMenu, Names::Fits);
    take.Tick("cumulative", CumulativeBox);
    take.Item("kernel", KernelMenu, GraphMenus::kKernelNames);
    take.Tick("stack", StackBox);
    take.Tick("notched", NotchBox);
    take.Tick("variableWidth", WidthBox);
    take.Item("quantile", QuantileMenu, Names::Shows);
    take.Item("line", FitMenu, Names::Lines);
    // From here on the settings have no control on the window: the Edit menu, the O key and the
    // drags change them. They are plain fields, so setting one sends no signal and it shows only
    // with the next drawing.
    take.Flag("horizontal", PlotHorizontal);
    take.Flag("framed", Framed);
    take.Flag("gridded", Gridded);
    take.Flag("reversed", ReverseOrder);
    // The same bounds that SetDragged keeps for the jitter, the bandwidth (4 to 150) and lambda (1
    // to 80), so a taken value is one a drag could also have reached.
    take.Whole("jitter", JitterSlider, 0, 50);
    // The automatic bin count (negative) or a count dragged to.
    double bins = BinSlider;
    take.Number("bins", bins, -1, 1e6);
    // The range above also lets through values that are neither automatic nor a count, which is
    // why a local copy is taken first. For example 12 is stored as 12, -0.5 becomes -1 for
    // automatic, and 0.5 is dropped, leaving BinSlider as it was.
    if (bins < 0 || bins >= 1) BinSlider = bins < 0 ? -1 : bins;
    take.Number("bandwidth", Bandwidth, 4, 150);
    take.Number("lambda", LambdaSlider, 1, 80);
    // One size is taken and given to both plots, so the dots and the other tabs agree. The limits
    // 0 and 12 are those of the + and - keys.
    int pointSize = WindowPlot->PointSize;
    take.Whole("pointSize", pointSize, 0, 12);
    WindowPlot->PointSize = pointSize;
    DotCanvas->Plot()->PointSize = pointSize;
    // These two read the tab in front and the Show popup, so they must come after the page and the
    // quantile choice are taken.
    ShowSplit();
    ShowQuantileControls();
    return take.Unmet();
}
