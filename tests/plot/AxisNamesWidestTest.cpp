// The room beside a vertical axis is the widest of its names as written: whole where a
// name fits the most room allowed, else its longest beginning with an ellipsis; names past
// the count given are not measured.
#include "plot/AxisNames.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include <cmath>

namespace {

// The width of the longest beginning of text that fits `room` with an ellipsis, found by
// measuring each beginning in turn.
double BeginningWidth(const QString& text, double room, const QFontMetricsF& metrics)
{
    double width = 0;
    for (qsizetype n = 1; n < text.size(); ++n) {
        const double w = metrics.horizontalAdvance(text.left(n) + QChar(0x2026));
        if (w > room) break;
        width = w;
    }
    return width;
}

} // namespace

TEST(AxisNamesWidest, TheWidestNameAsWrittenOfThoseCounted)
{
    const QFont font;
    const QFontMetricsF metrics(font);
    const QString wide(8, u'W');
    const QString long50(50, u'W');
    const double wideWidth = metrics.horizontalAdvance(wide);
    const double room = std::floor(wideWidth / 2);
    struct Case {
        const char* what;
        std::vector<QString> texts; // from index 1
        int n;
        double most;
        double expected;
    };
    const Case cases[] = {
        {"names that fit whole", {"", "ab", wide, "i"}, 3, 1000, std::ceil(wideWidth)},
        {"a wider name past the count", {"", "ab", "i", wide}, 2, 1000, std::ceil(metrics.horizontalAdvance("ab"))},
        {"a name exactly as wide as the room", {"", "ab", wide}, 2, wideWidth, std::ceil(wideWidth)},
        {"a name wider than the room is shortened", {"", "i", long50}, 2, room,
         std::ceil(std::max(metrics.horizontalAdvance("i"), BeginningWidth(long50, room, metrics)))},
        {"no room", {"", "ab", wide}, 2, 0, 0},
        {"no names", {""}, 0, 1000, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(AxisNames::Widest(c.texts, c.n, c.most, font), c.expected) << c.what;
}
