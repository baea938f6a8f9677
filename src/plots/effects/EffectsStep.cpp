/*
 * Turns one set of the window's choices into a plot rendered off screen. EffectsPart takes from
 * the model the variables the chosen tab needs, and DrawEffects draws from the data it is given,
 * under the hue and sizes of the choice. The stop flag is read before the drawing begins and again
 * before rendering; when it is set, the result comes back without a plot.
 */
#include "plots/effects/EffectsStep.h"

#include "data/ModelColours.h"
#include "numerics/Arrays.h"
#include "numerics/StopFlag.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/univariate/LevelsTogether.h"


#include <vector>

using Arrays::At;

namespace Effects {

EffectsDrawn::EffectsDrawn() = default;
EffectsDrawn::EffectsDrawn(EffectsDrawn&&) noexcept = default;
EffectsDrawn& EffectsDrawn::operator=(EffectsDrawn&&) noexcept = default;
EffectsDrawn::~EffectsDrawn() = default;

DataModel EffectsPart(const DataModel& model, const EffectsDrawing& choice)
{
    std::vector<int> numerics{choice.Effects.Response};
    std::vector<int> categoricals;
    if (choice.EffectsTab) {
        categoricals.push_back(choice.Effects.Factor);
        return model.ColouredPart(numerics, categoricals, true);
    }
    // Indices run from 1, and a variable past the end of the flag array counts as not categorical.
    for (int i = 1; i <= UBound(model.CategoricalVariable()); ++i)
        if (i <= UBound(model.TreatAsCategorical()) && model.TreatAsCategorical()[At(i)] && !model.IndexVariable(i))
            categoricals.push_back(i);
    return model.Part(numerics, categoricals, false);
}

namespace {

using Numerics::Stopped;

} // namespace

EffectsDrawn DrawEffects(const DataModel& data, const EffectsDrawing& choice, const std::atomic<bool>* stop)
{
    EffectsDrawn drawn;
    if (Stopped(stop)) return drawn;
    const Graphs::HueScope hue(choice.Hue);
    const ModelColours colours(data);
    auto plot = std::make_unique<PlotClass>(choice.Size, choice.PixelRatio);
    plot->DataSet = &colours;
    plot->Frame = false;
    plot->Top = Univariate::FrameTop;
    plot->PointSize = choice.PointSize;
    if (choice.EffectsTab) drawn.Slots = DrawEffectsPlot(*plot, data, choice.Effects);
    else DrawFactorsPlot(*plot, data, choice.Effects.Response, choice.Effects.ResponseName);
    // The plot outlives colours, a local of this function, so the pointer is cleared before the
    // plot is handed on.
    plot->DataSet = nullptr;
    if (Stopped(stop)) return drawn;

    plot->RenderBuffer();
    drawn.Plot = std::move(plot);
    if (choice.EffectsTab) drawn.Observations = data.Observation();
    return drawn;
}

} // namespace Effects
