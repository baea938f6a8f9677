// The labels under the effects plot's slots keep the rule for a category axis's names
// (CheckAxisNames): whole where there is room, shortened visibly where not, never running
// into each other or past the canvas; at 3, 6 (chickwts), 30 and 300 levels, long names and
// short, at the window's opened size; and every label whole once the window is wide enough.
#include "EffectsHarness.h"
#include "plots/common/AxisNamesCheck.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <map>

namespace {

// The labels written at least, case by case (kNamesCases).
constexpr int kLeastWritten[] = {3, 3, 6, 6, 5, 5, 5, 5};
static_assert(std::size(kLeastWritten) == std::size(PlotsTest::kNamesCases));

class EffectsSlotLabels : public EffectsWindowHarness {
protected:
    // The slot labels written: the texts on the row under the plot's frame, left to right.
    std::vector<TextShape> Written() const
    {
        std::vector<TextShape> labels;
        for (const Shape& shape : Plot().Vectors.Shapes)
            if (const auto* text = std::get_if<TextShape>(&shape); text && text->Y > Plot().Bottom + 14) labels.push_back(*text);
        std::sort(labels.begin(), labels.end(), [](const TextShape& a, const TextShape& b) { return a.X < b.X; });
        return labels;
    }
    void Check(const QStringList& labels, int leastWritten)
    {
        const VectorPicture& picture = Plot().Vectors;
        PlotsTest::CheckAxisNames(Written(), labels, QRectF(0, 0, picture.Width, picture.Height), 0, picture.Width,
                                  leastWritten);
    }
};

TEST_F(EffectsSlotLabels, TableOfLevelCountsAndNameLengths)
{
    for (std::size_t k = 0; k < std::size(PlotsTest::kNamesCases); ++k) {
        const PlotsTest::NamesCase& c = PlotsTest::kNamesCases[k];
        SCOPED_TRACE(c.What);
        Open(PlotsTest::NamesTable(c));
        if (::testing::Test::HasFatalFailure()) return;
        ShowEffects();
        QStringList labels;
        for (const QString& name : PlotsTest::LevelNames(c)) labels << name + QStringLiteral(" (2)");
        Check(labels, kLeastWritten[k]);
        TearDown();
    }
}

TEST_F(EffectsSlotLabels, ChickenFeedsAtTheOpenedSizeAndWholeInAWideWindow)
{
    // The feeds and their counts as R gives them (make-effects-reference.R).
    std::map<double, QString> byMean;
    for (const QStringList& row : AnalysesTest::ReferenceRows("../plots/effects/effects-reference.txt"))
        if (row[0] == u"level") byMean[row[3].toDouble()] = row[1] + QStringLiteral(" (") + row[2] + u')';
    ASSERT_EQ(byMean.size(), 6u);
    QStringList labels; // by increasing mean, as "Order by mean" shows them
    for (const auto& [mean, label] : byMean) labels << label;

    Open(EffectsTest::Chickwts());
    ShowEffects();
    {
        SCOPED_TRACE("opened size");
        Check(labels, 6);
    }
    ResizeLater(*window, QSize(1200, window->height()));
    SCOPED_TRACE("1200 pixels wide");
    ASSERT_GT(Plot().Vectors.Width, 1000);
    Check(labels, 6);
    EXPECT_EQ(SlotLabels(), std::vector<QString>(labels.begin(), labels.end()));
    QStringList written;
    for (const TextShape& text : Written()) written << text.Text;
    EXPECT_EQ(written, labels);
}

} // namespace
