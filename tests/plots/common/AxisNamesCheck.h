#pragma once
// The names written along a horizontal category axis keep the one rule for them: each is a
// whole name or the beginning of one with an ellipsis after it, lies inside the canvas and
// between the axis's ends, and keeps clear of the name before it. Measured on the recorded
// texts with the metrics of the font they are drawn in (DrawnText), on the literal texts,
// not with the plot's own measuring. And the tables of levels the plots are tried on.
#include "common/DrawnText.h"
#include "plot/Shapes.h"

#include <QRectF>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace PlotsTest {

// A factor of 3, 6, 30 or 300 levels with long names ("level 17 horsebean and meatmeal") or
// short ones ("v17").
struct NamesCase {
    const char* What;
    int Levels;
    bool Long;
};

inline constexpr NamesCase kNamesCases[] = {
    {"3 short", 3, false},   {"3 long", 3, true},   {"6 short", 6, false},   {"6 long", 6, true},
    {"30 short", 30, false}, {"30 long", 30, true}, {"300 short", 300, false}, {"300 long", 300, true},
};

// The case's level names, in level order.
inline QStringList LevelNames(const NamesCase& c)
{
    QStringList names;
    for (int i = 1; i <= c.Levels; ++i)
        names << (c.Long ? QStringLiteral("level %1 horsebean and meatmeal").arg(i) : QStringLiteral("v%1").arg(i));
    return names;
}

// A table of the factor "level", whose levels each occur twice so that it is no identifier,
// and a response "weight". Tab-separated, so that the long names' spaces stay inside their
// field: a table without tabs or commas is read as separated by spaces.
inline QString NamesTable(const NamesCase& c)
{
    QStringList lines{QStringLiteral("level\tweight")};
    const QStringList names = LevelNames(c);
    for (int twice = 0; twice < 2; ++twice)
        for (int i = 1; i <= c.Levels; ++i) lines << names[i - 1] + QStringLiteral("\t%1").arg(i);
    return lines.join(u'\n') + u'\n';
}

// Checks `names`, the texts written under an axis from `low` to `high` on a canvas of
// `canvas`, against the whole names they stand for; at least `leastWritten` are written.
inline void CheckAxisNames(std::vector<TextShape> names, const QStringList& wholeNames, const QRectF& canvas, double low,
                           double high, int leastWritten)
{
    ASSERT_GE(static_cast<int>(names.size()), leastWritten);
    ASSERT_LE(names.size(), static_cast<std::size_t>(wholeNames.size()));
    std::sort(names.begin(), names.end(), [](const TextShape& a, const TextShape& b) { return a.X < b.X; });
    const QChar ellipsis(0x2026);
    for (std::size_t k = 0; k < names.size(); ++k) {
        const TextShape& name = names[k];
        const QString text = name.Text;
        SCOPED_TRACE(text.toStdString());
        // A whole name, or the beginning of one with an ellipsis after it.
        const bool whole = wholeNames.contains(text);
        const QString stem = text.endsWith(ellipsis) ? text.chopped(1) : QString();
        const bool shortened = !stem.isEmpty() && std::any_of(wholeNames.begin(), wholeNames.end(), [&](const QString& full) {
            return full.startsWith(stem) && full.size() > stem.size();
        });
        EXPECT_TRUE(whole || shortened);
        EXPECT_TRUE(canvas.contains(DrawnText::Ink(name)));
        const double half = DrawnText::Advance(name) / 2;
        EXPECT_GE(name.X - half, low);
        EXPECT_LE(name.X + half, high);
        if (k > 0) {
            const TextShape& before = names[k - 1];
            EXPECT_GT(name.X - half, before.X + DrawnText::Advance(before) / 2) << "runs into " << before.Text.toStdString();
        }
    }
}

} // namespace PlotsTest
