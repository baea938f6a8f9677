// Estimating many texts side by side gives each text the estimate it has alone, to the pixel,
// however late a character first shows, and measures only on the calling thread.
#include "cells/WidestText.h"

#include <gtest/gtest.h>

#include <QString>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(WidthEstimate, EachTextAsItsOwnEstimateWhenEstimatedSideBySide)
{
    // Texts past the first few thousand, on the pool: characters met there first (a Greek
    // letter, a pair of surrogates), a text cut short to the characters shown, an empty one.
    std::vector<QString> texts;
    for (int i = 0; i < 60000; ++i) texts.push_back(QStringLiteral("k") + QString::number(i));
    texts[20000] = QStringLiteral("Ωmega");
    texts[41234] = QStringLiteral("x") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("y");
    texts[50000] = QString(3000, u'W');
    texts[59999] = QString();

    const std::thread::id here = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    // Each character's room from its code; a check box 20, the margins 6.
    const CellRoom::Measure measure = [&](const QString& text, bool, bool checkable) {
        if (std::this_thread::get_id() != here) ++elsewhere;
        int room = 6 + (checkable ? 20 : 0);
        for (const QChar unit : text) room += 3 + unit.unicode() % 11;
        return room;
    };
    for (const bool checkable : {false, true}) {
        for (const qsizetype shown : {qsizetype{1000}, qsizetype{3}}) {
            CellRoom::WidthEstimate each(measure, false);
            const auto estimated = each.OfEach(static_cast<int>(texts.size()), [&](int i) -> const QString& { return texts[static_cast<std::size_t>(i)]; },
                                               checkable, shown);
            CellRoom::WidthEstimate alone(measure, false);
            ASSERT_EQ(estimated.size(), texts.size());
            for (std::size_t i = 0; i < texts.size(); ++i) {
                ASSERT_EQ(estimated[i].second, static_cast<int>(i));
                ASSERT_EQ(estimated[i].first, alone.Of(texts[i], checkable, shown)) << i << ' ' << checkable << ' ' << shown;
            }
        }
    }
    EXPECT_EQ(elsewhere, 0);
}

} // namespace
