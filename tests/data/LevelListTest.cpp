// The room a level list keeps for its widest text follows the texts it is given and the
// view's font, and is what the list finds afresh.
#include "data/LevelList.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QListView>

#include <memory>
#include <vector>

namespace {

std::shared_ptr<const std::vector<QString>> Texts(std::vector<QString> texts)
{
    texts.insert(texts.begin(), QString()); // numbered from 1
    return std::make_shared<const std::vector<QString>>(std::move(texts));
}

TEST(LevelList, WidestTextFollowsTheTextsAndTheFont)
{
    LevelList list(LevelList::Kind::Checkable, nullptr);
    QListView* view = MakeLevelView(list, nullptr);
    std::unique_ptr<QListView> owner(view);

    list.SetTexts(Texts({QStringLiteral("a"), QStringLiteral("bb")}), 2);
    const int narrow = list.WidestText(*view);
    EXPECT_EQ(list.WidestText(*view), narrow);

    // Wider texts: kept room is not the answer any more.
    const QString wide = QStringLiteral("a much longer level label");
    list.SetTexts(Texts({QStringLiteral("a"), wide}), 2);
    const int wider = list.WidestText(*view);
    EXPECT_GT(wider, narrow);
    EXPECT_GE(wider, QFontMetricsF(view->font()).horizontalAdvance(wide));

    // A larger font, then the font before: the room grows, then comes back to what it was.
    const QFont before = view->font();
    QFont larger = before;
    larger.setPointSizeF(before.pointSizeF() * 2);
    view->setFont(larger);
    const int inLarger = list.WidestText(*view);
    EXPECT_GT(inLarger, wider);
    EXPECT_GE(inLarger, QFontMetricsF(larger).horizontalAdvance(wide));
    view->setFont(before);
    EXPECT_EQ(list.WidestText(*view), wider);

    // A fresh list of the same texts finds the same room.
    LevelList fresh(LevelList::Kind::Checkable, nullptr);
    fresh.SetTexts(Texts({QStringLiteral("a"), wide}), 2);
    EXPECT_EQ(fresh.WidestText(*view), wider);
}

} // namespace
