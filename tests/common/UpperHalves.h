#pragma once
// Leaves the vector registers' upper halves in use, as a painted window does (Qt's AVX2
// fills return with them in use; platform/VectorState.h), for tests of the code that clears
// them.
#include "platform/VectorState.h"

#include <QImage>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Written in assembly: an optimising compiler ends a function built for AVX with vzeroupper,
// which cleared again what the function set, so that in the release build the state was never
// in use afterwards.
extern "C" void TavrinTestSetUpperHalves();
__asm__(".pushsection .text\n"
        ".weak TavrinTestSetUpperHalves\n"
        ".type TavrinTestSetUpperHalves, @function\n"
        "TavrinTestSetUpperHalves:\n"
        "    vpcmpeqd %ymm1, %ymm1, %ymm1\n"
        "    ret\n"
        ".size TavrinTestSetUpperHalves, . - TavrinTestSetUpperHalves\n"
        ".popsection\n");
namespace UpperHalves {
inline void Set() { TavrinTestSetUpperHalves(); }
} // namespace UpperHalves
#else
namespace UpperHalves {
inline void Set() {}
} // namespace UpperHalves
#endif

namespace UpperHalves {

// What a painted window leaves: a fill, and the upper halves in use even where Qt or the
// processor left them clear.
inline void PaintSomething()
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (VectorState::UpperHalvesInUse() == false) Set();
}

} // namespace UpperHalves
