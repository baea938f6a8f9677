// Popup menus of variables, and observation objects.
#include "DataFixture.h"
#include "common/DataWindowAccess.h"
#include "data/PopupColumns.h"
#include "data/PopupPosition.h"

#include "numerics/Arrays.h"
#include "platform/TestDoubles.h"

#include <QComboBox>

#include <gtest/gtest.h>

using DataTest::Load;

namespace {

// Gives the entries in popup order, so each comparison checks the order as well as the members.
QStringList Items(const QComboBox& popup)
{
    QStringList items;
    for (int i = 0; i < popup.count(); ++i) items << popup.itemText(i);
    return items;
}

TEST(VariableMenus, FillersAndRefills)
{
    // N numeric with few values (also categorical, not yet treated so), S two levels,
    // Id identifier-like, X numeric.
    QString text = "Observation\tN\tS\tId\tX";
    // The first arg fills both %1 places, so row 3 reads 3, 1, a, c3, 4.5. Twelve rows with a
    // distinct Id in each make Id identifier-like; ten such rows would not.
    for (int i = 1; i <= 12; ++i) text += QStringLiteral("\n%1\t%2\t%3\tc%1\t%4").arg(i).arg(i % 2).arg(i % 2 ? "a" : "b").arg(i * 1.5);
    auto data = Load(text);
    QComboBox continuous, nonIndex, binary, all;
    data->AddContinuousMenu(&continuous);
    EXPECT_EQ(Items(continuous), QStringList({"Observation", "N", "X"}));
    EXPECT_EQ(continuous.currentIndex(), 1); // not "Observation" while another exists
    // N is still treated as numeric and Id is identifier-like, which leaves S alone.
    data->AddNonIndexMenu(&nonIndex);
    EXPECT_EQ(Items(nonIndex), QStringList({"S"}));
    // The fillers append, so an entry put in beforehand stays first.
    binary.addItem("None");
    data->AddBinaryMenu(&binary);
    EXPECT_EQ(Items(binary), QStringList({"None", "S"}));
    data->AddVariableMenu(&all);
    EXPECT_EQ(all.currentText(), "N");

    QComboBox withNone;
    withNone.addItem("None");
    data->AddContinuousMenu(&withNone);
    withNone.setCurrentIndex(2); // N
    // With the model unchanged, a refill must leave the choice alone.
    FollowLists(withNone, data->Model());
    EXPECT_EQ(withNone.currentText(), "N");
    // N made categorical stays chosen, naming no numeric variable, and is said to be so;
    // made numeric again it is chosen as before.
    DataWindow::Access{*data}.TreatColumnAs(data->Model().VariableID("N"), true);
    FollowLists(withNone, data->Model());
    // N has left the numeric list and is kept only because it is chosen, so it moves behind X,
    // from index 2 to index 3. The choice therefore has to be followed by name, not by index.
    EXPECT_EQ(Items(withNone), QStringList({"None", "Observation", "X", "N"}));
    EXPECT_EQ(withNone.currentText(), "N");
    EXPECT_TRUE(PopupOutOfKind(&withNone));
    EXPECT_EQ(PopupNotice(withNone), "N is not a numeric variable now.");
    DataWindow::Access{*data}.TreatColumnAs(data->Model().VariableID("N"), false);
    FollowLists(withNone, data->Model());
    EXPECT_EQ(Items(withNone), QStringList({"None", "Observation", "N", "X"}));
    EXPECT_EQ(withNone.currentText(), "N");
    EXPECT_FALSE(PopupOutOfKind(&withNone));

    // T holds only text, so there is nothing to offer and no choice for the refill to keep.
    QComboBox empty;
    auto none = Load("T\na\nb");
    none->AddContinuousMenu(&empty);
    EXPECT_EQ(empty.count(), 0);
    FollowLists(empty, none->Model());
    EXPECT_EQ(empty.count(), 0);
}

TEST(Observations, TrajectoryReflectsOncePerAxis)
{
    Platform::SequenceRandom random({0.5});
    ObservationClass o;
    o.PositionX = 0.75;
    o.VelocityX = 1;
    o.PositionY = -0.5;
    o.VelocityY = -1;
    // X would reach 0.75 + 1 * 0.5 = 1.25, which is 0.25 past the edge at 1, so it folds back to
    // 0.75 and its velocity turns. Y lands exactly on -1, which is not past the edge, so its
    // velocity stays.
    o.UpdateTrajectory(0.5);
    EXPECT_EQ(o.PositionX, 0.75);
    EXPECT_EQ(o.VelocityX, -1);
    EXPECT_EQ(o.PositionY, -1);
    EXPECT_EQ(o.VelocityY, -1);
    auto data = Load("V\n1\n2");
    // Two observations give size 3 because slot 0 is unused. Asking for the size first also shows
    // that doing so makes no objects.
    EXPECT_EQ(data->Model().Observation().size(), 3u);
    EXPECT_FALSE(data->Model().Observation().Made()) << "opening makes no observation objects";
}

} // namespace

namespace {

TEST(NewDataWindow, EveryArrayEmpty)
{
    // Nothing is imported here. An upper bound of 0 means no entries, since they are numbered from
    // 1.
    DataWindow data;
    EXPECT_EQ(data.Model().Observations(), 0);
    EXPECT_EQ(UBound(data.Model().Categorical()), 0);
    EXPECT_EQ(UBound(data.Model().Continuous()), 0);
    EXPECT_EQ(UBound(data.Model().Present()), 0);
    EXPECT_EQ(UBound(data.Model().Code()), 0);
    EXPECT_EQ(UBound(data.Model().Group()), 0);
    EXPECT_EQ(UBound(data.Children()), 0);
    EXPECT_EQ(UBound(data.Slices()), 0);
    EXPECT_EQ(data.ConfidencePercentage(), "95%");
    EXPECT_FALSE(data.Model().Colour());
    EXPECT_EQ(data.windowTitle(), "Untitled");
}

} // namespace
