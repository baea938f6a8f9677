// A popup of many levels sizes itself as Qt sizes a popup to its contents, over the items
// the window's fitting measures: for a popup of no more items its hints are Qt's, and past
// them an item no wider than those measured leaves the hints as they were.
#include "windowkit/ManyLevelPopup.h"
#include "windowkit/TextRoom.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QWidget>

namespace {

void Fill(QComboBox& popup, int count, int longAt)
{
    for (int i = 0; i < count; ++i)
        popup.addItem(i == longAt ? QStringLiteral("A level of a rather long label") : QString::number(i + 1));
}

TEST(ManyLevelPopup, HintsAreQtsOverTheItemsMeasured)
{
    constexpr int measured = TextRoom::kPopupItemsMeasured;
    struct Case {
        const char* what;
        int count;
        int longAt; // -1: none
    };
    const std::vector<Case> cases = {
        {"no items", 0, -1},
        {"a few items", 3, -1},
        {"a few items, one long", 3, 1},
        {"as many as are measured, the last long", measured, measured - 1},
    };
    QWidget window;
    for (const Case& c : cases) {
        ManyLevelPopup many(&window);
        QComboBox plain(&window);
        Fill(many, c.count, c.longAt);
        Fill(plain, c.count, c.longAt);
        EXPECT_EQ(many.sizeHint(), plain.sizeHint()) << c.what;
        EXPECT_EQ(many.minimumSizeHint(), plain.minimumSizeHint()) << c.what;
    }

    // Past the items measured: the hints of Qt's popup holding only those.
    ManyLevelPopup many(&window);
    QComboBox first(&window);
    Fill(many, measured + 100, measured + 50);
    Fill(first, measured, -1);
    EXPECT_EQ(many.sizeHint(), first.sizeHint());
    EXPECT_EQ(many.minimumSizeHint(), first.minimumSizeHint());
    EXPECT_EQ(many.count(), measured + 100);
}

} // namespace
