/*
 * Draws a whole sample at once and then reveals it point by point. ResetPlot fills X with the
 * running statistic after 1 to 150 draws and MeanValue with its value over the data, then starts
 * the timer; Step moves currentK on by one and DrawPlot paints the curve that far. The opening
 * Refresh, the Run button and a change of variable lead to ResetPlot. Stopping takes two stages:
 * the button sets Finished, and the next tick stops the timer.
 */
#include "demos/LargeWindow.h"

#include "data/DataSource.h"
#include "model/CountedExtraction.h"
#include "windowkit/ChoiceTaker.h"
#include "data/PopupPosition.h"
#include "model/QtText.h"
#include "model/SheetModel.h"
#include "demos/SamplingStatistics.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/Colours.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using Arrays::At;

LargeWindow::LargeWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Law of Large Numbers"), QSize(400, 340), QSize(400, 340),
                  Activation::FrontOnly)
{
    StaticText2 = MakeLabel(QStringLiteral("Variable:"));
    VariableMenu = MakePopup();
    LawPlot = new PlotCanvas(this);
    LawPlot->setFocusPolicy(Qt::NoFocus);
    PlayButton = new QPushButton(this);
    Offer(Play::Run);
    PlayButton->setAutoDefault(false);
    MeanBox = new QCheckBox(QStringLiteral("Show Mean"), this);
    Place(StaticText2, {10, 14, 61, 20}, Left | Top);
    Place(VariableMenu, {78, 14, 108, 20}, Left | Top);
    Place(LawPlot, {10, 54, 380, 234}, Left | Top | Right | Bottom);
    Place(PlayButton, {10, 305, 60, 20}, Left | Bottom);
    Place(MeanBox, {270, 305, 120, 20}, Right | Bottom);
    LawPlot->resize(380, 234);
    Plot = LawPlot->Plot();

    Animation.setInterval(StepMilliseconds);
    connect(&Animation, &QTimer::timeout, this, &LargeWindow::Step);
    // While AllowPlot is false a change of the popup's index draws no sample, so filling the popup
    // then does not use up a draw.
    QObject::connect(VariableMenu, &QComboBox::currentIndexChanged, this, [this] {
        if (AllowPlot) ResetPlot();
    });
    QObject::connect(PlayButton, &QPushButton::clicked, this, &LargeWindow::PlayButton_Action);
}

void LargeWindow::FillPopups() { DataSet->AddVariableMenu(VariableMenu); }

void LargeWindow::Refresh()
{
    // Only the opening draws a sample; the data window's broadcasts change nothing here.
    if (sampled_ || !AllowPlot) return;
    // Set before the sample is drawn, so a later Refresh returns early until TakeChoices clears
    // it.
    sampled_ = true;
    ResetPlot();
}

QString LargeWindow::Cell(int row, int column) const
{
    // The sheet counts rows and columns from 0, so both are lowered by one once the range check
    // has passed.
    const SheetModel& sheet = *DataSet->Model().Sheet();
    if (row < 1 || row > sheet.RowCount() || column < 1 || column > sheet.ColumnCount()) return QString();
    return sheet.Cell(row - 1, column - 1);
}

void LargeWindow::ResetPlot()
{
    if (!DataSet) return;
    // The popup's item holds its variable's position, which is its column from 1.
    const int column = PopupPosition(VariableMenu);
    const int n = DataSet->Model().Observations();
    // Element 0 is a placeholder, which lets X[i] be the statistic after i draws.
    X.assign(At(Draws + 1), 0.0);
    const SheetModel& sheet = *DataSet->Model().Sheet();
    if (n >= 1 && column >= 1 && column <= sheet.ColumnCount() && DataSet->Model().IsCategoricalColumn(column)) {
        // The share of draws over all rows that fall in the first row's category; the
        // reference line is the same share over all rows, the curve's limit.
        const QString first = Cell(1, column);
        Plot->Ymin = 0;
        Plot->Ymax = 1;
        // The flags are read by row number from 1, the same numbering that draw.Next() is used
        // with below.
        const std::vector<char> same = SamplingStatistics::CellsReading(sheet.Column(column - 1), n, first, &Text::Equals);
        const std::vector<double> counts = SamplingStatistics::RowCounts(DataSet->Model(), n);
        const SamplingStatistics::ObservationDraw draw(counts, n);
        double inCategory = 0;
        // An empty counts vector means that each row stands for one observation. With counts 3 and
        // 1 and only the first row in the category, the share is 3 / 4 = 0.75.
        for (int row = 1; row <= n; ++row)
            if (same[At(row)]) inCategory += counts.empty() ? 1.0 : counts[At(row)];
        MeanValue = draw.Observations() > 0 ? inCategory / draw.Observations() : 0.0;
        // Every row counted 0: nothing to draw from, the axes alone.
        if (!(draw.Observations() > 0)) X.assign(1, 0.0);
        int hits = 0;
        for (int i = 1; draw.Observations() > 0 && i <= Draws; ++i) {
            // Hits on draws 1 and 3 but not 2 give the shares 1, 0.5 and 0.667.
            if (same[At(draw.Next())]) ++hits;
            X[At(i)] = static_cast<double>(hits) / i;
        }
    } else {
        Numerics::CountedValues values;
        const int v = DataSet->Model().NumericOfColumn(column);
        // A column with no numeric variable leaves the values empty and so ends in the branch that
        // shows the axes alone.
        if (v >= 1) values = Extraction::CountedNumerical(DataSet->Model(), v, QString()).Sample;
        const int count = UBound(values.Values);
        if (count < 1) {
            // Nothing to draw from: the axes alone.
            X.assign(1, 0.0);
            Plot->Ymin = 0;
            Plot->Ymax = 1;
            MeanValue = 0;
        } else {
            // A running average cannot leave the range of the values it averages, so their
            // extremes are enough for the vertical axis.
            Plot->Ymin = Numerics::Minimum(values.Values);
            Plot->Ymax = Numerics::Maximum(values.Values);
            MeanValue = Numerics::CountedMean(values);
            const SamplingStatistics::ObservationDraw draw(values.Counts, count);
            double sum = 0;
            for (int i = 1; i <= Draws; ++i) {
                // The sum is carried on, so draws of 4, 8 and 6 give the averages 4, 6 and 6.
                sum += values.Values[At(draw.Next())];
                X[At(i)] = sum / i;
            }
        }
    }
    // Start, or let a running animation go on at its next step with the new sample.
    Offer(Play::Stop);
    // Cleared even when the timer still runs: a Run pressed before the tick that would have
    // honoured Stop then carries the animation on from currentK instead of letting it end.
    Finished = false;
    if (!Animation.isActive()) {
        // Two points are the fewest that make a line. The remaining 148 come one per tick, about
        // 7.4 seconds at 50 ms.
        currentK = 2;
        DrawPlot(currentK);
        Animation.start();
    }
}

void LargeWindow::Step()
{
    // A requested stop ends here without another drawing. PlayButton_Action has changed the
    // caption by then, so just the timer is left to stop.
    if (Finished || currentK >= Draws) {
        Animation.stop();
        return;
    }
    ++currentK;
    DrawPlot(currentK);
    if (currentK == Draws) {
        Animation.stop();
        Offer(Play::Run);
    }
}

void LargeWindow::PlayButton_Action()
{
    // The button's meaning comes from offered_, not from its caption or the timer, which may still
    // be active for one tick after Stop.
    if (offered_ == Play::Stop) {
        Finished = true;
        Offer(Play::Run);
        return;
    }
    ResetPlot();
}

void LargeWindow::Offer(Play play)
{
    offered_ = play;
    PlayButton->setText(play == Play::Stop ? QStringLiteral("Stop") : QStringLiteral("Run"));
}

void LargeWindow::DrawPlot(int k)
{
    // The plot is rebuilt from nothing at each call, so a longer curve is drawn whole and not
    // added to the former one.
    PlotClass& plot = *Plot;
    plot.Clear();
    if (VariableMenu->currentIndex() < 0 || !DataSet) {
        plot.Display();
        return;
    }
    // The axis title comes from the popup as it stands now; for a category it names the value in
    // the sheet's first row, whose share the curve follows.
    const int column = PopupPosition(VariableMenu);
    plot.VerticalAxis(DataSet->Model().IsCategoricalColumn(column)
                          ? QStringLiteral("Proportion ") + Cell(1, column)
                          : QStringLiteral("Average ") + VariableMenu->currentText());
    plot.Xmin = 0;
    plot.Xmax = Draws;
    plot.HorizontalAxis(QStringLiteral("n"));
    // ResetPlot shortens X to one element when nothing can be drawn from; that, like the state
    // before the first sample, leaves the axes without a curve.
    if (UBound(X) >= Draws) {
        // The box is read at each drawing, so a tick made during the animation shows from the next
        // step. The line goes first and the curve is painted over it.
        if (MeanBox->isChecked()) {
            plot.SetColour(Graphs::Lighten(Colours::Black));
            plot.DrawClipLine(1, MeanValue, Draws, MeanValue);
        }
        plot.SetColour(Colours::Black);
        // Segment i joins points i and i + 1, so the loop ends one short of last: k = 2 draws one
        // segment, k = 150 draws 149.
        const int last = k == 0 ? Draws : std::min(k, Draws);
        for (int i = 1; i < last; ++i) plot.DrawClipLine(i, X[At(i)], i + 1, X[At(i + 1)]);
    }
    plot.Display();
}

bool LargeWindow::OwnMenuAction(Command command)
{
    if (command != Command::FileSave) return false;
    Graphs::SavePicture(*Plot);
    return true;
}

void LargeWindow::EnableOwnMenuItems(Enabler& enable) { enable.Enable(Command::FileSave, true); }

void LargeWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    // Before the first sample there is no curve to fit to the new size. Afterwards the curve is
    // redrawn to the step already reached, with the same sample.
    if (sampled_) RedrawResized([this] { DrawPlot(currentK); });
}

void LargeWindow::closeEvent(QCloseEvent* event)
{
    // No step is drawn after the window has closed.
    Finished = true;
    Animation.stop();
    ChildWindow::closeEvent(event);
}

QJsonObject LargeWindow::Choices() const
{
    return {{QStringLiteral("variable"), WindowChoices::Variable(VariableMenu)},
            {QStringLiteral("showMean"), MeanBox->isChecked()}};
}

QStringList LargeWindow::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot,
                              WindowChoices::Taker::Refusals::Named);
    take.Variable("variable", VariableMenu);
    take.Tick("showMean", MeanBox);
    // The next Refresh counts as an opening again and draws a sample for the variable taken.
    sampled_ = false;
    return take.Unmet();
}

QString LargeWindow::CountsOwnSentence() const { return SamplingStatistics::DrawnFromCountsSentence(); }
