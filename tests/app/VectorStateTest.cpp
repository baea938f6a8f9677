#include "platform/VectorState.h"
#include "platform/qt/VectorStateGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Records whether the vector registers' upper halves were in use when it got its event.
class StateProbe final : public QObject {
public:
    std::optional<bool> inUseOnArrival;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User) return QObject::event(event);
        inUseOnArrival = VectorState::UpperHalvesInUse();
        return true;
    }
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
} // namespace
// Leaves the upper halves in use. Written in assembly: an optimising compiler ends a function
// built for AVX with vzeroupper, which cleared again what the function set, so that in the
// release build the state was never in use here and the guard's test passed without a guard.
extern "C" void TavrinTestSetUpperHalves();
__asm__(".pushsection .text\n"
        ".globl TavrinTestSetUpperHalves\n"
        ".type TavrinTestSetUpperHalves, @function\n"
        "TavrinTestSetUpperHalves:\n"
        "    vpcmpeqd %ymm1, %ymm1, %ymm1\n"
        "    ret\n"
        ".size TavrinTestSetUpperHalves, . - TavrinTestSetUpperHalves\n"
        ".popsection\n");
namespace {
void SetUpperHalves()
{
    TavrinTestSetUpperHalves();
}
#else
void SetUpperHalves() {}
#endif

// What a painted window leaves: Qt's AVX2 fill returns with the upper halves in use.
void PaintSomething()
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (VectorState::UpperHalvesInUse() == false) SetUpperHalves(); // a Qt or processor that leaves them clear
}

std::optional<bool> InUseOnArrival()
{
    StateProbe probe;
    QEvent event(QEvent::User);
    PaintSomething();
    QCoreApplication::sendEvent(&probe, &event);
    return probe.inUseOnArrival;
}

TEST(VectorStateGuard, EveryEventHandlerStartsWithTheUpperHalvesClear)
{
    if (!VectorState::UpperHalvesInUse().has_value()) GTEST_SKIP() << "this processor cannot tell the state";
    VectorStateGuard guard;
    for (int event = 0; event < 3; ++event) EXPECT_EQ(InUseOnArrival(), false) << event;
}

TEST(VectorState, ClearingClears)
{
    if (!VectorState::UpperHalvesInUse().has_value()) GTEST_SKIP() << "this processor cannot tell the state";
    SetUpperHalves();
    EXPECT_EQ(VectorState::UpperHalvesInUse(), true);
    VectorState::ClearUpperHalves();
    EXPECT_EQ(VectorState::UpperHalvesInUse(), false);
}

} // namespace
