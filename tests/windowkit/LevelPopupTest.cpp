// A level popup lists every level and keeps the level chosen however many levels there are;
// past the levels a window's place measures, it is not fitted to its widest level (which
// would measure every level each time it is filled), and a refill with few levels fits it again.
#include "windowkit/LevelPopup.h"

#include "data/PopupPosition.h"
#include "model/CellText.h"
#include "model/PlainData.h"
#include "numerics/Arrays.h"
#include "windowkit/TextRoom.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QPointer>

using Arrays::At;
using ModelTest::Load;

namespace {

const QString kLong = QString(150, u'W');

// A column Id of `levels` distinct texts, the last of them far wider than the others.
QString Levels(int levels)
{
    QString text = QStringLiteral("Id\n");
    for (int i = 1; i < levels; ++i) text += QStringLiteral("L%1\n").arg(i);
    return text + kLong + u'\n';
}

void ExpectListsEveryLevel(const QComboBox& popup, const DataModel& data, int k, const char* what)
{
    const std::vector<QString>& labels = data.Group()[At(k)].Name;
    ASSERT_EQ(popup.count(), data.Groups()[At(k)]) << what;
    for (int i = 0; i < popup.count(); ++i) ASSERT_EQ(popup.itemText(i), labels[At(i + 1)]) << what << ", item " << i;
}

} // namespace

TEST(LevelPopup, ListsEveryLevelAndFitsOnlyAPopupOfFewLevelsToItsWidest)
{
    struct Case {
        const char* what;
        int levels;
        bool fitted;
    };
    const Case cases[] = {
        {"few levels", 3, true},
        {"more levels than a place measures", TextRoom::kPopupItemsMeasured + 100, false},
    };
    for (const Case& c : cases) {
        auto data = Load(Levels(c.levels));
        const int k = data->CategoricalID("Id");
        QComboBox popup;
        LevelPopup::Fill(&popup, *data, k, LevelPopup::Levels(*data, k), 1);
        ExpectListsEveryLevel(popup, *data, k, c.what);
        EXPECT_EQ(popup.currentIndex(), 1) << c.what;
        const int longWidth = QFontMetrics(popup.font()).horizontalAdvance(kLong);
        EXPECT_EQ(popup.sizeHint().width() >= longWidth, c.fitted) << c.what;
    }
}

TEST(LevelPopup, ARefillFromManyLevelsToFewKeepsTheLevelChosenAndFitsAgain)
{
    auto many = Load(Levels(TextRoom::kPopupItemsMeasured + 100));
    auto few = Load(Levels(3));
    const int k = many->CategoricalID("Id");
    ASSERT_EQ(few->CategoricalID("Id"), k);
    QComboBox popup;
    LevelPopup::Fill(&popup, *many, k, LevelPopup::Levels(*many, k));
    const int longItem = popup.findText(kLong);
    ASSERT_GE(longItem, 0);
    popup.setCurrentIndex(longItem);

    LevelPopup::Refill(&popup, *few, k, LevelPopup::Levels(*few, k));
    ExpectListsEveryLevel(popup, *few, k, "refilled");
    EXPECT_EQ(popup.currentText(), kLong);
    EXPECT_GE(popup.sizeHint().width(), QFontMetrics(popup.font()).horizontalAdvance(kLong));
}

// A refill follows the data's labels to the last one, and a level the user picks after a
// fallback stays picked when the level chosen before returns.
TEST(LevelPopup, ARefillFollowsEveryLabelAndKeepsTheUsersLaterPick)
{
    // Levels are numbered by count: c, b, a.
    const QString withA = QStringLiteral("Id\nc\nc\nc\nb\nb\na\n");
    const QString withAA = QStringLiteral("Id\nc\nc\nc\nb\nb\naa\n");
    const QString withoutA = QStringLiteral("Id\nc\nc\nc\nb\nb\n");
    enum class Pick { None, Other, StandIn };
    struct Case {
        const char* what;
        QString between; // the data the popup is refilled from after "a" was chosen
        Pick pick;       // what the user does then
        QString after;   // the data of the last refill
        const char* shown;
    };
    const Case cases[] = {
        {"every a renamed aa: the last label differs", withAA, Pick::None, withAA, "c"},
        {"a gone and back, nothing picked meanwhile", withoutA, Pick::None, withA, "a"},
        {"a gone, b chosen, a back", withoutA, Pick::Other, withA, "b"},
        {"a gone, the stand-in c picked on purpose, a back", withoutA, Pick::StandIn, withA, "c"},
    };
    for (const Case& c : cases) {
        auto first = Load(withA);
        const int k = first->CategoricalID("Id");
        QComboBox popup;
        LevelPopup::Fill(&popup, *first, k, LevelPopup::Levels(*first, k));
        popup.setCurrentIndex(popup.findText(QStringLiteral("a")));
        ASSERT_EQ(popup.currentText(), "a") << c.what;

        auto between = Load(c.between);
        LevelPopup::Refill(&popup, *between, k, LevelPopup::Levels(*between, k));
        ExpectListsEveryLevel(popup, *between, k, c.what);
        if (c.pick == Pick::Other) popup.setCurrentIndex(popup.findText(QStringLiteral("b")));
        if (c.pick == Pick::StandIn) emit popup.activated(popup.currentIndex());

        auto after = Load(c.after);
        LevelPopup::Refill(&popup, *after, k, LevelPopup::Levels(*after, k));
        ExpectListsEveryLevel(popup, *after, k, c.what);
        EXPECT_EQ(popup.currentText(), QString::fromLatin1(c.shown)) << c.what;
        EXPECT_EQ(LevelPopup::Chosen(&popup, *after, k, LevelPopup::Levels(*after, k)),
                  after->GroupID(k, QString::fromLatin1(c.shown)))
            << c.what;
    }
}

// A label longer than a cell shows is listed by its beginning and kept whole: the whole
// label is what the popup's choice reads, what finds its item, and what picks its level;
// a cleared popup holds no items.
TEST(LevelPopup, ALongLabelShowsItsBeginningAndIsChosenWhole)
{
    const QString whole = QString(CellText::kShownCharacters + 200, u'x') + QStringLiteral("end");
    auto data = Load(QStringLiteral("Id\na\na\n") + whole + QStringLiteral("\nb\n"));
    const int k = data->CategoricalID("Id");
    QComboBox popup;
    LevelPopup::Fill(&popup, *data, k, LevelPopup::Levels(*data, k));
    const int item = FindPopupText(&popup, whole);
    ASSERT_GE(item, 0);
    EXPECT_EQ(popup.itemText(item), CellText::Shown(whole));
    EXPECT_NE(popup.itemText(item), whole);
    EXPECT_EQ(PopupText(&popup, item), whole);
    EXPECT_FALSE(popup.itemData(popup.findText(QStringLiteral("a")), kPopupWholeTextRole).isValid());
    popup.setCurrentIndex(item);
    EXPECT_EQ(LevelPopup::Chosen(&popup, *data, k, LevelPopup::Levels(*data, k)), data->GroupID(k, whole));
    popup.clear();
    EXPECT_EQ(popup.count(), 0);
}
