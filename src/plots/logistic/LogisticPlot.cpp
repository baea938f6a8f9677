#include "plots/logistic/LogisticPlot.h"

#include "plots/common/Colouring.h"
#include "plots/common/ContextualColourMenu.h"

#include "data/DataSource.h"
#include "model/Extraction.h"
#include "model/GroupCounts.h"
#include "model/LevelPairs.h"
#include "data/PopupPosition.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/FitEstimates.h"
#include "numerics/Fits.h"
#include "numerics/LogisticFailure.h"
#include "numerics/Matrix.h"
#include "numerics/NormalDistribution.h"
#include "numerics/RegressionSolution.h"
#include "numerics/StringRoutines.h"
#include "plot/Colours.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plot/ProbabilityCurves.h"
#include "plot/Refusal.h"
#include "plot/ReportCopy.h"
#include "windowkit/LevelPopup.h"
#include "windowkit/LongWork.h"
#include "windowkit/Popups.h"
#include "windowkit/ChoiceTaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

using Arrays::At;

LogisticPlot::LogisticPlot(DataSource& data)
    : ChildWindow(data, QStringLiteral("Logistic Plot"), QSize(430, 380), QSize(430, 380), Activation::Follows)
{
    LogisticCanvas = new PlotCanvas(this);
    LogisticCanvas->BindParent(this);
    Plot = LogisticCanvas->Plot();
    YVariableMenu = MakePopup();
    StaticText1 = MakeLabel(QStringLiteral("Response:"));
    XVariableMenu = MakePopup();
    StaticText2 = MakeLabel(QStringLiteral("Predictor:"));
    ShowMenu = MakePopup();
    StaticText4 = MakeLabel(QStringLiteral("Show:"));
    CIBox = new QCheckBox(QStringLiteral("Confidence Bands"), this);
    AlphaText = new QLabel(this);
    AlphaText->setTextFormat(Qt::PlainText);
    AlphaText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Place(LogisticCanvas, {4, 66, 422, 266}, Left | Top | Right | Bottom);
    Place(YVariableMenu, {82, 7, 108, 20}, Left | Top);
    Place(StaticText1, {11, 7, 65, 20}, Left | Top);
    Place(XVariableMenu, {82, 34, 108, 20}, Left | Top);
    Place(StaticText2, {11, 34, 65, 20}, Left | Top);
    Place(ShowMenu, {310, 7, 108, 20}, Top | Right);
    Place(StaticText4, {254, 7, 49, 20}, Top | Right);
    Place(CIBox, {278, 344, 132, 20}, Right | Bottom);
    Place(AlphaText, {11, 344, 255, 20}, Left | Bottom);

    LongSteps::Connect(YVariableMenu, &QComboBox::currentIndexChanged, this, &LogisticPlot::YVariableMenu_Change);
    LongSteps::Connect(XVariableMenu, &QComboBox::currentIndexChanged, this, &LogisticPlot::DrawPlot);
    LongSteps::Connect(ShowMenu, &QComboBox::currentIndexChanged, this, &LogisticPlot::DrawPlot);
    LongSteps::Connect(CIBox, &QCheckBox::toggled, this, &LogisticPlot::DrawPlot);
    new ContextualColourMenu(this, {LogisticCanvas});
}

void LogisticPlot::FillPopups()
{
    const QSignalBlocker quietX(XVariableMenu);
    const QSignalBlocker quietY(YVariableMenu);
    DataSet->AddContinuousMenu(XVariableMenu);
    DataSet->AddNonIndexMenu(YVariableMenu);
    YVariableMenu_Change();
}

int LogisticPlot::Predictor() const
{
    const int v = PopupPosition(XVariableMenu);
    return v >= 1 && v <= UBound(DataSet->Model().ContinuousVariable()) &&
                   DataSet->Model().ContinuousVariable()[At(v)] == PopupText(XVariableMenu)
               ? v
               : 0;
}

int LogisticPlot::Response() const
{
    const int k = PopupPosition(YVariableMenu);
    return k >= 1 && k <= UBound(DataSet->Model().CategoricalVariable()) && k <= UBound(DataSet->Model().Groups()) &&
                   DataSet->Model().CategoricalVariable()[At(k)] == PopupText(YVariableMenu)
               ? k
               : 0;
}

// The Success popup shows the response's most frequent level until the user chooses another,
// as the logistic regression window's does.
int LogisticPlot::DefaultSuccessItem() const
{
    return std::max(Numerics::MostFrequentLevel(DataSet->Model(), Response()) - 1, 0);
}

void LogisticPlot::YVariableMenu_Change()
{
    LevelPopup::Fill(ShowMenu, DataSet->Model(), Response(), LevelPopup::Levels(DataSet->Model(), Response()),
                     DefaultSuccessItem());
    DrawPlot();
}

void LogisticPlot::Refresh()
{
    if (!AllowPlot || !DataSet) return;
    LevelPopup::Refill(ShowMenu, DataSet->Model(), Response(), LevelPopup::Levels(DataSet->Model(), Response()),
                       DefaultSuccessItem());
    DrawPlot();
}

void LogisticPlot::DrawPlot()
{
    if (!AllowPlot || !DataSet) return;
    AlphaText->clear();
    fitted_ = false;
    curves_.clear();
    refusal_.clear();
    note_.clear();
    const int xid = Predictor();
    const int yid = Response();
    const Extraction::CodedColumn extracted = Extraction::NumericalGroup(DataSet->Model(), xid, yid, QString());
    const std::vector<double>& x = extracted.Values;
    const std::vector<int>& codes = extracted.Codes;
    const int success = LevelPopup::Chosen(ShowMenu, DataSet->Model(), yid, LevelPopup::Levels(DataSet->Model(), yid));
    // A fit over many cases reports no steps: the busy cursor shows before it starts.
    LongWork work(this, QStringLiteral("Fitting the logistic curve..."), UBound(x) >= LongWork::LongDrawing);
    if (xid >= 1 && yid >= 1 && success >= 1 && UBound(x) >= 1) {
        fitted_ = true;
        xMin_ = Numerics::Minimum(x);
        xMax_ = Numerics::Maximum(x);
        const Colouring::Choice colouring = Colouring::ColouringOf(DataSet->Model());
        if (colouring.Mode == Colouring::Mode::Categorical) {
            // Every colour level's cases from one pass over the rows, however many levels.
            const std::vector<Extraction::CodedColumn> byLevel =
                Extraction::NumericalCutGroupByLevel(DataSet->Model(), xid, colouring.Index, yid);
            for (int i = 1; i < static_cast<int>(byLevel.size()); ++i) {
                const Extraction::CodedColumn& group = byLevel[At(i)];
                const std::vector<double>& groupX = group.Values;
                const std::vector<int>& groupCodes = group.Codes;
                const std::vector<double>& groupCounts = group.Counts;
                std::vector<double> keptX{0.0};
                std::vector<int> keptCodes{0};
                for (int j = 1; j <= UBound(groupX); ++j)
                    if (groupCodes[At(j)] != 0) {
                        keptX.push_back(groupX[At(j)]);
                        keptCodes.push_back(groupCodes[At(j)]);
                    }
                // As the colour groups are tested: the response's first two levels must both
                // occur, whichever level is shown.
                const bool bothLevels = UBound(groupCounts) >= 2 && groupCounts[2] > 0 && groupCounts[1] > 0;
                if (UBound(keptX) >= 1 && bothLevels) FitCurve(keptX, keptCodes, success, i);
            }
        } else {
            FitCurve(x, codes, success, 0);
        }
    }
    DrawCurves();
}

void LogisticPlot::FitCurve(const std::vector<double>& x, const std::vector<int>& codes, int success, int level)
{
    const int n = UBound(x);
    Matrix design(2, n);
    std::vector<double> y{0.0};
    for (int i = 1; i <= n; ++i) {
        design.Cell(1, i) = 1;
        design.Cell(2, i) = x[At(i)];
        y.push_back(codes[At(i)] == success ? 1.0 : 0.0);
    }
    const RegressionSolution fit = Numerics::LogisticRegression(design, y);
    if (!Numerics::HasEstimates(fit)) {
        const QString why = QString::fromStdString(Numerics::LogisticNoEstimatesText(fit));
        if (level == 0) refusal_ = why;
        else if (fit.StepLimit && note_.isEmpty()) note_ = why;
        return;
    }
    curves_.push_back(Curve{level, fit.Estimate.Element[1], fit.Estimate.Element[2], fit});
    const Curve& curve = curves_.back();
    if (level == 0)
        Graphs::SetStaticText(*AlphaText, QStringLiteral("Ln(odds) = ") +
                                              QString::fromStdString(StringRoutines::SigFigs(curve.A, 3)) +
                                              QString::fromStdString(StringRoutines::SigFigsPM(curve.B, 3)) + u' ' +
                                              PopupText(XVariableMenu));
}

void LogisticPlot::DrawCurves()
{
    Plot->Clear();
    if (!fitted_) {
        Plot->Display();
        return;
    }
    Graphs::ProbabilityAxes(*Plot, PopupText(YVariableMenu), PopupText(ShowMenu), xMin_, xMax_,
                            PopupText(XVariableMenu));
    const double z = CIBox->isChecked() ? Numerics::InverseNormal(1 - DataSet->ConfidenceAlpha() / 2) : 0.0;
    for (const Curve& curve : curves_) {
        const Graphs::ProbabilityCurves curves = Graphs::SampleProbability(*Plot, z, [&](double X) {
            return Graphs::LogOdds{curve.A + curve.B * X, std::sqrt(curve.Fit.QuadraticForm({0.0, 1.0, X}))};
        });
        Plot->SetColour(Numerics::GroupColour(curve.Level));
        Plot->DrawCurveTransform(curves.Fitted);
        if (CIBox->isChecked()) {
            Plot->SetColour(Graphs::Lighten(Numerics::GroupColour(curve.Level)));
            Plot->DrawCurveTransform(curves.Upper);
            Plot->DrawCurveTransform(curves.Lower);
        }
    }
    if (!refusal_.isEmpty()) Graphs::DrawRefusal(*Plot, refusal_);
    if (!note_.isEmpty()) Graphs::DrawNote(*Plot, note_);
    Plot->Display();
}

bool LogisticPlot::OwnMenuAction(Command command)
{
    if (command != Command::FileSave) return false;
    Graphs::SavePicture(*Plot);
    return true;
}

void LogisticPlot::EnableOwnMenuItems(Enabler& enable) { enable.Enable(Command::FileSave, true); }

void LogisticPlot::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    RedrawResized([this] {
        if (AllowPlot && DataSet) DrawCurves();
    });
}

QJsonObject LogisticPlot::Choices() const
{
    if (!DataSet) return {};
    return {{QStringLiteral("response"), WindowChoices::Variable(YVariableMenu)},
            {QStringLiteral("predictor"), WindowChoices::Variable(XVariableMenu)},
            {QStringLiteral("success"), WindowChoices::Level(ShowMenu)},
            {QStringLiteral("bands"), CIBox->isChecked()}};
}

QStringList LogisticPlot::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("response", YVariableMenu, QStringLiteral("response"));
    take.Variable("predictor", XVariableMenu, QStringLiteral("predictor"));
    YVariableMenu_Change(); // the response's levels; nothing is drawn while taking
    take.Level("success", ShowMenu, QStringLiteral("success"));
    take.Tick("bands", CIBox);
    return take.Unmet();
}
