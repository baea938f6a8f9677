// A fixed popup's item and a tab panel's page are read by the value they carry, not by their
// place: an item or page that moves keeps naming what it named, and one carrying nothing
// reads as the fallback.
#include "windowkit/Popups.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabWidget>
#include <QWidget>

namespace {

enum class Kind { First, Second, Third, Unset };

TEST(Popups, ItemOfReadsTheValueTheCurrentItemCarries)
{
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QVariant>> items;
        int current;
        Kind expected;
    };
    const std::vector<Case> cases = {
        {"items in table order", {{"a", 0}, {"b", 1}, {"c", 2}}, 2, Kind::Third},
        {"items in another order than their values", {{"c", 2}, {"a", 0}, {"b", 1}}, 0, Kind::Third},
        {"a subset of the values", {{"b", 1}}, 0, Kind::Second},
        {"an item carrying nothing", {{"a", 0}, {"x", QVariant()}}, 1, Kind::Unset},
        {"nothing selected", {{"a", 0}}, -1, Kind::Unset},
        {"an empty popup", {}, -1, Kind::Unset},
    };
    for (const Case& c : cases) {
        QComboBox popup;
        for (const auto& [text, value] : c.items) popup.addItem(text, value);
        popup.setCurrentIndex(c.current);
        EXPECT_EQ(ItemOf(&popup, Kind::Unset), c.expected) << c.what;
    }
}

TEST(Popups, ShownPageReadsTheValueTheShownTabCarries)
{
    QTabWidget panel;
    for (const char* caption : {"First", "Second", "Third"}) {
        auto* page = new QWidget;
        const int place = AddPage(&panel, page, QString::fromLatin1(caption));
        EXPECT_EQ(place, panel.indexOf(page));
    }
    EXPECT_EQ(ShownPage(&panel, Kind::Unset), Kind::First);
    panel.setCurrentIndex(2);
    EXPECT_EQ(ShownPage(&panel, Kind::Unset), Kind::Third);

    // A page put in front without a value: the others keep naming their own page.
    panel.insertTab(0, new QWidget, QStringLiteral("Extra"));
    panel.setCurrentIndex(0);
    EXPECT_EQ(ShownPage(&panel, Kind::Unset), Kind::Unset);
    panel.setCurrentIndex(2);
    EXPECT_EQ(ShownPage(&panel, Kind::Unset), Kind::Second);

    const QTabWidget empty;
    EXPECT_EQ(ShownPage(&empty, Kind::Unset), Kind::Unset);
}

} // namespace
