#pragma once
// The upper halves of the processor's vector registers. Code built for AVX that leaves them
// in use makes every later SSE instruction (all of this program's own floating-point code, and
// much of the C library's) wait on them: exp, log and pow then ran two to three times slower.
// Qt's AVX2 fills (any painted solid area, QImage::fill) return with them in use, and nothing
// in a plain program clears them again, so the Qt side clears them before every event it
// delivers (platform/qt/VectorStateGuard.h). No Qt here.
#include <optional>

namespace VectorState {

// Clears the upper halves (vzeroupper) where the processor has AVX; nothing elsewhere.
void ClearUpperHalves();

// Whether the upper halves are in use now, where the processor can tell (XGETBV with ECX = 1);
// empty where it cannot.
std::optional<bool> UpperHalvesInUse();

} // namespace VectorState
