// The room beside a vertical axis of names at their places is the widest of the names
// written there: all of them where each has its line, only those kept where more names
// than lines crowd the axis, so a wide name left out widens nothing.
#include "plot/AxisNames.h"

#include "plot/Canvas.h"
#include "plot/PlotClass.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <cmath>

TEST(AxisNamesLeftRoom, TheWidestOfTheNamesWritten)
{
    Canvas canvas;
    canvas.resize(400, 300);
    PlotClass plot(&canvas);
    const QFont font = plot.TextFont(0);
    const double line = QFontMetricsF(font).height();
    const QString wide(6, u'W');
    auto names = [&](int count, double spacing) {
        std::vector<AxisNames::Name> made;
        for (int v = 1; v <= count; ++v) made.push_back({v, v == 2 ? wide : QStringLiteral("ab"), 20 + spacing * (v - 1)});
        return made;
    };
    auto widestWritten = [&](const std::vector<AxisNames::Name>& of) {
        std::vector<QString> texts{QString()};
        for (const AxisNames::Written& w : AxisNames::Stacked(of, 0, plot.Vectors.Height, 1e6, font)) texts.push_back(w.Text);
        return AxisNames::Widest(texts, static_cast<int>(texts.size()) - 1, plot.Vectors.Width / 3.0, font);
    };

    // A line each: every name counts, the room is that of all the texts.
    const std::vector<AxisNames::Name> spaced = names(5, line + 1);
    const std::vector<QString> texts{QString(), "ab", wide, "ab", "ab", "ab"};
    EXPECT_EQ(AxisNames::LeftRoom(plot, spaced), AxisNames::LeftRoom(plot, texts, 5));
    EXPECT_EQ(AxisNames::LeftRoom(plot, spaced), std::ceil(QFontMetricsF(font).horizontalAdvance(wide)));

    // A hundred names in the room of a few lines: the wide second name is not written.
    const std::vector<AxisNames::Name> crowded = names(100, line / 10);
    EXPECT_EQ(AxisNames::LeftRoom(plot, crowded), widestWritten(crowded));
    EXPECT_EQ(AxisNames::LeftRoom(plot, crowded), std::ceil(QFontMetricsF(font).horizontalAdvance("ab")));
}
