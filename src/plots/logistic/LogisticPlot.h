#pragma once
// The logistic plot window (Visualize > Logistic Plot): the fitted probability of one level
// of a categorical response against one continuous predictor, a one-predictor logistic
// curve with optional confidence bands, and its equation in log-odds form. When the data
// window colours its observations by a categorical variable, one curve is fitted and drawn
// per colour level in that level's colour, without an equation. A group whose fit has no
// estimates (separated, constant or aliased) gets no curve, band or equation. Every change
// of a control, every resize step, every broadcast and a flagged activation redraw it from
// the data; a contextual click on the plot offers Edit > Colour.
#include "windowkit/ChildWindow.h"

#include <vector>

class PlotCanvas;
class QCheckBox;
class QComboBox;
class QLabel;

class LogisticPlot final : public ChildWindow {
    Q_OBJECT
public:
    explicit LogisticPlot(DataWindow& data);

    // Tests reach the controls through Access, which they define.
    struct Access;

    void DrawPlot() override;
    // Fits and draws one group: x and the response's level codes from index 1; level 0 for
    // the single uncoloured fit (black, with the equation), else the colour level.
    void LogisticCurve(const std::vector<double>& x, const std::vector<int>& codes, int level);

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

    void FillPopups() override;
    void Refresh() override { DrawPlot(); }
    bool OwnMenuAction(const QString& item) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    void YVariableMenu_Change();
    // The chosen variables' indices (numeric and categorical, from 1); 0 when none.
    int Predictor() const;
    int Response() const;
};
