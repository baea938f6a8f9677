#pragma once
// The logistic plot window (Visualize > Logistic Plot): the fitted probability of one level
// of a categorical response against one continuous predictor, a one-predictor logistic
// curve with optional confidence bands, and its equation in log-odds form. When the data
// window colours its observations by a categorical variable, one curve is fitted and drawn
// per colour level in that level's colour, without an equation. A group whose fit has no
// estimates (separated, constant or aliased) gets no curve, band or equation; the single fit
// says why in the middle of the plot, in the regression window's words, and of the colour
// groups one stopped by the work a fit may take says so at the top of the plot. Every change
// of a control fits it again from the data, and so does a change of the data, once told or
// at the next activation, when the data differ from those of the fits; a resize draws the
// fits kept from then; a contextual click on the plot offers Edit > Colour.
#include "numerics/RegressionSolution.h"
#include "windowkit/ChildWindow.h"

#include <vector>

class PlotCanvas;
class QCheckBox;
class QComboBox;
class QLabel;

class LogisticPlot final : public ChildWindow {
    Q_OBJECT
public:
    explicit LogisticPlot(DataSource& data);

    // Tests reach the controls through Access, which they define.
    struct Access;

    // Fits the curves from the data, then draws them.
    void DrawPlot() override;

    // The response, the predictor, the success level and whether the bands are drawn.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // One group's fitted line in log odds, a + b x, with the fit that gave it: the band's
    // variance is its quadratic form in (1, x), which keeps its digits for x far from 0.
    struct Curve {
        int Level = 0; // 0: the single uncoloured fit, else the colour level
        double A = 0, B = 0;
        RegressionSolution Fit{0};
    };

    PlotCanvas* LogisticCanvas = nullptr;
    QComboBox* YVariableMenu = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* XVariableMenu = nullptr;
    QLabel* StaticText2 = nullptr;
    QComboBox* ShowMenu = nullptr;
    QLabel* StaticText4 = nullptr;
    QCheckBox* CIBox = nullptr;
    QLabel* AlphaText = nullptr;

    // The last fit: the predictor's range (none: nothing to draw) and the curves.
    bool fitted_ = false;
    double xMin_ = 0, xMax_ = 0;
    std::vector<Curve> curves_;
    // Why the single fit drew no curve; for colour groups, that one took its last step
    // without converging. Empty when there is nothing to say.
    QString refusal_, note_;

    void FillPopups() override;
    // Brings the levels shown up to the data's (the level chosen stays chosen), then draws.
    void Refresh() override;
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    // Fits one group: x and the response's level codes from index 1; when the fit has no
    // estimates, no curve but the reason (the single fit's) or the note (a group's work bound).
    void FitCurve(const std::vector<double>& x, const std::vector<int>& codes, int success, int level);
    // Draws the axes over the predictor's range and the kept curves, with their bands when
    // asked for, and the reason or note kept with them.
    void DrawCurves();

    void YVariableMenu_Change();
    // The chosen variables' indices (numeric and categorical, from 1); 0 when none.
    int Predictor() const;
    int Response() const;
    // The Success popup's item of the response's most frequent level (the first of equal counts).
    int DefaultSuccessItem() const;
};
