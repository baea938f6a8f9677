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
