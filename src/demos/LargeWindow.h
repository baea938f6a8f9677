#pragma once
// The law of large numbers (Learn > Large Numbers), a child of its data window: 150 draws
// with replacement from one variable, shown as the running average of a continuous
// variable or the running share of draws in the category of the sheet's first row, growing
// by one point every 50 ms. Stop ends the animation after the step in hand; Run, or another
// variable, starts a fresh sample. The sample is drawn at opening and at Run only: the data
// window's broadcasts leave it as it is.
#include "windowkit/ChildWindow.h"

#include <QTimer>

#include <vector>

class PlotCanvas;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class LargeWindow final : public ChildWindow {
    Q_OBJECT
public:
    static constexpr int Draws = 150;
    static constexpr int StepMilliseconds = 50;

    explicit LargeWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    void ResetPlot();
    // The plot with the curve through points 1 .. k (all 150 for k = 0).
    void DrawPlot(int k);
    void PlayButton_Action();
    // One tick of the animation: stops when asked to, else draws the next step.
    void Step();

    // The variable and the mean's box. Taking them leaves the sample to the next
    // derivation, which draws a fresh one for the variable taken.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

private:
    // The text of the sheet's cell in that row and column (both from 1); empty outside it.
    QString Cell(int row, int column) const;
    // What the play button offers: Stop while the curve grows, else Run.
    enum class Play { Run, Stop };

    QLabel* StaticText2 = nullptr;
    QComboBox* VariableMenu = nullptr;
    PlotCanvas* LawPlot = nullptr;
    QPushButton* PlayButton = nullptr;
    QCheckBox* MeanBox = nullptr;

    // X(i), i = 1 .. 150: the running statistic after i draws; empty when there is nothing
    // to draw from (a continuous variable without a value in the slice).
    std::vector<double> X{0.0};
    double MeanValue = 0;
    // The animation: one step per tick of the timer, on the event loop.
    QTimer Animation;
    bool Finished = false;
    int currentK = 0; // the last step drawn, 2 .. 150

    void FillPopups() override;
    void Refresh() override;
    // Samples are drawn from the observations the counts stand for, and the window says so.
    bool TakesCounts() const override { return true; }
    QString CountsOwnSentence() const override;
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Shows the offer on the play button.
    void Offer(Play play);

    bool sampled_ = false;
    Play offered_ = Play::Run;
};
