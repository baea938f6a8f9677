#pragma once
// The floating colour legend of a data window: a scale of shades while a numeric variable
// shades the observations, or one row per level (its colour, label and count) while a
// variable colours by level. It sizes itself to its contents at every drawing; closing it
// switches its data window's colouring off. Graphs::CreateColourLabels and
// CreateShadeLabels (plot/Legends.h) fill it.
#include "data/FloatingWindow.h"
#include "plot/Legends.h"

#include <QPointer>

#include <memory>
#include <vector>

class Canvas;
class DataWindow;
class PlotClass;

class LabelWindow final : public FloatingWindow {
    Q_OBJECT
public:
    LabelWindow();
    ~LabelWindow() override;

    bool Colours = false;
    std::vector<QString> Labels{QString()};
    std::unique_ptr<PlotClass> Plot;
    std::vector<int> Counts{0};
    bool Shades = false;
    double YMin = 0.0;
    double YMax = 0.0;
    QString Variable;
    QPointer<QWidget> PlotWindow;
    QPointer<DataWindow> DataSet;
    int dX = 0;
    int dY = 0;

    Canvas* LabelCanvas = nullptr;

    // Draws the legend and sizes the window to it.
    void DrawLabels();
    // The text of each row drawn by the last DrawLabels, top to bottom.
    const std::vector<QString>& RowTexts() const { return rowTexts_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Row r (from 1) is centred at this height for rows of text height h.
    static double RowCentre(int r, int h) { return (r - 0.25) * (h + 2) - 2; }
    void DrawScale(int h);
    void DrawLevels(int h);
    std::vector<QString> rowTexts_;
};
