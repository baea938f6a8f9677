#pragma once
// The factor plots window opened through the application on a data window, and readers of
// what its plot holds: the slots' levels and whole labels, and in the display list the mean
// markers (full-opacity discs), dots (the discs at 40%), bars (vertical black lines) and the
// hit list.
#include "common/DrawnShapes.h"
#include "common/ChildWindowAccess.h"
#include "common/DataWindowAccess.h"
#include "EffectsWindowAccess.h"

#include "analyses/DataFixtures.h"
#include "app/AppHarness.h"
#include "plots/common/GraphWindowHarness.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "plot/PlotClass.h"
#include "plots/PlotTestHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QFile>
#include <QTabWidget>

#include <string>
#include <vector>

namespace EffectsTest {

inline QString Fixture(const char* folder, const char* name)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/") + QString::fromLatin1(folder) + u'/' + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string("missing fixture ") + name);
    return QString::fromUtf8(file.readAll());
}

inline QString Chickwts() { return Fixture("plots/effects", "chickwts.txt"); }
inline QString Warpbreaks() { return Fixture("analyses", "warpbreaks.txt"); }

// A disc as drawn: its centre in pixels.
struct Disc {
    double X = 0, Y = 0;
    Colour Fill;
};

} // namespace EffectsTest

class EffectsWindowHarness : public PlotsTest::GraphWindowHarness<EffectsWindow> {
protected:
    void Open(const QString& text)
    {
        data = ShowData(AnalysesTest::DataFromText(text));
        window = OpenThrough<EffectsWindow>("VisualiseEffectsPlot");
        ASSERT_NE(window.get(), nullptr);
    }
    EffectsWindow::Access A() { return {*window}; }
    void ShowEffects() { A().PlotPanel()->setCurrentIndex(1); }
    void ChooseBars(const char* kind) { A().BarMenu()->setCurrentText(QString::fromLatin1(kind)); }
    void ColourBy(int column)
    {
        data->ColourBy(column);
        data->UpdateChildren();
    }
    PlotClass& Plot() const { return ChildWindow::Access{*window}.Plot(); }
    // The texts of the plot, in drawing order.
    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const Shape& shape : Plot().Vectors.Shapes)
            if (const auto* text = std::get_if<TextShape>(&shape)) texts.push_back(text->Text);
        return texts;
    }
    // The labels under the Effects tab's slots, whole, left to right, as the plot holds them
    // (those drawn may be shortened to fit).
    std::vector<QString> SlotLabels() const
    {
        const std::vector<QString>& labels = EffectsWindow::Access{*window}.Slots().Labels;
        return {labels.begin() + 1, labels.end()};
    }
    // The names of the main factor's levels in its slots, left to right.
    std::vector<QString> SlotLevels(const QString& factor) const
    {
        std::vector<QString> names;
        data->Model().Names(data->Model().CategoricalID(factor), names);
        std::vector<QString> levels;
        const std::vector<int>& order = EffectsWindow::Access{*window}.Slots().Order;
        for (std::size_t i = 1; i < order.size(); ++i) levels.push_back(names.at(static_cast<std::size_t>(order[i])));
        return levels;
    }
    // Discs at the given fill opacity (100: mean markers; 40: dots), in drawing order.
    std::vector<EffectsTest::Disc> Discs(double opacity) const
    {
        std::vector<EffectsTest::Disc> discs;
        for (const Shape& shape : DrawnShapes::Of(Plot().Vectors))
            if (const auto* oval = std::get_if<OvalShape>(&shape); oval && oval->FillOpacity == opacity)
                discs.push_back({oval->X - 1, oval->Y - 1, oval->FillColour});
        return discs;
    }
    std::vector<LineShape> Lines() const
    {
        std::vector<LineShape> lines;
        for (const Shape& shape : Plot().Vectors.Shapes)
            if (const auto* line = std::get_if<LineShape>(&shape)) lines.push_back(*line);
        return lines;
    }
    // The vertical lines inside the plot rectangle's columns: the bars and the vertical
    // mean-line segments of equal means (the axis lies left of Left).
    std::vector<LineShape> Bars() const
    {
        std::vector<LineShape> bars;
        for (const LineShape& line : Lines())
            if (line.X == line.X2 && line.X > Plot().Left && line.Y != line.Y2) bars.push_back(line);
        return bars;
    }
    // A pixel row back in data units.
    double Value(double y) const { return PlotTest::DataY(Plot(), y); }
    int HitCount() const { return UBound(Plot().SObs); }
};
