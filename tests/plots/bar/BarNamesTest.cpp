// The level names under a bar chart at its opened size keep clear of each other and inside
// the canvas and the axis; a name without room is shortened visibly (its beginning and an
// ellipsis) or left out. Measured on the recorded picture with the metrics of the font the
// names are drawn in (DrawnText), on the literal texts.
#include "BarWindowHarness.h"
#include "common/DrawnText.h"

#include <QStringList>

#include <algorithm>

namespace {

struct NamesCase {
    const char* What;
    int Levels;
    bool Long;           // long names ("level 17 horsebean and meatmeal") or short ones ("v17")
    int LeastWritten;    // names written at least
};

const NamesCase kCases[] = {
    {"3 short", 3, false, 3},    {"3 long", 3, true, 3},     {"6 short", 6, false, 6},  {"6 long", 6, true, 6},
    {"30 short", 30, false, 10}, {"30 long", 30, true, 5},   {"300 short", 300, false, 10},
    {"300 long", 300, true, 5},
};

QString LevelName(const NamesCase& c, int i)
{
    return c.Long ? QStringLiteral("level %1 horsebean and meatmeal").arg(i) : QStringLiteral("v%1").arg(i);
}

// A table whose categorical variable's levels each occur twice, so that it is no
// identifier. Tab-separated, with a second column, so that the long names' spaces stay
// inside their field: a table without tabs or commas is read as separated by spaces.
QString Table(const NamesCase& c)
{
    QStringList lines{QStringLiteral("level\tweight")};
    for (int twice = 0; twice < 2; ++twice)
        for (int i = 1; i <= c.Levels; ++i) lines << LevelName(c, i) + QStringLiteral("\t%1").arg(i);
    return lines.join(u'\n') + u'\n';
}

class BarNames : public BarTest::BarWindowHarness {
protected:
    // The level names written: the texts after the level axis's line, but its title.
    std::vector<TextShape> Names(const QString& title) const
    {
        const VectorPicture& picture = Picture();
        std::size_t axis = 0;
        for (std::size_t i = 0; i < picture.Shapes.size(); ++i)
            if (const auto* line = std::get_if<LineShape>(&picture.Shapes[i]); line && line->Y == line->Y2) axis = i;
        std::vector<TextShape> names;
        for (std::size_t i = axis + 1; i < picture.Shapes.size(); ++i)
            if (const auto* text = std::get_if<TextShape>(&picture.Shapes[i]); text && text->Text != title) names.push_back(*text);
        return names;
    }
    const LineShape& AxisLine() const
    {
        static const LineShape none;
        const LineShape* found = &none;
        for (const Shape& shape : Picture().Shapes)
            if (const auto* line = std::get_if<LineShape>(&shape); line && line->Y == line->Y2) found = line;
        return *found;
    }

    // Checks the names written under the chart against the level names given.
    void CheckNames(const QStringList& levels, const QString& title, int leastWritten, const char* what)
    {
        SCOPED_TRACE(what);
        std::vector<TextShape> names = Names(title);
        ASSERT_GE(static_cast<int>(names.size()), leastWritten);
        ASSERT_LE(names.size(), static_cast<std::size_t>(levels.size()));
        const QRectF canvas(0, 0, Picture().Width, Picture().Height);
        const LineShape& axis = AxisLine();
        const double axisLeft = std::min(axis.X, axis.X2);
        const double axisRight = std::max(axis.X, axis.X2);
        std::sort(names.begin(), names.end(), [](const TextShape& a, const TextShape& b) { return a.X < b.X; });
        const QChar ellipsis(0x2026);
        for (std::size_t k = 0; k < names.size(); ++k) {
            const TextShape& name = names[k];
            const QString text = name.Text;
            SCOPED_TRACE(text.toStdString());
            // A level's whole name, or the beginning of one with an ellipsis after it.
            const bool whole = levels.contains(text);
            const QString stem = text.endsWith(ellipsis) ? text.chopped(1) : QString();
            const bool shortened = !stem.isEmpty() && std::any_of(levels.begin(), levels.end(), [&](const QString& level) {
                return level.startsWith(stem) && level.size() > stem.size();
            });
            EXPECT_TRUE(whole || shortened);
            EXPECT_TRUE(canvas.contains(DrawnText::Ink(name)));
            const double half = DrawnText::Advance(name) / 2;
            EXPECT_GE(name.X - half, axisLeft);
            EXPECT_LE(name.X + half, axisRight);
            if (k > 0) {
                const TextShape& before = names[k - 1];
                EXPECT_GT(name.X - half, before.X + DrawnText::Advance(before) / 2) << "runs into " << before.Text.toStdString();
            }
        }
    }
};

TEST_F(BarNames, TableOfLevelCountsAndNameLengths)
{
    for (const NamesCase& c : kCases) {
        Open(Table(c));
        if (::testing::Test::HasFatalFailure()) return;
        Choose(Reach().VariableMenu(), QStringLiteral("level"));
        QStringList levels;
        for (int i = 1; i <= c.Levels; ++i) levels << LevelName(c, i);
        CheckNames(levels, QStringLiteral("level"), c.LeastWritten, c.What);
        TearDown();
    }
}

TEST_F(BarNames, ChickenFeedsAtTheOpenedSize)
{
    Open(PlotsTest::FixtureText("chickwts.txt"));
    Choose(Reach().VariableMenu(), QStringLiteral("feed"));
    const QStringList feeds = {"casein", "horsebean", "linseed", "meatmeal", "soybean", "sunflower"};
    CheckNames(feeds, QStringLiteral("feed"), 6, "chickwts");
}

} // namespace
