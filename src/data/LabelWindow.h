#pragma once
// The floating colour legend of a data window: a scale of shades while a numeric variable
// shades the observations, or one row per level (its colour, label and count) while a
// variable colours by level. It sizes itself to its contents at every drawing; closing it
// switches its data window's colouring off. A level legend lists at most MostLevelRows
// levels (the most frequent: levels come in order of frequency) and then a line saying how
// many more there are, so that a variable of thousands of levels still gives a legend that
// fits on the screen and is drawn in a moment. Graphs::CreateColourLabels and
// CreateShadeLabels (plot/Legends.h) fill it. A legend taller than the frame's document area
// on the screen is as tall as that area and scrolls.
#include "data/ColourHost.h"
#include "data/FloatingWindow.h"
#include "document/DataLink.h"
#include "plot/Legends.h"

#include <QPointer>

#include <memory>
#include <vector>

class Canvas;
class PlotClass;
class QScrollArea;

class LabelWindow final : public FloatingWindow {
    Q_OBJECT
public:
    static constexpr int MostLevelRows = Graphs::MostListedLevels;

    LabelWindow();
    ~LabelWindow() override;

    // The data window whose colouring the legend shows; closing the legend switches it off.
    void AttachTo(ColourHost& data);
    // The legend shows no colouring any more (switched off already): closing it changes
    // nothing of its data window.
    void Detach() { DataSet = nullptr; }
    // The drawing of the last DrawLabels, null before the first.
    const PlotClass* Plot() const { return plot_.get(); }
    // Tests reach the legend's contents through Access, which they define.
    struct Access;

    // Draws the legend and sizes the window to it.
    void DrawLabels();
    // The text of each row drawn by the last DrawLabels, top to bottom.
    const std::vector<QString>& RowTexts() const { return rowTexts_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The builders (plot/Legends.h) fill these before they call DrawLabels.
    template <class Legend, class Label>
    friend Legend* Graphs::CreateColourLabels(const std::vector<Label>& labels, const std::vector<double>& counts,
                                              const QString& title, Legend* legend);
    template <class Legend>
    friend Legend* Graphs::CreateShadeLabels(double minimum, double maximum, const QString& title, Legend* legend);
    bool Colours = false;
    // The labels and counts of the levels up to the last listed apart, from 1, and how many
    // levels have a label.
    std::vector<QString> Labels{QString()};
    std::vector<int> Counts{0};
    int Levels = 0;
    bool Shades = false;
    double YMin = 0.0;
    double YMax = 0.0;
    QString Variable;

    DataLink<ColourHost> DataSet;
    std::unique_ptr<PlotClass> plot_;
    Canvas* LabelCanvas = nullptr;

    QScrollArea* scroll_ = nullptr;
    // The rows' height: the window takes it up to the height of the part of the screen the
    // frame shows documents in (MostHeight), then scrolls.
    void SetContentHeight(int content);
    int MostHeight() const;
    void BoundFrame(const QSize& most) override;
    // Row r (from 1) is centred at this height for rows of text height h.
    static double RowCentre(int r, int h) { return (r - 0.25) * (h + 2) - 2; }
    void DrawScale(int h);
    void DrawLevels(int h);
    std::vector<QString> rowTexts_;
};
