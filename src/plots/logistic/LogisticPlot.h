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
// at the next activation, when the data differ from those of the fits: DrawPlot takes the
// choices as one value and a part of the model and hands them to one step
// (LogisticPlotStep.h), beside the window from BesideRows rows, at once below, and shows what
// it hands back only while no newer drawing or change of the data has started. A resize draws
// the fits kept from then; a contextual click on the plot offers Edit > Colour.
#include "plots/logistic/LogisticPlotStep.h"
#include "windowkit/ChildWindow.h"

class BesideWork;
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

    // From this many rows in the data the fits run beside the window.
    static constexpr int BesideRows = 50000;

    // Fits the curves from the data, then draws them (beside the window from BesideRows
    // rows; shown when done).
    void DrawPlot() override;

    // The response, the predictor, the success level and whether the bands are drawn.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PlotCanvas* LogisticCanvas = nullptr;
    QComboBox* YVariableMenu = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* XVariableMenu = nullptr;
    QLabel* StaticText2 = nullptr;
    QComboBox* ShowMenu = nullptr;
    QLabel* StaticText4 = nullptr;
    QCheckBox* CIBox = nullptr;
    QLabel* AlphaText = nullptr;

    // The fits shown and the choices they were drawn with, which a resize draws again.
    Logistic::LogisticFits fits_;
    Logistic::LogisticChoice shown_;
    // The drawing running beside the window.
    BesideWork* drawing_ = nullptr;

    void FillPopups() override;
    // Brings the levels shown up to the data's (the level chosen stays chosen), then draws.
    void Refresh() override;
    // The fits take each row as its count of alike cases (glm's prior weights).
    bool TakesCounts() const override { return true; }
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    // The choices of a drawing as the controls stand.
    Logistic::LogisticChoice Choice() const;
    // Shows a drawing handed back.
    void ShowDrawn(Logistic::LogisticDrawn& drawn);

    void YVariableMenu_Change();
    // The chosen variables' indices (numeric and categorical, from 1); 0 when none.
    int Predictor() const;
    int Response() const;
    // The Success popup's item of the response's most frequent level (the first of equal counts).
    int DefaultSuccessItem() const;
};
