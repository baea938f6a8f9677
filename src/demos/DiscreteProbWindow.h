#pragma once
// The "Discrete Distributions" window: the binomial, Poisson, signed-rank and rank-sum
// distributions as bar charts, one tab each, whose bars the user clicks to select; the
// line under the tabs adds up the selected bars of the chart drawn last, exactly or by the
// normal approximation. Every tab keeps its own selection, by bar position, for the
// window's life.
#include "demos/DemoWindow.h"
#include "demos/DiscreteCharts.h"

#include <vector>

class Canvas;
class QCheckBox;
class QLabel;
class QSlider;
class QTabWidget;

class DiscreteProbWindow final : public DemoWindow {
    Q_OBJECT
public:
    DiscreteProbWindow();

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    void CalculateBinomial();
    void DrawBinomial(int n, double p);
    void DrawPoisson();
    void DrawSignedRank();
    void DrawWilcoxon();
    // Redraws the chart of the selected tab.
    void DrawDistribution();

    // The tab, every slider, the approximation and each tab's selected bars (by position,
    // from 0).
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Selection flags by bar position, room for the largest chart of each tab.
    std::vector<bool> BinomialSelect = std::vector<bool>(51);
    std::vector<bool> PoissonSelect = std::vector<bool>(21);
    std::vector<bool> SignedRankSelect = std::vector<bool>(211);
    std::vector<bool> WilcoxonSelect = std::vector<bool>(501);

    QTabWidget* ProbabilityPanel;
    Canvas* BinomialCanvas;
    Canvas* PoissonCanvas;
    Canvas* SRCanvas;
    Canvas* RankSumCanvas;
    QSlider* NSlider;
    QSlider* PSlider;
    QSlider* LambdaSlider;
    QSlider* SRNSlider;
    QSlider* NaSlider;
    QSlider* NbSlider;
    QLabel* NText;
    QLabel* PText;
    QLabel* LambdaText;
    QLabel* SRNText;
    QLabel* NaText;
    QLabel* NbText;
    QCheckBox* ApproxBox;
    QLabel* ProbText;

    // Draws one chart on its canvas and keeps what the clicks and the line need.
    void DrawChart(Canvas* canvas, const DiscreteCharts::Distribution& distribution, const std::vector<bool>& selected);
    void ShowTab(int tab);
    // The labels beside the sliders, from their values.
    void ShowValues();
    QSlider* MakeTabSlider(int low, int high, int initial, QRect designed);
    QLabel* MakeText(const QString& text, QRect designed);
    Canvas* MakeCanvas(std::vector<bool>& selected, void (DiscreteProbWindow::*draw)());

    // The bar geometry of the chart drawn last, which the clicks read.
    DiscreteCharts::Geometry geometry_;
    std::vector<std::vector<QWidget*>> tabs_;
};
