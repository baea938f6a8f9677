// A slice window over a variable with a value of a million characters: it shows the value's
// beginning and an ellipsis, stays inside the frame's document area, and the whole value
// still decides which observations are in the slice.
#include "AppHarness.h"

#include "common/CutWindowAccess.h"
#include "data/CutWindow.h"

#include <QComboBox>
#include <QListView>

using SliceLongValue = AppHarness;

TEST_F(SliceLongValue, AMegabyteValueIsShownShortenedInsideTheFrame)
{
    frame.resize(1024, 768);
    const QString value(1 << 20, u'w');
    OpenFile(QStringLiteral("long.txt"), "name\tx\n" + value.toUtf8() + "\t1\nshort\t2\n");
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->Model().Observations(), 2);
    app.Dispatch(QStringLiteral("EditSlice"));
    ASSERT_EQ(UBound(data->Slices()), 1);
    CutWindow* slice = data->Slices().back();
    ASSERT_NE(slice, nullptr);
    CutWindow::Access reach{*slice};
    const int name = reach.GroupMenu()->findText(QStringLiteral("name"));
    ASSERT_GE(name, 0);
    reach.GroupMenu()->setCurrentIndex(name);
    QCoreApplication::processEvents();

    // Listed as its beginning and an ellipsis, a bounded text whatever the value's length.
    const QStringList texts = reach.Texts();
    ASSERT_EQ(texts.size(), 2);
    const QString shown = texts[0];
    EXPECT_LE(shown.size(), 200);
    ASSERT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_TRUE(value.startsWith(shown.chopped(1)));
    EXPECT_EQ(texts[1], "short");
    EXPECT_LE(reach.ValuesBox()->sizeHintForColumn(0), 2000);

    // Inside the visible document area, as the frame's 1024 x 768 leave it.
    const QWidget* viewport = frame.Area()->viewport();
    const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    EXPECT_TRUE(area.contains(slice->frameGeometry())) << slice->frameGeometry().width() << " x "
                                                        << slice->frameGeometry().height();

    // A click ticks the whole value: its observation is in the slice, the other is not.
    reach.Tick(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(slice->IncludeCase(value));
    EXPECT_FALSE(slice->IncludeCase(shown));
    EXPECT_FALSE(slice->IncludeCase(QStringLiteral("short")));
    ASSERT_EQ(UBound(data->Model().Sliced()), 2);
    EXPECT_TRUE(data->Model().Sliced()[1]);
    EXPECT_FALSE(data->Model().Sliced()[2]);
}
