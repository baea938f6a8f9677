// A graph window's variable popup is filled once and kept across reclassifications: its
// choice must go on naming the column it was made on.
#include "common/DataWindowAccess.h"
#include "data/DataWindow.h"
#include "data/PopupColumns.h"
#include "plots/common/ChosenVariable.h"

#include <QComboBox>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<DataWindow> Load(const QString& text)
{
    auto window = std::make_unique<DataWindow>();
    window->ImportData(text);
    return window;
}

QStringList Items(const QComboBox& popup)
{
    QStringList items;
    for (int i = 0; i < popup.count(); ++i) items << popup.itemText(i);
    return items;
}

TEST(ChosenVariable, AChoiceFollowsItsColumnWhenAnotherChangesKind)
{
    // Two numeric columns share the heading x. The second x is chosen; then y takes words
    // and stops being numeric, so that x now stands second among the numeric variables
    // where the popup's item still says third. The choice names its own column, never the
    // first variable of its text, and a refill keeps it.
    auto data = Load("x\ty\tx\n1.5\t2.5\t10.5\n2.5\t3.5\t20.5\n3.5\t4.5\t30.5\n4.5\t5.5\t40.5");
    QComboBox popup;
    data->AddContinuousMenu(&popup);
    ASSERT_EQ(Items(popup), QStringList({"x", "y", "x"}));
    popup.setCurrentIndex(2);
    ASSERT_EQ(ChosenContinuous(data->Model(), &popup), 3);

    for (int row = 0; row < 4; ++row) DataWindow::Access{*data}.Write(row, 1, QStringLiteral("w%1").arg(row));
    ASSERT_EQ(data->Model().ContinuousVariable(), (std::vector<QString>{QString(), "x", "x"}));
    const int chosen = ChosenContinuous(data->Model(), &popup);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(data->Model().ColumnOfNumeric(chosen), 3);

    FollowLists(popup, data->Model());
    EXPECT_EQ(Items(popup), QStringList({"x", "x"}));
    EXPECT_EQ(popup.currentIndex(), 1);

    // A column no longer of that kind is no choice at all.
    QComboBox words;
    data->AddContinuousMenu(&words);
    words.setCurrentIndex(0);
    for (int row = 0; row < 4; ++row) DataWindow::Access{*data}.Write(row, 0, QStringLiteral("w%1").arg(row));
    EXPECT_EQ(ChosenContinuous(data->Model(), &words), 0);
}

} // namespace
