#pragma once
// What the multivariate plots tests share: the iris sheets R wrote (species as text, and a
// copy with missing cells), R's reference values for them, plain models with a slice, and a
// plot on a canvas of the window's designed size.
#include "model/PlainData.h"
#include "numerics/Arrays.h"
#include "plot/Canvas.h"
#include "plot/PlotClass.h"
#include "plots/PlotTestHelpers.h"
#include "plots/star/StarFields.h"
#include "plots/star/StarRanges.h"

#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace StarTest {

// The order in which the tests tick iris's measurements.
inline const QStringList kTicked = {"Petal.Length", "Sepal.Width", "Petal.Width", "Sepal.Length"};

inline QString Fixture(const char* name) { return PlotTest::FixtureText(QStringLiteral("plots/star/") + name); }

// R's values by key ("full all P", "missing notsetosa pearson Sepal.Width Petal.Length", ...).
inline const std::map<QString, std::vector<double>>& Reference()
{
    static const std::map<QString, std::vector<double>> values = [] {
        std::map<QString, std::vector<double>> read;
        for (const QString& line : Fixture("star-reference.txt").split('\n', Qt::SkipEmptyParts)) {
            QStringList words = line.split(' ');
            // Keys have two to five words; values are the numbers after them.
            int keyWords = 0;
            while (keyWords < words.size() && !words[keyWords].front().isDigit() && words[keyWords].front() != '-')
                ++keyWords;
            std::vector<double> numbers;
            for (int i = keyWords; i < words.size(); ++i) numbers.push_back(words[i].toDouble());
            read[QStringList(words.mid(0, keyWords)).join(' ')] = numbers;
        }
        return read;
    }();
    return values;
}

inline std::vector<double> Ref(const QString& key)
{
    const auto found = Reference().find(key);
    EXPECT_NE(found, Reference().end()) << key.toStdString();
    return found == Reference().end() ? std::vector<double>() : found->second;
}

// "iris.txt" or "iris-missing.txt" as a plain model; with `notSetosa` the slice holds
// only versicolor and virginica.
inline std::unique_ptr<ModelTest::PlainData> Iris(const char* file, bool notSetosa = false)
{
    auto data = ModelTest::Load(Fixture(file));
    if (notSetosa) {
        const CategoricalColumn& species = data->Categorical()[Arrays::At(data->CategoricalID(QStringLiteral("Species")))];
        for (int i = 1; i <= data->Observations(); ++i) data->SetSliced(i, species[Arrays::At(i)] != u"setosa");
    }
    return data;
}

// The columns of those headings ticked in turn, as the window's list rows keep them; a
// heading that is no column of the data is ticked as column 0.
inline StarFields Ticked(const DataModel& data, const QStringList& names)
{
    StarFields star;
    for (const QString& name : names) star.Order.push_back(data.VariableID(name));
    return star;
}

// A plot on a canvas of the window's designed canvas size.
struct CanvasPlot {
    explicit CanvasPlot(QSize size = {370, 370})
    {
        canvas.resize(size);
        plot = std::make_unique<PlotClass>(&canvas);
    }
    Canvas canvas;
    std::unique_ptr<PlotClass> plot;
};

// A table's plain model with the variables ticked and GetRanges run, and a plot to draw on.
struct Ticks {
    Ticks(const QString& table, const QStringList& ticked) : data(ModelTest::Load(table)), star(Ticked(*data, ticked))
    {
        Multivariate::GetRanges(*data, star);
    }
    PlotClass& Plot() { return *on.plot; }
    std::unique_ptr<ModelTest::PlainData> data;
    StarFields star;
    CanvasPlot on;
};

} // namespace StarTest
