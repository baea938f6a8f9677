// The level names under a bar chart at its opened size keep clear of each other and inside
// the canvas and the axis; a name without room is shortened visibly (its beginning and an
// ellipsis) or left out (CheckAxisNames).
#include "BarWindowHarness.h"
#include "plots/common/AxisNamesCheck.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// The names written at least, case by case (kNamesCases).
constexpr int kLeastWritten[] = {3, 3, 6, 6, 10, 5, 10, 5};
static_assert(std::size(kLeastWritten) == std::size(PlotsTest::kNamesCases));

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
        const LineShape& axis = AxisLine();
        PlotsTest::CheckAxisNames(Names(title), levels, QRectF(0, 0, Picture().Width, Picture().Height),
                                  std::min(axis.X, axis.X2), std::max(axis.X, axis.X2), leastWritten);
    }
};

TEST_F(BarNames, TableOfLevelCountsAndNameLengths)
{
    for (std::size_t k = 0; k < std::size(PlotsTest::kNamesCases); ++k) {
        const PlotsTest::NamesCase& c = PlotsTest::kNamesCases[k];
        Open(PlotsTest::NamesTable(c));
        if (::testing::Test::HasFatalFailure()) return;
        Choose(Reach().VariableMenu(), QStringLiteral("level"));
        CheckNames(PlotsTest::LevelNames(c), QStringLiteral("level"), kLeastWritten[k], c.What);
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
