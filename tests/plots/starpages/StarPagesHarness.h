#pragma once
// What the Chi and Curve page tests share: a data model read from a table, the window's
// state as its range step would leave it for a list of ticked variables, a plot on a
// 370 by 370 canvas with a colour per observation, and the recorded shapes read back.
#include "plot/Canvas.h"
#include "plot/PlotClass.h"
#include "plot/PlotDataWindow.h"
#include "plots/PlotTestHelpers.h"
#include "plots/common/RecordedShapes.h"
#include "model/PlainData.h"
#include "plots/star/StarFields.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace StarPagesTest {

inline std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The values that tests/fixtures/plots/starpages/make-star-pages-reference.R froze.
inline const PlotsTest::Reference& R()
{
    static const PlotsTest::Reference reference("starpages/star-pages-reference.txt");
    return reference;
}

inline const QStringList kIrisVariables{"Sepal.Length", "Sepal.Width", "Petal.Length", "Petal.Width"};

// Observation r in the colour (10, 20, r mod 256), so that a shape tells its observation
// and no axis (black or grey) passes for one.
class RowColours final : public ObservationColourSource {
public:
    Colour ObservationColour(int row) const override { return Colour{10, 20, row % 256}; }
};

inline bool IsRowColour(Colour c) { return c.Red == 10 && c.Green == 20; }

// The state after ranging the ticked variables (by name, in ticking order): the plotted
// variables with their ranges and the complete observations, from every sheet row (no
// slice). A ticked variable without spread is dropped, yet a row missing it is not complete.
inline StarFields RangesOf(const DataModel& data, const QStringList& ticked)
{
    StarFields star;
    const int c = static_cast<int>(ticked.size());
    std::vector<int> id{0};
    for (const QString& name : ticked) {
        id.push_back(data.ContinuousID(name));
        EXPECT_GT(id.back(), 0) << name.toStdString();
        if (id.back() < 1) return star;
    }
    std::vector<double> low(At(c + 1), 0.0), high(At(c + 1), 0.0);
    std::vector<bool> seen(At(c + 1), false);
    for (int i = 1; i <= data.Observations(); ++i) {
        if (!data.Sliced()[At(i)]) continue;
        bool complete = true;
        for (int k = 1; k <= c && complete; ++k) {
            const int v = id[At(k)];
            if (!data.Present()[At(v)][At(i)]) {
                complete = false;
                continue;
            }
            const double x = data.Continuous()[At(v)][At(i)];
            if (!seen[At(k)]) {
                low[At(k)] = high[At(k)] = x;
                seen[At(k)] = true;
            } else if (high[At(k)] < x) {
                high[At(k)] = x;
            } else if (x < low[At(k)]) {
                low[At(k)] = x;
            }
        }
        if (complete) star.P.push_back(i);
    }
    for (int k = 1; k <= c; ++k) {
        if (!(high[At(k)] - low[At(k)] > 0)) continue;
        star.VariableID.push_back(id[At(k)]);
        star.Include.push_back(id[At(k)]);
        star.VariableName.push_back(ticked[k - 1]);
        star.Mins.push_back(low[At(k)]);
        star.Maxs.push_back(high[At(k)]);
        ++star.Cts;
    }
    return star;
}

class StarPageTest : public ::testing::Test {
protected:
    StarPageTest()
    {
        canvas.resize(370, 370);
        plot = std::make_unique<PlotClass>(&canvas);
        plot->DataSet = &colours;
    }
    // Loads the table and ranges the ticked variables.
    void Load(const QString& table, const QStringList& ticked)
    {
        data = ModelTest::Load(table);
        star = RangesOf(*data, ticked);
    }
    // Only the white background: the cleared plot.
    bool Cleared() const { return plot->Vectors.Count() == 1 && plot->SObs.size() == 1; }
    // The segments drawn in observation colours, in drawing order.
    std::vector<LineShape> ObservationLines() const
    {
        std::vector<LineShape> lines;
        for (const LineShape& line : PlotsTest::Lines(plot->Vectors))
            if (IsRowColour(line.BorderColour)) lines.push_back(line);
        return lines;
    }

    Canvas canvas;
    RowColours colours;
    std::unique_ptr<PlotClass> plot;
    std::unique_ptr<ModelTest::PlainData> data;
    StarFields star;
};

} // namespace StarPagesTest
