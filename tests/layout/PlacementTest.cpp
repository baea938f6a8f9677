// Every window opens wholly inside the frame's document area, at a large and at a small
// frame: a data window wider than the area, a window the area would place low, the editing
// sheets, the floating windows and what the Sampling Variability and slice windows make.
#include "OpenedWindows.h"

#include "data/WindowPlacement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct FrameSize {
    const char* Name;
    QSize Size;
};

// A maximised frame on the screens users have: 1600 x 1000 and 1024 x 768.
constexpr FrameSize kFrames[] = {{"large", {1600, 1000}}, {"small", {1024, 768}}};

class Placement : public OpenedWindows::Walk, public ::testing::WithParamInterface<FrameSize> {
protected:
    Placement()
    {
        frame.resize(GetParam().Size);
        OpenedWindows::Settle();
    }

    // The document area's viewport in screen coordinates.
    QRect Viewport() const
    {
        const QWidget* viewport = frame.Area()->viewport();
        return {viewport->mapToGlobal(QPoint(0, 0)), viewport->size()};
    }

    // The window's frame in screen coordinates: its MDI frame, or its own.
    static QRect FrameOf(const QWidget& window)
    {
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(window.parentWidget()))
            return {sub->mapToGlobal(QPoint(0, 0)), sub->size()};
        return window.frameGeometry();
    }

    void Check(QWidget* window, const QString& name)
    {
        ++looked;
        const QRect shown = FrameOf(*window);
        if (!Viewport().contains(shown))
            outside << QStringLiteral("%1: %2,%3 %4 x %5 in %6 x %7")
                           .arg(name)
                           .arg(shown.x() - Viewport().x())
                           .arg(shown.y() - Viewport().y())
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(Viewport().width())
                           .arg(Viewport().height());
    }

    QStringList outside;
    int looked = 0;
};

TEST_P(Placement, EveryWindowOpensInsideTheDocumentArea)
{
    // The windows stay open as a user's do, so that the area runs out of free places: iris
    // first, then mtcars beside it, each with every window its menus open.
    for (const OpenedWindows::DataSet& set : {OpenedWindows::kDataSets[0], OpenedWindows::kDataSets[1]}) {
        DataWindow* data = OpenDataSet(set);
        ASSERT_NE(data, nullptr) << set.Name;
        const QString name = QString::fromLatin1(set.Name);
        Check(data, name);
        const int opened = EveryWindow(
            data, name, [this](QWidget* window, const QString& what, const QString&) { Check(window, what); }, true);
        EXPECT_GT(opened, 25) << set.Name;
    }
    EXPECT_TRUE(outside.isEmpty()) << outside.size() << " of " << looked << " windows reach outside the "
                                   << GetParam().Name << " frame's document area:\n"
                                   << outside.join(u'\n').toStdString();
}

// The windows that grow to show their rows (mtcars's summaries and terms) stay within the
// frame's document area and above the screen's bottom (a large frame may be taller than the
// screen), and the frame keeps its size: their lists scroll.
TEST_P(Placement, WindowsThatGrowForTheirRowsStayOnTheScreen)
{
    const QSize size = frame.size();
    const QRect screen = frame.screen()->availableGeometry();
    QRect area = Viewport();
    area.setBottom(std::min(area.bottom(), screen.bottom()));
    DataWindow* data = OpenDataSet(OpenedWindows::kDataSets[1]);
    ASSERT_NE(data, nullptr);
    for (const char* item : {"SummariseStatistics", "AnalyseMultipleRegression"}) {
        frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(data->parentWidget()));
        app.ChangeFrontDataWindow(data);
        app.Dispatch(QString::fromLatin1(item));
        OpenedWindows::Settle();
        QWidget* opened = frame.FrontDocument();
        ASSERT_TRUE(opened && opened != data) << item;
        EXPECT_EQ(frame.size(), size) << item;
        const QRect shown = FrameOf(*opened);
        EXPECT_TRUE(area.contains(shown)) << item << ": " << shown.height() << " tall in " << area.height();
    }
}

// The slice window opens clear of the frame's documents where the area has room for it: here
// an analysis window stands where the slice window opened first.
TEST_P(Placement, TheSliceWindowOpensClearOfTheDocuments)
{
    DataWindow* data = OpenDataSet(OpenedWindows::kDataSets[0]);
    ASSERT_NE(data, nullptr);
    auto openSlice = [&]() -> CutWindow* {
        frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(data->parentWidget()));
        app.ChangeFrontDataWindow(data);
        app.Dispatch(QStringLiteral("EditSlice"));
        OpenedWindows::Settle();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* cut = qobject_cast<CutWindow*>(window); cut && cut->isVisible()) return cut;
        return nullptr;
    };
    CutWindow* first = openSlice();
    ASSERT_NE(first, nullptr);
    const QRect spot = first->frameGeometry();
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    app.Dispatch(QStringLiteral("SummariseStatistics"));
    OpenedWindows::Settle();
    QWidget* statistics = frame.FrontDocument();
    ASSERT_NE(statistics, data);
    auto* statisticsFrame = qobject_cast<QMdiSubWindow*>(statistics->parentWidget());
    ASSERT_NE(statisticsFrame, nullptr);
    statisticsFrame->move(frame.Area()->viewport()->mapFromGlobal(spot.topLeft()));
    WindowPlacement::KeepInside(*statistics);
    ASSERT_TRUE(FrameOf(*statistics).intersects(spot));

    CutWindow* slice = openSlice();
    ASSERT_NE(slice, nullptr);
    EXPECT_TRUE(Viewport().contains(slice->frameGeometry()));
    for (QMdiSubWindow* document : frame.Area()->subWindowList())
        EXPECT_FALSE(FrameOf(*document->widget()).intersects(slice->frameGeometry()))
            << document->widget()->windowTitle().toStdString() << " under the slice window";
}

// The one rule: no larger than the area, moved by the least that puts it inside.
TEST(WindowPlacement, InsideShrinksToTheAreaAndMovesByTheLeast)
{
    const QRect area(0, 0, 1000, 700);
    struct Case {
        const char* what;
        QRect frame;
        QRect expected;
    };
    const Case cases[] = {
        {"inside: unchanged", {10, 20, 300, 200}, {10, 20, 300, 200}},
        {"past the right edge: moved left", {800, 20, 300, 200}, {700, 20, 300, 200}},
        {"past the bottom: moved up", {10, 600, 300, 200}, {10, 500, 300, 200}},
        {"wider than the area: as wide, at its left", {200, 20, 1500, 200}, {0, 20, 1000, 200}},
        {"taller than the area: as tall, at its top", {10, 100, 300, 900}, {10, 0, 300, 700}},
        {"above and left of the area: moved in", {-50, -30, 300, 200}, {0, 0, 300, 200}},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowPlacement::Inside(c.frame, area), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Frames, Placement, ::testing::ValuesIn(kFrames),
                         [](const ::testing::TestParamInfo<FrameSize>& info) { return std::string(info.param.Name); });

} // namespace
