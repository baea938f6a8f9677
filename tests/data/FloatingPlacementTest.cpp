// Where a floating window opens beside its document window.
#include "data/FloatingPlacement.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FloatingPlacement, BesideTheDocumentAndInsideTheArea)
{
    // The document area of a frame whose menu bar ends at row 59.
    const QRect area(0, 60, 1000, 700);
    const int gap = FloatingPlacement::Gap;
    struct Case {
        const char* what;
        QRect document;
        QSize floating;
        QPoint expected;
    };
    const std::vector<Case> cases = {
        {"room on the right", {100, 100, 300, 200}, {120, 80}, {400 + gap, 100}},
        {"right edge exactly reached", {100, 100, 300, 200}, {600 - gap, 80}, {400 + gap, 100}},
        {"one pixel short on the right: left", {500, 100, 300, 200}, {201 - gap, 80}, {299, 100}},
        {"no room on the right: left", {700, 100, 280, 200}, {120, 80}, {700 - gap - 120, 100}},
        {"no room on either side: against the right edge", {50, 100, 900, 200}, {120, 80}, {880, 100}},
        {"document reaching over the menu bar", {100, 20, 300, 200}, {120, 80}, {400 + gap, 60}},
        {"document low in the area", {100, 700, 300, 60}, {120, 80}, {400 + gap, 680}},
        {"document beyond the area's right edge", {1100, 100, 300, 200}, {120, 80}, {880, 100}},
        {"larger than the area: its top left corner", {100, 100, 300, 200}, {1200, 900}, {0, 60}},
    };
    for (const Case& c : cases) {
        const QPoint at = FloatingPlacement::Beside(c.document, c.floating, area);
        EXPECT_EQ(at, c.expected) << c.what;
        if (c.floating.width() <= area.width() && c.floating.height() <= area.height()) {
            EXPECT_TRUE(area.contains(QRect(at, c.floating))) << c.what;
        }
    }
}

TEST(FloatingPlacement, ClearOfTheOtherWindowsWhereTheAreaHasRoom)
{
    const QRect area(0, 60, 1000, 700);
    const int gap = FloatingPlacement::Gap;
    const QRect document(0, 80, 300, 200);
    const QSize floating(120, 300);
    struct Case {
        const char* what;
        std::vector<QRect> others;
        QPoint expected;
        bool clear; // whether a clear spot exists
    };
    const std::vector<Case> cases = {
        {"nothing else: beside", {}, {300 + gap, 80}, true},
        {"a window elsewhere: beside", {{600, 400, 200, 200}}, {300 + gap, 80}, true},
        {"a short window beside: below it, the nearest", {{310, 80, 300, 100}}, {300 + gap, 180 + gap}, true},
        {"a window beside down to the bottom: below the data, before the window's left edge",
         {{310, 60, 300, 700}}, {310 - gap - 120, 280 + gap}, true},
        {"no room below the data either: right of the window", {{310, 60, 300, 700}, {0, 300, 310, 460}}, {610 + gap, 80}, true},
        {"windows across the area: beside, as before", {{310, 60, 690, 700}, {0, 300, 310, 460}}, {300 + gap, 80}, false},
    };
    for (const Case& c : cases) {
        const QPoint at = FloatingPlacement::Clear(document, floating, area, c.others);
        EXPECT_EQ(at, c.expected) << c.what;
        const QRect spot(at, floating);
        EXPECT_TRUE(area.contains(spot)) << c.what;
        bool clear = !spot.intersects(document);
        for (const QRect& other : c.others) clear = clear && !spot.intersects(other);
        EXPECT_EQ(clear, c.clear) << c.what;
    }
}
