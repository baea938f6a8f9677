/*
 * Checks that the vector registers' upper halves are clear when a handler runs under the guard,
 * and after a direct clearing call.
 */
#include "platform/VectorState.h"
#include "platform/qt/VectorStateGuard.h"
#include "common/UpperHalves.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Records whether the vector registers' upper halves were in use when it got its event.
class StateProbe final : public QObject {
public:
    // Stays empty if no User event arrives or the processor cannot tell the state; empty never
    // equals false, so the test then fails.
    std::optional<bool> inUseOnArrival;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User) return QObject::event(event);
        inUseOnArrival = VectorState::UpperHalvesInUse();
        return true;
    }
};

std::optional<bool> InUseOnArrival()
{
    StateProbe probe;
    QEvent event(QEvent::User);
    // Painting comes right before the synchronous send, so the probe reads the state that delivery
    // leaves.
    UpperHalves::PaintSomething();
    QCoreApplication::sendEvent(&probe, &event);
    return probe.inUseOnArrival;
}

TEST(VectorStateGuard, EveryEventHandlerStartsWithTheUpperHalvesClear)
{
    if (!VectorState::UpperHalvesInUse().has_value()) GTEST_SKIP() << "this processor cannot tell the state";
    VectorStateGuard guard;
    // Each round paints anew, so clearing once is not enough.
    for (int event = 0; event < 3; ++event) EXPECT_EQ(InUseOnArrival(), false) << event;
}

TEST(VectorState, ClearingClears)
{
    if (!VectorState::UpperHalvesInUse().has_value()) GTEST_SKIP() << "this processor cannot tell the state";
    UpperHalves::Set();
    // Without this, the last check could pass with nothing cleared.
    EXPECT_EQ(VectorState::UpperHalvesInUse(), true);
    VectorState::ClearUpperHalves();
    EXPECT_EQ(VectorState::UpperHalvesInUse(), false);
}

} // namespace
