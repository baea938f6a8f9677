/*
 * Folds the less frequent levels of a large split into one group and tells the reader so. The
 * codes, the group's name and the note all derive from the same two numbers, the variable's level
 * count and LevelsApart, so they agree with one another.
 */
#include "plots/univariate/LevelsTogether.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plot/Legends.h"
#include "plot/PlotClass.h"
#include "plot/Refusal.h"

#include <algorithm>

using Arrays::At;

namespace Univariate {

namespace {

// The clear margin the note keeps from the canvas's edges, pixels.
constexpr double kNoteMargin = 4;

int Levels(const DataModel& data, int split)
{
    // A split outside the variables counts as having no levels, which lets the functions below
    // take it without a check of their own.
    return split >= 1 && split <= UBound(data.Groups()) ? data.Groups()[At(split)] : 0;
}

} // namespace

int LevelsApart(const DataModel& data, int split) { return Graphs::ListedLevels(Levels(data, split)); }

bool DrawsLevelsTogether(const DataModel& data, int split) { return LevelsApart(data, split) < Levels(data, split); }

std::vector<int> CodesAsDrawn(const DataModel& data, int split, const std::vector<int>& codes)
{
    const int levels = Levels(data, split);
    // With 50 of 60 levels apart this is 51, so codes 51 to 60 all become 51. With all 5 of 5
    // apart it is held at 5 and the codes stay unchanged.
    const int rest = std::min(LevelsApart(data, split) + 1, levels);
    std::vector<int> drawn(codes.size(), 0);
    for (std::size_t i = 1; i < codes.size(); ++i) drawn[i] = codes[i] >= 1 && codes[i] <= levels ? std::min(codes[i], rest) : 0;
    return drawn;
}

// Meaningful only where DrawsLevelsTogether holds; otherwise the count in the name is 0.
QString TogetherName(const DataModel& data, int split)
{
    return QStringLiteral("Other %1 levels").arg(Levels(data, split) - LevelsApart(data, split));
}

QString TogetherNote(const DataModel& data, int split)
{
    if (!DrawsLevelsTogether(data, split)) return {};
    const int levels = Levels(data, split);
    const int apart = LevelsApart(data, split);
    return QStringLiteral("The %1 most frequent of %2 levels apart, the other %3 together in grey.")
        .arg(apart)
        .arg(levels)
        .arg(levels - apart);
}

void WriteTogetherNote(PlotClass& plot, const DataModel& data, int split)
{
    const QString note = TogetherNote(data, split);
    if (note.isEmpty()) return;
    // Broken between words where the canvas is narrower than the sentence, each line centred.
    const double room = std::max(static_cast<double>(plot.Vectors.Width) - 2 * kNoteMargin, 4 * kNoteMargin);
    // The room is at least 16 pixels, so even a canvas of no width gives a positive line length.
    const QStringList lines = Graphs::RefusalLines(note, room, [&](const QString& s) { return plot.TextWidth(s); });
    plot.SetColour(Colours::Black);
    const int line = plot.g.TextHeight();
    for (int i = 0; i < lines.size(); ++i) plot.DrawStringCenter(lines[i], plot.Vectors.Width / 2, i * line);
    // Adds to the present edge, so a second call without a reset moves it again: two lines of 12
    // pixels take 10 to 34, then to 58.
    plot.Top += static_cast<int>(lines.size()) * line;
}

} // namespace Univariate
