// Where a floating window opens beside its document window.
#include "data/FloatingPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// Checks two placement functions against tables of hand-worked rectangles. Beside gets a document,
// a floating size and an area, and answers with a top left corner; the first table pins its order
// of choices: right of the document, then left, then pushed back inside the area. ClearSpot starts
// from Beside's answer and looks for a place clear of a list of obstacles. Besides the expected
// corner, loops check the general rules on each result.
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
    // The area spans x 0 to 999 and y 60 to 759. A document at x 500, 300 wide, leaves 800 + gap
    // as the right-hand start; a width of 201 - gap would end at 1001, one past the edge, so the
    // left is taken: 500 - gap - (201 - gap) = 299.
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
        // A window larger than the area cannot lie inside it, so that case is held to its expected
        // corner alone.
        if (c.floating.width() <= area.width() && c.floating.height() <= area.height()) {
            EXPECT_TRUE(area.contains(QRect(at, c.floating))) << c.what;
        }
    }
}

// The one search of the legend (from Beside's spot, its data window an obstacle) and the slice
// window: the nearest spot inside the area and Gap pixels clear of every obstacle, if any.
TEST(FloatingPlacement, ClearOfTheOtherWindowsWhereTheAreaHasRoom)
{
    const QRect area(0, 60, 1000, 700);
    const int gap = FloatingPlacement::Gap;
    const QRect document(0, 80, 300, 200);
    const QSize floating(120, 300);
    struct Case {
        const char* what;
        std::vector<QRect> others;
        std::optional<QPoint> expected; // none: no clear spot
    };
    // The obstacle from (0, 300) to the area's bottom closes the space below the document. A
    // window from 310, 570 - gap wide, ends at 880 - gap, so 120 pixels fit exactly from 880 to
    // 1000; one pixel more and nothing fits.
    const std::vector<Case> cases = {
        {"nothing else: beside", {}, QPoint(300 + gap, 80)},
        {"a window elsewhere: beside", {{600, 400, 200, 200}}, QPoint(300 + gap, 80)},
        {"a short window beside: below it, the nearest", {{310, 80, 300, 100}}, QPoint(300 + gap, 180 + gap)},
        {"a window beside down to the bottom: below the data, before the window's left edge",
         {{310, 60, 300, 700}}, QPoint(310 - gap - 120, 280 + gap)},
        {"no room below the data either: right of the window", {{310, 60, 300, 700}, {0, 300, 310, 460}}, QPoint(610 + gap, 80)},
        {"the gap exactly between the window and the area's right edge: there",
         {{310, 60, 570 - gap, 700}, {0, 300, 310, 460}}, QPoint(880, 80)},
        {"a pixel short of the gap: none", {{310, 60, 571 - gap, 700}, {0, 300, 310, 460}}, std::nullopt},
        {"windows across the area: none", {{310, 60, 690, 700}, {0, 300, 310, 460}}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<QRect> obstacles{document};
        obstacles.insert(obstacles.end(), c.others.begin(), c.others.end());
        const QPoint beside = FloatingPlacement::Beside(document, floating, area);
        const std::optional<QPoint> at = FloatingPlacement::ClearSpot(floating, beside, obstacles, area);
        EXPECT_EQ(at, c.expected) << c.what;
        if (!at) continue;
        const QRect spot(*at, floating);
        EXPECT_TRUE(area.contains(spot)) << c.what;
        // QRects that merely touch do not intersect, so an obstacle exactly gap pixels away
        // passes.
        const QRect kept = spot.adjusted(-gap, -gap, gap, gap);
        for (const QRect& o : obstacles) EXPECT_FALSE(o.intersects(kept)) << c.what;
    }
    // Larger than the area: none.
    EXPECT_FALSE(FloatingPlacement::ClearSpot(QSize(120, 701), QPoint(0, 60), {}, area));
}
